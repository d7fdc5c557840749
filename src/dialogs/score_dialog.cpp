// The score dialog. It receives the texts and language, the folder, the
// personal level header and the main window's focus (DialogContext); its
// rules are in formmeilleursscores.h.
#include "dialogs/score_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include "dialogs/level_chooser.h"
#include "dialogs/message_box.h"
#include "dialogs/score_submission.h"
#include "levels/level_file.h"
#include "platform/score_client.h"
#include "platform/toolkit.h"
#include "store/file_keys.h"
#include "store/split.h"
#include "store/player_files.h"
#include "store/settings_files.h"
#include "store/data_store.h"
#include "store/scores.h"
#include "store/text_numbers.h"
#include "ui_score_dialog.h"
#include "widgets/latin1_name_validator.h"

TForm_meilleurs_scores* Form_meilleurs_scores = nullptr;

namespace {

// Scores are shown on seven digits, empty places as zeros.
constexpr int SCORE_DIGITS = 7;
constexpr int ECART_RANGS = 20;
constexpr int HAUT_PREMIER_RANG = 9;

// Text colours of places 1 to 3; the others are white.
const QColor OR(254, 255, 135);
const QColor ARGENT(192, 192, 192);
const QColor BRONZE(190, 148, 128);

void colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

QString chemin_fichier(const QString& dossier, const char* nom) {
    return player_files::path(dossier, QLatin1String(nom));
}

QString padded_score(int64_t score) {
    return QString::number(score).rightJustified(SCORE_DIGITS, QLatin1Char('0'));
}

// A stored score padded like the others; a damaged one as it stands.
QString shown_score(const QByteArray& stored) {
    bool ok = false;
    const int64_t value = stored.toLongLong(&ok);
    return ok && value >= 0 ? padded_score(value) : QString::fromLatin1(stored);
}

}  // namespace

TForm_meilleurs_scores::TForm_meilleurs_scores(const DialogContext& contexte, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TForm_meilleurs_scores>()),
      client(std::make_unique<ScoreClient>()),
      contexte(contexte) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    dossier_application = contexte.folder();

    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    noir.setColor(QPalette::WindowText, Qt::white);
    setPalette(noir);
    setAutoFillBackground(true);
    colorer(ui->Panel_Scores, QPalette::WindowText, QColor(90, 90, 90));

    QFont titre(QStringLiteral("Arial"), 18);
    titre.setBold(true);
    ui->Label_meilleurs_scores->setFont(titre);
    ui->Label_meilleurs_scores2->setFont(titre);
    colorer(ui->Label_meilleurs_scores, QPalette::WindowText, QColor(255, 204, 0));
    colorer(ui->Label_meilleurs_scores2, QPalette::WindowText, QColor(160, 0, 0));
    QFont gras = ui->Label_Niveau->font();
    gras.setBold(true);
    ui->Label_Niveau->setFont(gras);

    for (int p = 1; p <= NB_PLACES; ++p) {
        const QColor couleur = p == 1 ? OR : p == 2 ? ARGENT : p == 3 ? BRONZE : QColor(Qt::white);
        for (QLineEdit* champ : {nom(p), score(p)}) {
            colorer(champ, QPalette::Base, Qt::black);
            colorer(champ, QPalette::Text, couleur);
        }
    }
    colorer(ui->New_best_score, QPalette::Base, Qt::white);
    colorer(ui->New_best_score, QPalette::Text, Qt::black);
    ui->New_best_score->setMaxLength(40);
    // The score files hold Latin-1: a name is refused, letter by letter,
    // where they could not keep it.
    ui->New_best_score->setValidator(new Latin1NameValidator(ui->New_best_score));
    colorer(ui->New_best_score2, QPalette::Base, Qt::white);
    colorer(ui->New_best_score2, QPalette::Text, Qt::black);

    connect(ui->BitBtn_Enregistrer, &QPushButton::clicked, this,
            &TForm_meilleurs_scores::BitBtn_EnregistrerClick);
    connect(ui->New_best_score, &QLineEdit::returnPressed, this,
            &TForm_meilleurs_scores::BitBtn_EnregistrerClick);
    connect(ui->BitBtn_Fermer, &QPushButton::clicked, this,
            &TForm_meilleurs_scores::BitBtn_FermerClick);
    connect(ui->BitBtn_Init, &QPushButton::clicked, this,
            &TForm_meilleurs_scores::BitBtn_InitClick);
    connect(ui->BitBtn_Charger, &QPushButton::clicked, this,
            &TForm_meilleurs_scores::BitBtn_ChargerClick);
    connect(ui->BitBtn_Web, &QPushButton::clicked, this, &TForm_meilleurs_scores::BitBtn_WebClick);
    connect(ui->ComboBox_Niveau, &QComboBox::currentIndexChanged, this,
            &TForm_meilleurs_scores::ComboBox_NiveauChange);

    appliquer_textes();
    afficher_scores();
}

TForm_meilleurs_scores::~TForm_meilleurs_scores() = default;

QString TForm_meilleurs_scores::texte(int n) const {
    return contexte.text(n);
}

void TForm_meilleurs_scores::message(int n) const {
    toolkit::message_standard(const_cast<TForm_meilleurs_scores*>(this), texte(n), texte(29),
                              toolkit::StyleMessage::Information);
}

QLineEdit* TForm_meilleurs_scores::nom(int place) const {
    QLineEdit* const champs[] = {ui->Name1, ui->Name2, ui->Name3, ui->Name4, ui->Name5,
                                 ui->Name6, ui->Name7, ui->Name8, ui->Name9, ui->Name10};
    return champs[qBound(1, place, NB_PLACES) - 1];
}

QLineEdit* TForm_meilleurs_scores::score(int place) const {
    QLineEdit* const champs[] = {ui->Score1, ui->Score2, ui->Score3, ui->Score4, ui->Score5,
                                 ui->Score6, ui->Score7, ui->Score8, ui->Score9, ui->Score10};
    return champs[qBound(1, place, NB_PLACES) - 1];
}

void TForm_meilleurs_scores::appliquer_textes() {
    if (!contexte.texts) {
        return;
    }
    setWindowTitle(texte(85));
    ui->Label_meilleurs_scores->setText(texte(85));
    ui->Label_meilleurs_scores2->setText(texte(85));
    const QSignalBlocker bloque(ui->ComboBox_Niveau);
    for (int i = 0; i < NB_MODES; ++i) {
        ui->ComboBox_Niveau->setItemText(i, texte(86 + i));
    }
    ui->BitBtn_Enregistrer->setText(texte(18));
    ui->BitBtn_Fermer->setText(texte(4));
    ui->BitBtn_Init->setText(texte(84));
    ui->BitBtn_Charger->setText(texte(83));
    ui->BitBtn_Web->setText(texte(97));
}

QByteArray TForm_meilleurs_scores::entete_personnel() const {
    return contexte.personal_header;
}

QByteArray TForm_meilleurs_scores::charger_scores(QByteArray& reste, bool forcer) {
    if (niveau_affiche == niveau_charge && !forcer) {
        return bloc_cache;
    }
    niveau_charge = niveau_affiche;
    QByteArray bloc;
    reste.clear();
    if (niveau_affiche.isEmpty()) {
        Save_Fichier fichier(CLE_SCORES);
        fichier.chemin = chemin_fichier(dossier_application, "inf003");
        bloc = lire_fichier(fichier, 0, QString(), QString(), true, true);
    } else {
        // Only a real level file (it begins with the header) is ever
        // rewritten here.
        const QByteArray texte_fichier =
            charger_texte_niveaux(CLE_NIVEAUX, niveau_affiche, entete_personnel());
        if (texte_fichier.isEmpty()) {
            message(62);
            bloc_cache.clear();
            return QByteArray();
        }
        const FichierScores parties = separer_fichier_niveaux(texte_fichier);
        bloc = parties.bloc;
        reste = parties.reste;
    }
    bloc_cache = bloc;
    return bloc;
}

void TForm_meilleurs_scores::montrer_place(int place, const QString& nom_place,
                                           const QString& score_place) {
    nom(place)->setText(nom_place);
    nom(place)->setCursorPosition(0);
    score(place)->setText(score_place);
}

QString TForm_meilleurs_scores::nom_niveau_affiche() const {
    if (niveau_affiche.isEmpty()) {
        return QStringLiteral("Glouto 2005");
    }
    // The last non-empty piece of the path.
    const QStringList morceaux = decouper(niveau_affiche, QStringLiteral("/"));
    return morceaux.isEmpty() ? QString() : morceaux.last();
}

void TForm_meilleurs_scores::afficher_scores() {
    rang_nouveau = 0;
    nouveau_score = 0;
    ui->BitBtn_Enregistrer->hide();
    ui->New_best_score->hide();
    ui->New_best_score2->hide();
    ui->BitBtn_Fermer->show();

    QByteArray reste;
    const QByteArray bloc = charger_scores(reste, false);
    // The label always names the set whose table is shown (and reset). A
    // personal file that cannot be read shows free places.
    ui->Label_Niveau->setText(nom_niveau_affiche());
    const int mode = ui->ComboBox_Niveau->currentIndex();
    for (int p = 1; p <= NB_PLACES; ++p) {
        const EntreeScore entree = entree_place(bloc, mode, p);
        if (entree.libre) {
            montrer_place(p, QStringLiteral("-"), padded_score(0));
        } else {
            montrer_place(p, QString::fromLatin1(entree.nom), shown_score(entree.score));
        }
    }
}

int TForm_meilleurs_scores::preparer_meilleur_score(const QString& fichier_niveaux,
                                                    const QString& difficulte, int32_t score_fin) {
    niveau_affiche = fichier_niveaux;
    QByteArray reste;
    const QByteArray bloc = charger_scores(reste, false);
    if (bloc.isEmpty() && !niveau_affiche.isEmpty()) {
        niveau_affiche.clear();
        afficher_scores();
        return 0;
    }
    const int mode = qBound(0, difficulte.toInt(), NB_MODES - 1);
    const int rang = rang_pour_score(bloc, mode, score_fin);
    if (rang == 0) {
        // No place: the dialog goes back to the built-in table, so that,
        // opened later from the menu, it shows and resets the table it names.
        niveau_affiche.clear();
        afficher_scores();
        return 0;
    }
    {
        const QSignalBlocker bloque(ui->ComboBox_Niveau);
        ui->ComboBox_Niveau->setCurrentIndex(mode);
    }
    afficher_scores();
    rang_nouveau = static_cast<int16_t>(rang);
    nouveau_score = score_fin;
    commencer_saisie();
    return rang;
}

void TForm_meilleurs_scores::proposer_meilleur_score(const QString& fichier_niveaux,
                                                     const QString& difficulte, int32_t score_fin) {
    if (preparer_meilleur_score(fichier_niveaux, difficulte, score_fin) != 0) {
        exec();
    }
}

void TForm_meilleurs_scores::commencer_saisie() {
    ui->BitBtn_Enregistrer->show();
    ui->BitBtn_Fermer->hide();
    const int decalage = (rang_nouveau - 1) * ECART_RANGS;
    ui->New_best_score->move(ui->New_best_score->x(), ui->Name1->y() + decalage);
    ui->New_best_score->setText(texte(95));
    ui->New_best_score->show();
    ui->New_best_score->raise();
    ui->New_best_score2->move(ui->New_best_score2->x(), decalage + HAUT_PREMIER_RANG);
    ui->New_best_score2->setText(padded_score(nouveau_score));
    ui->New_best_score2->show();
    ui->New_best_score2->raise();
    decaler_affichage();
    mode_saisie = static_cast<int16_t>(ui->ComboBox_Niveau->currentIndex());
}

void TForm_meilleurs_scores::decaler_affichage() {
    for (int q = NB_PLACES - 1; q >= rang_nouveau && q >= 1; --q) {
        montrer_place(q + 1, nom(q)->text(), score(q)->text());
    }
}

QString TForm_meilleurs_scores::texte_felicitations() const {
    QString rang;
    if (code_langue() == QLatin1String("FR")) {
        rang = rang_nouveau == 1 ? texte(90) : QString::number(rang_nouveau) + texte(91);
    } else {
        rang = QString::number(rang_nouveau);
    }
    return end_sentence(texte(92) + QLatin1Char(' ') + rang + QLatin1Char(' ') + texte(93),
                        QLatin1Char('!'), code_langue());
}

QString TForm_meilleurs_scores::code_langue() const {
    return contexte.language();
}

void TForm_meilleurs_scores::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->geometry();
        move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
    }
    if (rang_nouveau != 0) {
        ui->New_best_score->setFocus();
        ui->New_best_score->selectAll();
        // Once the dialog is on screen, under the message.
        QTimer::singleShot(0, this, [this] {
            if (rang_nouveau != 0 && isVisible()) {
                toolkit::message_standard(this, texte_felicitations(), texte(29),
                                          toolkit::StyleMessage::Information);
                ui->New_best_score->setFocus();
            }
        });
    }
}

bool TForm_meilleurs_scores::enregistrer_scores(bool reinitialiser) {
    // Without an entry under way there is no place to write to.
    if (!reinitialiser && (rang_nouveau < 1 || rang_nouveau > NB_PLACES)) {
        return false;
    }
    const bool saisie = !ui->New_best_score->isHidden();
    const QString nom_saisi = ui->New_best_score->text();
    if ((!reinitialiser || saisie) && (nom_saisi == texte(95) || nom_saisi.trimmed().isEmpty())) {
        message(96);
        return false;
    }

    QByteArray reste;
    const QByteArray ancien = charger_scores(reste, true);
    const bool personnel = !niveau_affiche.isEmpty();
    if (!(ancien.isEmpty() && personnel)) {
        const int mode_efface = reinitialiser ? ui->ComboBox_Niveau->currentIndex() : -1;
        const int cible = reinitialiser ? 0 : ligne_place(mode_saisie, rang_nouveau);
        const QByteArray entree =
            reinitialiser ? QByteArray()
                          : ligne_entree(nom_saisi.toLatin1(), QByteArray::number(nouveau_score),
                                         QDate::currentDate());
        const QByteArray bloc = composer_bloc_scores(ancien, cible, entree, mode_efface);
        bloc_cache = bloc;
        if (personnel) {
            Save_Fichier fichier(CLE_NIVEAUX);
            fichier.chemin = niveau_affiche;
            ecrire_fichier(fichier, bloc + reste, 0, false);
        } else {
            Save_Fichier fichier(CLE_SCORES);
            fichier.chemin = chemin_fichier(dossier_application, "inf003");
            ecrire_fichier(fichier, bloc, 0, true);
        }
    }

    ui->New_best_score->hide();
    ui->New_best_score2->hide();
    if (!reinitialiser) {
        montrer_place(rang_nouveau, nom_saisi, ui->New_best_score2->text());
    }
    rang_nouveau = 0;
    ui->BitBtn_Enregistrer->hide();
    ui->BitBtn_Fermer->show();
    if (reinitialiser) {
        afficher_scores();
    }
    return true;
}

void TForm_meilleurs_scores::BitBtn_EnregistrerClick() {
    enregistrer_scores(false);
}

void TForm_meilleurs_scores::BitBtn_FermerClick() {
    if (contexte.focus_main_window) {
        contexte.focus_main_window();
    }
    reject();
}

void TForm_meilleurs_scores::BitBtn_InitClick() {
    const QString question =
        end_sentence(texte(94) + QLatin1Char(' ') + ui->ComboBox_Niveau->currentText().toLower(),
                     QLatin1Char('?'), code_langue());
    const QString reponse = MsgBox != nullptr
                                ? MsgBox->poser_question(this, question, texte(61), false)
                                : QStringLiteral("annuler");
    if (reponse == QLatin1String("oui")) {
        enregistrer_scores(true);
    }
}

void TForm_meilleurs_scores::ComboBox_Niveau_montrer(int index) {
    const QSignalBlocker bloque(ui->ComboBox_Niveau);
    ui->ComboBox_Niveau->setCurrentIndex(index);
}

void TForm_meilleurs_scores::ComboBox_NiveauChange(int) {
    if (!ui->New_best_score->isHidden()) {
        const QString reponse = MsgBox != nullptr
                                    ? MsgBox->poser_question(this, texte(89), texte(25), true)
                                    : QStringLiteral("annuler");
        if (reponse == QLatin1String("oui")) {
            if (!enregistrer_scores(false)) {
                ComboBox_Niveau_montrer(mode_saisie);
                return;
            }
        } else if (reponse != QLatin1String("non")) {
            // Cancelled: the entry stays open in its own mode.
            ComboBox_Niveau_montrer(mode_saisie);
            return;
        }
    }
    afficher_scores();
}

void TForm_meilleurs_scores::BitBtn_ChargerClick() {
    if (Form_choose_niveau == nullptr) {
        return;
    }
    Form_choose_niveau->mode_choix = QStringLiteral("MEILLEURS_SCORES");
    Form_choose_niveau->proprietaire = this;
    Form_choose_niveau->exec();
}

void TForm_meilleurs_scores::reject() {
    // Escape or the window's close button during a name entry: the new
    // score is not thrown away without asking.
    if (rang_nouveau != 0 && !ui->New_best_score->isHidden()) {
        const QString question =
            end_sentence(texte(TEXT_KEEP_SCORE), QLatin1Char('?'), code_langue());
        const QString reponse = MsgBox != nullptr
                                    ? MsgBox->poser_question(this, question, texte(25), true)
                                    : QStringLiteral("annuler");
        if (reponse == QLatin1String("oui")) {
            const QString nom_saisi = ui->New_best_score->text();
            if (nom_saisi == texte(95) || nom_saisi.trimmed().isEmpty()) {
                ui->New_best_score->setText(texte(TEXT_DEFAULT_NAME));
            }
            if (!enregistrer_scores(false)) {
                ui->New_best_score->setFocus();
                return;
            }
        } else if (reponse != QLatin1String("non")) {
            // Back to the entry.
            ui->New_best_score->setFocus();
            return;
        }
    }
    QDialog::reject();
}

void TForm_meilleurs_scores::done(int resultat) {
    QDialog::done(resultat);
    niveau_affiche.clear();
    afficher_scores();
    if (contexte.focus_main_window) {
        contexte.focus_main_window();
    }
}

void TForm_meilleurs_scores::BitBtn_WebClick() {
    submit_scores(this, *client, dossier_application, ui->ComboBox_Niveau->currentIndex(),
                  contexte.texts ? contexte.texts() : QStringList());
}
