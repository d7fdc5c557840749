// The level editor's window, files and levels. It receives the texts and
// language, the folder, the personal level header, the command-line file and
// the way to show itself (EditorContext); see editeur_niveaux.h.
#include "editor/level_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "dialogs/message_box.h"
#include "editor/editor_state.h"
#include "levels/level_file.h"
#include "platform/file_association.h"
#include "platform/toolkit.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/recent_files.h"
#include "store/settings_files.h"
#include "store/data_store.h"
#include "ui_level_editor.h"

Tform_editeur_niveaux* form_editeur_niveaux = nullptr;

namespace {

constexpr int PALETTE_INITIALE = 4;  // the first wall colour

const char* const NOMS_TUILES[12] = {"BMP_PASTILLE",      "BMP_GROSSE_PASTILLE", "BMP_CASE_VIDE",
                                     "BMP_CASE_FANTOME",  "BMP_MUR_JAUNE",       "BMP_MUR_BLEU",
                                     "BMP_MUR_GRIS",      "BMP_MUR_MAUVE",       "BMP_MUR_ROUGE",
                                     "BMP_MUR_TURQUOISE", "BMP_MUR_VERT",        "BMP_MUR_ORANGE"};

}  // namespace

Tform_editeur_niveaux::Tform_editeur_niveaux(const EditorContext& contexte, QWidget* parent)
    : QDialog(parent),
      jeu(nullptr, TAILLE_CASE, ORIGINE_X, ORIGINE_Y, NB_LIGNES, NB_COLONNES, "\r\n"),
      ui(std::make_unique<Ui::Tform_editeur_niveaux>()),
      contexte(contexte) {
    ui->setupUi(this);
    setFixedSize(740, 570);
    setPalette(QPalette(Qt::white));
    setMouseTracking(true);

    img_mem = QImage(741, 531, QImage::Format_RGB32);
    img_mem.fill(Qt::white);
    jeu.set_surface(&img_mem);
    dessiner_lignes_grille();

    for (int code = 0; code < 12; ++code) {
        tuiles[code] = toolkit::charger_image(QString::fromLatin1(NOMS_TUILES[code]));
        ui->ChooseImg1->addImg(tuiles[code], QString::fromLatin1(NOMS_TUILES[code]));
    }
    ui->ChooseImg1->index_choisi = PALETTE_INITIALE;
    ui->BitBtn_enregistrer->couleur_survol = QColor(0, 128, 0);
    ui->BitBtn_supprimer->couleur_survol = QColor(192, 0, 0);
    ui->BitBtn_nouveau->couleur_survol = QColor(0, 0, 192);

    ui->PaintBox1->setPaintHandler([this](QPainter& p, const QRect&) { PaintBox1Paint(p); });
    ui->PaintBox1->setMouseTracking(true);
    ui->PaintBox1->installEventFilter(this);
    ui->Panel1->installEventFilter(this);
    ui->Panel1->setMouseTracking(true);

    connect(ui->BitBtn_enregistrer, &QPushButton::clicked, this,
            &Tform_editeur_niveaux::enregistrer_niveau);
    connect(ui->BitBtn_supprimer, &QPushButton::clicked, this,
            &Tform_editeur_niveaux::supprimer_niveau);
    connect(ui->BitBtn_nouveau, &QPushButton::clicked, this,
            &Tform_editeur_niveaux::nouveau_niveau);
    connect(ui->btn_parcourir, &QPushButton::clicked, this, &Tform_editeur_niveaux::ouvrir_fichier);
    connect(ui->btn_new_file, &QPushButton::clicked, this, &Tform_editeur_niveaux::nouveau_fichier);
    connect(ui->btn_charger, &QPushButton::clicked, this, &Tform_editeur_niveaux::charger_niveau);
    connect(ui->btn_undo, &QPushButton::clicked, this, &Tform_editeur_niveaux::undo);
    connect(ui->btn_redo, &QPushButton::clicked, this, &Tform_editeur_niveaux::redo);
    connect(ui->btn_test_play, &QPushButton::clicked, this,
            &Tform_editeur_niveaux::start_test_play);
    for (QPushButton* b : std::initializer_list<QPushButton*>{
             ui->BitBtn_enregistrer, ui->BitBtn_supprimer, ui->BitBtn_nouveau, ui->btn_parcourir,
             ui->btn_new_file, ui->btn_charger, ui->btn_undo, ui->btn_redo, ui->btn_test_play}) {
        b->setAutoDefault(false);
    }
    ui->btn_test_play->couleur_survol = QColor(0, 128, 0);
    const auto shortcut = [this](const QKeySequence& keys,
                                 void (Tform_editeur_niveaux::*action)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &Tform_editeur_niveaux::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &Tform_editeur_niveaux::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Tform_editeur_niveaux::redo);
    refresh_history_buttons();

    poser_question = [this](const QString& question, const QString& titre) {
        return MsgBox ? MsgBox->poser_question(this, question, titre, true)
                      : QStringLiteral("annuler");
    };
    const auto dialogue = [this](int titre) {
        toolkit::DialogueFichier d;
        d.titre = titre == 24 ? texte(24) : texte(10) + QStringLiteral("...");
        d.filtre = texte(23) + QStringLiteral(" (*.niv)");
        d.extension_par_defaut = QStringLiteral("niv");
        d.dossier_initial = player_files::path(dossier_appli(), QStringLiteral("personals levels"));
        QDir().mkpath(d.dossier_initial);
        return d;
    };
    choisir_fichier_ouvrir = [this, dialogue] {
        return toolkit::dialogue_ouvrir(this, dialogue(10));
    };
    choisir_fichier_enregistrer = [this, dialogue] {
        return toolkit::dialogue_enregistrer(this, dialogue(24));
    };

    remplir_liste(1);
    ui->btn_charger->setEnabled(false);
    appliquer_textes();
    rafraichir_nom_fichier();
    enregistrer_type_niv();

    // A level file named on the command line opens at once; the editor
    // then shows itself once the main window is up.
    if (!contexte.command_line_file.isEmpty()) {
        if (QFileInfo::exists(contexte.command_line_file)) {
            demande_ouverture(QStringLiteral("open file"),
                              {contexte.command_line_file, QStringLiteral("1"), QStringLiteral("1"),
                               QStringLiteral("1")});
        }
        if (contexte.open_editor) {
            QTimer::singleShot(0, this, contexte.open_editor);
        }
    }
}

Tform_editeur_niveaux::~Tform_editeur_niveaux() = default;

QString Tform_editeur_niveaux::texte(int n) const {
    return contexte.text(n);
}

QString Tform_editeur_niveaux::dossier_appli() const {
    return contexte.folder();
}

QByteArray Tform_editeur_niveaux::entete() const {
    return !contexte.personal_header.isEmpty() ? contexte.personal_header
                                               : QByteArray("Niveaux persos - Glouto 2005 - ");
}

void Tform_editeur_niveaux::message(int n) const {
    message(texte(n));
}

void Tform_editeur_niveaux::message(const QString& texte_message) const {
    toolkit::message_standard(const_cast<Tform_editeur_niveaux*>(this), texte_message, texte(29),
                              toolkit::StyleMessage::Information);
}

void Tform_editeur_niveaux::enregistrer_type_niv() {
    // Only the game run from the build folder of its player registers
    // itself: an installed game comes with its own desktop entry and type,
    // and a window built over another application folder (a test's) leaves
    // the desktop alone.
    if (contexte.app_folder.isEmpty() ||
        QDir(contexte.app_folder) != QDir(QCoreApplication::applicationDirPath()) ||
        !player_files::in_app_folder(contexte.app_folder)) {
        return;
    }
    file_association::registerLevelType(file_association::dataHome(),
                                        QCoreApplication::applicationFilePath(), texte(103));
}

void Tform_editeur_niveaux::appliquer_textes() {
    if (!contexte.texts || contexte.texts().isEmpty()) {
        return;
    }
    Ui::Tform_editeur_niveaux& f = *ui;
    setWindowTitle(texte(21));
    f.btn_parcourir->setText(texte(10) + QStringLiteral("..."));
    f.btn_new_file->setText(texte(11) + QStringLiteral("..."));
    f.label_fichier->setText(texte(12));
    f.label_image_utilisee->setText(texte(13));
    f.label_symetrie->setText(texte(14));
    f.check_verticale->setText(texte(15));
    f.check_horizontale->setText(texte(16));
    mot_niveau = texte(17);
    f.BitBtn_enregistrer->setText(texte(18));
    f.BitBtn_supprimer->setText(texte(19));
    f.BitBtn_nouveau->setText(texte(11));
    f.btn_charger->setText(texte(20) + QStringLiteral("..."));
    f.btn_undo->setText(texte(TEXT_UNDO));
    f.btn_redo->setText(texte(TEXT_REDO));
    f.btn_test_play->setText(texte(TEXT_TEST_PLAY));
    for (int code = 0; code < 12; ++code) {
        f.ChooseImg1->noms[code] = texte(41 + code);
    }
    f.ChooseImg1->update();
    for (int i = 0; i < f.liste_niveaux->count(); ++i) {
        f.liste_niveaux->setItemText(i, mot_niveau + QLatin1Char(' ') + QString::number(i + 1));
    }
    jeu.texte_message = texte(37).toUtf8();
    jeu.titre_message = texte(29).toUtf8();
    rafraichir_label_niveau();
    rafraichir_nom_fichier();
}

// ---- Lists and labels ---------------------------------------------------

void Tform_editeur_niveaux::rafraichir_nom_fichier() {
    ui->label_nom_fichier->setText(nom_fichier_affiche());
}

QString Tform_editeur_niveaux::nom_fichier_affiche() const {
    if (fichier_courant.isEmpty()) {
        return QStringLiteral("- ") + texte(22) + QStringLiteral(" -");
    }
    const QString nom = QFileInfo(fichier_courant).fileName();
    return nom.size() > 21 ? QStringLiteral("...") + nom.right(22) : nom;
}

void Tform_editeur_niveaux::rafraichir_label_niveau() {
    ui->label_niveaux->setText(mot_niveau + QLatin1Char(' ') + QString::number(niveau_courant));
}

void Tform_editeur_niveaux::remplir_liste(int nombre) {
    ui->liste_niveaux->clear();
    for (int n = 1; n <= nombre; ++n) {
        ui->liste_niveaux->addItem(mot_niveau + QLatin1Char(' ') + QString::number(n));
    }
    ui->liste_niveaux->setCurrentIndex(niveau_courant - 1);
}

// Step shared by a new level and a new file: one more level at the end of
// the list, shown and not yet in the file.
void Tform_editeur_niveaux::ajouter_niveau_liste() {
    niveau_courant = nb_niveaux_editeur + 1;
    nb_niveaux_editeur = niveau_courant;
    ui->liste_niveaux->addItem(mot_niveau + QLatin1Char(' ') + QString::number(niveau_courant));
    ui->liste_niveaux->setCurrentIndex(niveau_courant - 1);
    rafraichir_label_niveau();
}

// ---- Opening ------------------------------------------------------------

bool Tform_editeur_niveaux::charger_fichier_editeur(const QString& chemin, bool montrer_message) {
    const QByteArray lu = charger_texte_niveaux(CLE_NIVEAUX, chemin, entete());
    if (lu.isEmpty()) {
        if (montrer_message) {
            message(QString::fromUtf8(jeu.texte_message));
        }
        return false;
    }
    texte_fichier = lu;
    return true;
}

bool Tform_editeur_niveaux::read_level(int numero, QList<int16_t>& codes) const {
    Game essai(nullptr, TAILLE_CASE, ORIGINE_X, ORIGINE_Y, NB_LIGNES, NB_COLONNES);
    codes.clear();
    return essai.lire_niveau(codes, texte_fichier, LIGNES_ENTETE_NIVEAUX_PERSOS, numero);
}

void Tform_editeur_niveaux::demande_ouverture(const QString& action, const QStringList& requete) {
    const bool chargement = action == QStringLiteral("chargement éditeur");
    QStringList demande = requete;
    if (chargement) {
        Save_Fichier conf(CLE_CONF);
        conf.chemin = player_files::path(dossier_appli(), QStringLiteral("conf.inf"));
        const auto etat = EtatEditeur::lire_conf(lire_fichier(conf, 0, {}, {}, false, true));
        demande.clear();
        if (etat) {
            demande = {etat->fichier, etat->niveau, etat->symetrie_verticale,
                       etat->symetrie_horizontale};
        }
    }
    while (!demande.isEmpty() && demande.size() < 4) {
        demande << QStringLiteral("1");
    }

    // The level asked for, kept within the file; a level that cannot be
    // read makes the file invalid.
    bool ok = false;
    QList<int16_t> codes;
    uint16_t niveau = 1;
    if (!demande.isEmpty()) {
        const QByteArray ancien_texte = texte_fichier;
        ok = charger_fichier_editeur(demande[0], action == QStringLiteral("open file"));
        if (ok) {
            Game essai(nullptr, TAILLE_CASE, ORIGINE_X, ORIGINE_Y, NB_LIGNES, NB_COLONNES);
            essai.lire_niveau(codes, texte_fichier, LIGNES_ENTETE_NIVEAUX_PERSOS, 1);
            niveau = static_cast<uint16_t>(
                std::clamp<int>(demande[1].toInt(), 1, std::max<int>(1, essai.nb_niveaux())));
            codes.clear();
            ok = jeu.lire_niveau(codes, texte_fichier, LIGNES_ENTETE_NIVEAUX_PERSOS, niveau);
            if (!ok) {
                texte_fichier = ancien_texte;
                if (!chargement) {
                    message(QString::fromUtf8(jeu.texte_message));
                }
            }
        }
    }

    if (ok) {
        // Kept whole, so the next start finds the file from any folder.
        fichier_courant = QFileInfo(demande[0]).absoluteFilePath();
    } else if (chargement) {
        fichier_courant.clear();
    }
    rafraichir_nom_fichier();

    if (ok) {
        niveau_courant = niveau;
    } else if (chargement) {
        niveau_courant = 1;
        nb_niveaux_editeur = 1;
        niveau_en_attente = 0;
        remplir_liste(1);
    }
    rafraichir_label_niveau();

    if (ok) {
        if (demande[2] == QStringLiteral("0")) {
            ui->check_verticale->setChecked(false);
        }
        if (demande[3] == QStringLiteral("0")) {
            ui->check_horizontale->setChecked(false);
        }
        grille.charger(codes);
        grille.marquer_enregistre();
        grille.clear_history();
        flag_cells({});
        niveau_en_attente = 0;
        nb_niveaux_editeur = jeu.nb_niveaux();
        if (action != QStringLiteral("load level")) {
            remplir_liste(nb_niveaux_editeur);
        }
        ui->btn_charger->setEnabled(true);
        redessiner_cases();
    } else if (chargement) {
        ui->btn_charger->setEnabled(false);
    }
    // The list always shows the level on the grid.
    ui->liste_niveaux->setCurrentIndex(niveau_courant - 1);
    refresh_history_buttons();
}

// ---- Commands -----------------------------------------------------------

bool Tform_editeur_niveaux::question_enregistrer() {
    if (!modifie()) {
        return true;
    }
    const QString reponse = poser_question(texte(26), texte(25));
    if (reponse == QStringLiteral("oui")) {
        enregistrement_silencieux = 1;
        return enregistrer_niveau();
    }
    return reponse == QStringLiteral("non");
}

bool Tform_editeur_niveaux::enregistrer_niveau() {
    const bool silencieux = enregistrement_silencieux != 0;
    enregistrement_silencieux = 0;
    if (refuse_unplayable()) {
        return false;
    }
    const bool nouveau = fichier_courant.isEmpty();
    QString chemin = fichier_courant;
    if (nouveau) {
        chemin = choisir_fichier_enregistrer();
        if (chemin.isEmpty()) {
            return false;
        }
        chemin = QFileInfo(chemin).absoluteFilePath();
    }
    const QByteArray bloc = bloc_niveau(grille.cases);
    QByteArray texte_ecrit;
    if (nouveau) {
        texte_ecrit = texte_nouveau_fichier(entete(), bloc);
    } else if (niveau_en_attente) {
        texte_ecrit = texte_ajouter_niveau(texte_fichier, bloc);
    } else {
        texte_ecrit = texte_remplacer_niveau(texte_fichier, niveau_courant, bloc);
    }
    Save_Fichier fichier(CLE_NIVEAUX);
    fichier.chemin = chemin;
    fichier.reports_own_failure = true;
    // The messages are shown here rather than by the store, which shows
    // nothing unless the window layer gave it its services. A failure is
    // always told: the editor then stays as it was, changes and all.
    if (!ecrire_fichier(fichier, texte_ecrit, 0, false)) {
        toolkit::message_standard(this, texte(39), texte(40), toolkit::StyleMessage::Erreur);
        return false;
    }
    if (!silencieux) {
        message(38);
    }
    fichier_courant = chemin;
    rafraichir_nom_fichier();
    texte_fichier = texte_ecrit;
    niveau_en_attente = 0;
    grille.marquer_enregistre();
    ui->btn_charger->setEnabled(true);
    // The set joins the recent level files, so it can be played at once.
    recent_files::add(dossier_appli(), fichier_courant);
    return true;
}

void Tform_editeur_niveaux::nouveau_niveau() {
    if (niveau_en_attente) {
        message(30);
        return;
    }
    if (!question_enregistrer()) {
        return;
    }
    grille.vider();
    grille.clear_history();
    flag_cells({});
    redessiner_cases();
    if (!fichier_courant.isEmpty()) {
        ajouter_niveau_liste();
        niveau_en_attente = 1;
    }
    grille.marquer_enregistre();
    refresh_history_buttons();
}

void Tform_editeur_niveaux::supprimer_niveau() {
    if (fichier_courant.isEmpty()) {
        message(33);
        return;
    }
    if (nb_niveaux_editeur <= 1) {
        message(31);
        return;
    }
    const QString question =
        end_sentence(texte(32) + QLatin1Char(' ') + QString::number(niveau_courant),
                     QLatin1Char('?'), contexte.language());
    if (poser_question(question, texte(25)) != QStringLiteral("oui")) {
        return;
    }
    if (!niveau_en_attente) {
        const QByteArray texte_ecrit = texte_supprimer_niveau(texte_fichier, niveau_courant);
        Save_Fichier fichier(CLE_NIVEAUX);
        fichier.chemin = fichier_courant;
        fichier.reports_own_failure = true;
        if (!ecrire_fichier(fichier, texte_ecrit, 0, false)) {
            toolkit::message_standard(this, texte(39), texte(40), toolkit::StyleMessage::Erreur);
            return;
        }
        texte_fichier = texte_ecrit;
    }
    niveau_en_attente = 0;
    --nb_niveaux_editeur;
    niveau_courant = std::min(niveau_courant, nb_niveaux_editeur);
    remplir_liste(nb_niveaux_editeur);
    demande_ouverture(QStringLiteral("load level"),
                      {fichier_courant, QString::number(niveau_courant), QStringLiteral("1"),
                       QStringLiteral("1")});
    ui->PaintBox1->update();
}

void Tform_editeur_niveaux::charger_niveau() {
    const int numero = ui->liste_niveaux->currentIndex() + 1;
    if (fichier_courant.isEmpty() || numero < 1) {
        return;
    }
    // Whatever stops the load below, the list goes back to the level shown.
    const auto revenir = [this] { ui->liste_niveaux->setCurrentIndex(niveau_courant - 1); };
    if (numero == niveau_courant) {
        message(texte(27) + QLatin1Char(' ') + QString::number(niveau_courant) + QLatin1Char(' ') +
                texte(28));
        return;
    }
    if (!question_enregistrer()) {
        revenir();
        return;
    }
    QList<int16_t> codes;
    if (!read_level(numero, codes)) {
        message(QString::fromUtf8(jeu.texte_message));
        revenir();
        return;
    }
    if (niveau_en_attente) {
        ui->liste_niveaux->removeItem(niveau_courant - 1);
        niveau_en_attente = 0;
    }
    demande_ouverture(QStringLiteral("load level"), {fichier_courant, QString::number(numero),
                                                     QStringLiteral("1"), QStringLiteral("1")});
    redessiner_cases();
}

void Tform_editeur_niveaux::ouvrir_fichier() {
    if (!question_enregistrer()) {
        return;
    }
    activateWindow();
    const QString chemin = choisir_fichier_ouvrir();
    if (chemin.isEmpty()) {
        return;
    }
    demande_ouverture(QStringLiteral("open file"),
                      {chemin, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    redessiner_cases();
}

void Tform_editeur_niveaux::nouveau_fichier() {
    if (!question_enregistrer()) {
        return;
    }
    fichier_courant.clear();
    rafraichir_nom_fichier();
    grille.vider();
    grille.clear_history();
    flag_cells({});
    redessiner_cases();
    niveau_en_attente = 0;
    niveau_courant = 0;
    nb_niveaux_editeur = 0;
    ui->liste_niveaux->clear();
    ajouter_niveau_liste();
    grille.marquer_enregistre();
    ui->btn_charger->setEnabled(false);
    texte_fichier.clear();
    refresh_history_buttons();
}

void Tform_editeur_niveaux::sauver_etat_editeur() {
    EtatEditeur etat;
    // An empty line would vanish when the file is read back and shift the
    // main window's lines: an untitled set is written as "-", a path that
    // fails to open.
    etat.fichier = fichier_courant.isEmpty() ? QStringLiteral("-") : fichier_courant;
    const int niveau = niveau_en_attente ? niveau_courant - 1 : niveau_courant;
    etat.niveau = QString::number(std::max(1, niveau));
    etat.symetrie_verticale =
        ui->check_verticale->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    etat.symetrie_horizontale =
        ui->check_horizontale->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    Save_Fichier conf(CLE_CONF);
    conf.chemin = player_files::path(dossier_appli(), QStringLiteral("conf.inf"));
    ecrire_fichier(conf, etat.texte_conf(), 0, false);
}

// ---- Window -------------------------------------------------------------

void Tform_editeur_niveaux::showEvent(QShowEvent* event) {
    if (!deja_montre) {
        // The file named on the command line is open already.
        if (contexte.command_line_file.isEmpty()) {
            demande_ouverture(QStringLiteral("chargement éditeur"));
        }
        deja_montre = true;
        redessiner_cases();
    } else if (!fichier_courant.isEmpty()) {
        const QByteArray relu = charger_texte_niveaux(CLE_NIVEAUX, fichier_courant, entete());
        if (!relu.isEmpty()) {
            texte_fichier = relu;
        }
    }
    QDialog::showEvent(event);
}

void Tform_editeur_niveaux::done(int resultat) {
    if (test_play_requested) {
        // The window comes back as it is once the test game ends.
        test_play_requested = false;
        peinture = 0;
        ui->ChooseImg1->Tempo();
        QDialog::done(TEST_PLAY);
        return;
    }
    if (!question_enregistrer()) {
        return;
    }
    sauver_etat_editeur();
    // Changes not saved are dropped: the next show starts from the copy.
    grille.cases = grille.copie;
    grille.clear_history();
    flag_cells({});
    refresh_history_buttons();
    redessiner_cases();
    peinture = 0;
    ui->ChooseImg1->Tempo();
    QDialog::done(resultat);
}
