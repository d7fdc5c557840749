// Settings in memory, the language texts and the window size.
//
// The files' line rules and their defaults for damaged content live in
// store/reglages.h; this file applies them to the main window.
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "ui/main_window.h"
#include "platform/toolkit.h"
#include "store/file_keys.h"
#include "store/split.h"
#include "store/player_files.h"
#include "store/settings_files.h"
#include "store/data_store.h"
#include "dialogs/store_messages.h"
#include "ui_main_window.h"

namespace {

// Every file goes through the store, whose messages are the toolkit's.
[[maybe_unused]] const bool store_branche = (brancher_store_sur_toolkit(), true);

QRect ecran_principal() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QString TForm1::extraire_chemin(const QString& chemin, const QString& mode) const {
    const QStringList morceaux = decouper(chemin, QStringLiteral("/"));
    if (mode == QLatin1String("dossier")) {
        QString dossier = chemin.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
        for (int i = 0; i + 1 < morceaux.size(); ++i) {
            dossier += morceaux[i] + QLatin1Char('/');
        }
        return dossier;
    }
    if (mode == QLatin1String("fichier")) {
        return morceaux.isEmpty() ? QString() : morceaux.last();
    }
    return QStringLiteral("Erreur dans le paramètre \"type\" de la fonction.");
}

void TForm1::lire_options() {
    Save_Fichier fichier(cle_options);
    fichier.chemin = player_files::path(dossier_appli, QStringLiteral("inf002"));
    const QByteArray texte = lire_fichier(fichier, 0, QString(), QString(), false, true);

    code_langue = code_langue_par_defaut(nom_langue_systeme());
    if (!texte.isEmpty()) {
        const Options options = analyser_options(
            texte, separateurs_lignes, Options{code_langue, difficulte, delai_jeu, choix_sons});
        code_langue = options.code_langue;
        difficulte = options.difficulte;
        delai_jeu = options.delai_jeu;
        choix_sons = options.choix_sons;
    }
}

void TForm1::charger_langue() {
    Save_Fichier fichier(CLE_LANGUES);
    fichier.chemin = dossier_appli + QStringLiteral("data/languages/") + code_langue;
    const QString erreur =
        QStringLiteral("The language file definition (\"data/languages/%1\") could not be charged.")
            .arg(code_langue);
    // A missing file ends the game with its message (in the store); a
    // damaged one (fewer than half the texts) is named and replaced by the
    // English texts built into the executable, which also fill any text a
    // shorter file lacks.
    const bool present = QFileInfo(fichier.chemin).isFile();
    const QByteArray texte =
        lire_fichier(fichier, present ? 0 : 1, erreur, QStringLiteral("Error"), false, true);
    const std::optional<QStringList> completes =
        present ? completed_language_texts(texte, separateurs_lignes, built_in_english_texts())
                : std::nullopt;
    if (completes) {
        textes_langue = *completes;
    } else if (present) {
        toolkit::message_standard(this, erreur, QStringLiteral("Error"),
                                  toolkit::StyleMessage::Avertissement);
        textes_langue = built_in_english_texts();
        while (textes_langue.size() < NB_TEXTES_LANGUE) {
            textes_langue.append(QString());
        }
    } else {
        textes_langue = textes_de_langue(texte, separateurs_lignes);
    }
    set_write_failure_texts(textes_langue.value(39), textes_langue.value(40));
}

void TForm1::appliquer_textes() {
    const auto texte = [this](int n) { return textes_langue.value(n); };
    Ui::TForm1& f = *ui;
    f.jeu->setTitle(texte(0));
    f.new_game->setText(texte(1));
    f.new_game_niv_persos->setText(texte(2));
    f.options->setText(texte(3));
    f.quitter->setText(texte(4));
    f.editeur->setTitle(texte(5));
    f.gestion_niveaux->setText(texte(6));
    f.aide_glouto->setText(texte(7));
    f.version->setText(texte(8));
    f.a_propos->setText(texte(9));
    // A paused game keeps its "resume" caption through a change of language.
    f.Pause->setText(texte(etat_partie == 1 ? 56 : 54));
    f.fin_du_jeu->setText(texte(57));
    f.meilleurs_scores->setText(texte(58));
    f.Site_web->setText(texte(110));
    f.Label_Niveau->setText(texte(17) + QStringLiteral(" :"));
    f.Label_Score->setText(texte(98) + QStringLiteral(" :"));
    f.Label_Vies->setText(texte(99) + QStringLiteral(" :"));
    f.Panel_Lost->setText(texte(117));
    f.Config_clavier->setText(texte(120));
    f.Panel_Pause->setText(texte(54));
    // The start screen tells how to begin.
    f.Label_Intro_Touches->setText(QStringLiteral("F2 : ") + texte(1));
    fichier_aide = dossier_appli + QStringLiteral("help/glouto_") + code_langue.toLower() +
                   QStringLiteral(".hlp");
}

void TForm1::lire_conf_fenetre() {
    Save_Fichier fichier(cle_conf);
    fichier.chemin = player_files::path(dossier_appli, QStringLiteral("conf.inf"));
    const ConfFenetre conf = analyser_conf_fenetre(
        lire_fichier(fichier, 0, QString(), QString(), false, true), separateurs_lignes);

    const QRect ecran = ecran_principal();
    int largeur = 752;
    int hauteur = 584;
    switch (conf.forme) {
        case ConfFenetre::Forme::Maximisee:
            setWindowState(windowState() | Qt::WindowMaximized);
            return;
        case ConfFenetre::Forme::Defaut:
            if (ecran.width() <= 800) {
                setWindowState(windowState() | Qt::WindowMaximized);
                return;
            }
            break;
        case ConfFenetre::Forme::Taille:
            // Never larger than the screen: a damaged or hand-made size
            // (up to 32767) would otherwise cost gigabytes of pixels.
            largeur = std::min(conf.largeur, ecran.width());
            hauteur = std::min(conf.hauteur, ecran.height());
            break;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(largeur, hauteur);
    move(ecran.x() + (ecran.width() - width()) / 2, ecran.y() + (ecran.height() - height()) / 2);
}

void TForm1::ecrire_conf_fenetre() {
    Save_Fichier fichier(cle_conf);
    fichier.chemin = player_files::path(dossier_appli, QStringLiteral("conf.inf"));
    const QByteArray ancien = lire_fichier(fichier, 0, QString(), QString(), false, true);
    // The size written is one the window can have on this screen.
    const QRect ecran = ecran_principal();
    const int largeur = std::min(width(), ecran.width());
    const int hauteur = std::min(height(), ecran.height());
    const bool plein_ecran = isMaximized() || largeur == ecran.width();
    ecrire_fichier(fichier,
                   composer_conf_fenetre(ancien, separateurs_lignes, plein_ecran, largeur, hauteur),
                   0, false);
}

void TForm1::lire_clavier() {
    Save_Fichier fichier(CLE_CLAVIER);
    fichier.chemin = player_files::path(dossier_appli, QStringLiteral("clavier"));
    const QByteArray texte = lire_fichier(fichier, 0, QString(), QString(), false, true);
    touches_par_defaut();
    touches = parse_key_bindings(texte, separateurs_lignes, touches);
}
