// The options dialog. It receives the texts, language and folder, and what
// applies a saved choice to the game (OptionsContext); the file it writes is
// described in options.h.
#include "dialogs/options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "dialogs/score_server_field.h"
#include "platform/toolkit.h"
#include "store/file_keys.h"
#include "store/split.h"
#include "store/player_files.h"
#include "store/settings_files.h"
#include "store/data_store.h"
#include "ui_options_dialog.h"

TForm_options* Form_options = nullptr;

namespace {

constexpr int VITESSE_NORMALE = 4;

// The items of the language list, never translated, and their codes.
constexpr const char* CODES_LANGUES[] = {"FR", "EN", "DE"};

}  // namespace

TForm_options::TForm_options(const OptionsContext& contexte, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TForm_options>()),
      contexte(contexte),
      groupe_difficulte(new QButtonGroup(this)),
      groupe_sons(new QButtonGroup(this)) {
    ui->setupUi(this);
    champ_serveur = new ScoreServerField(this);
    ui->disposition->insertWidget(ui->disposition->indexOf(ui->Panel1), champ_serveur);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dossier = contexte.folder();

    groupe_difficulte->addButton(ui->RadioGroup_difficult_0, 0);
    groupe_difficulte->addButton(ui->RadioGroup_difficult_1, 1);
    groupe_difficulte->addButton(ui->RadioGroup_difficult_2, 2);
    groupe_sons->addButton(ui->RadioGroup_sonds_0, 0);
    groupe_sons->addButton(ui->RadioGroup_sonds_1, 1);

    ui->BitBtn_enregistrer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn_close->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->BitBtn_enregistrer->couleur_survol = QColor(0, 128, 0);
    ui->BitBtn_close->couleur_survol = QColor(192, 0, 0);
    // Moving over the dialog or the buttons' panel puts the frames back.
    TBitBtn_img::initColor_au_survol({this, ui->Panel1},
                                     {ui->BitBtn_enregistrer, ui->BitBtn_close});
    ui->BitBtn_enregistrer->installEventFilter(this);
    ui->BitBtn_close->installEventFilter(this);

    connect(ui->TrackBar1, &QSlider::valueChanged, this, &TForm_options::TrackBar1Change);
    connect(ui->BitBtn_enregistrer, &QPushButton::clicked, this,
            &TForm_options::BitBtn_enregistrerClick);
    connect(ui->BitBtn_close, &QPushButton::clicked, this, &TForm_options::BitBtn_closeClick);

    TrackBar1Change();
    appliquer_textes();
}

TForm_options::~TForm_options() = default;

void TForm_options::appliquer_textes() {
    if (!contexte.texts) {
        return;
    }
    const QStringList textes = contexte.texts();
    const auto texte = [&textes](int n) { return textes.value(n); };
    setWindowTitle(texte(3));
    ui->GroupBox_langage->setTitle(texte(69));
    ui->RadioGroup_difficult->setTitle(texte(70));
    ui->GroupBox_vitesse->setTitle(texte(72));
    ui->RadioGroup_sonds->setTitle(texte(73));
    ui->RadioGroup_difficult_0->setText(texte(74));
    ui->RadioGroup_difficult_1->setText(texte(75));
    ui->RadioGroup_difficult_2->setText(texte(76));
    ui->RadioGroup_sonds_0->setText(texte(80));
    ui->RadioGroup_sonds_1->setText(texte(81));
    ui->Label_Tres_Lent->setText(texte(100));
    ui->Label_Normal->setText(texte(101));
    ui->Label_Tres_Rapide->setText(texte(102));
    ui->BitBtn_enregistrer->setText(texte(18));
    ui->BitBtn_close->setText(texte(36));
    champ_serveur->setTitle(texte(TEXTE_SERVEUR_SCORES));
}

QString TForm_options::code_de_langue(const QString& texte_liste) {
    if (texte_liste == QStringLiteral("français")) {
        return QStringLiteral("FR");
    }
    if (texte_liste == QLatin1String("deutsch")) {
        return QStringLiteral("DE");
    }
    return QStringLiteral("EN");
}

int TForm_options::index_de_code(const QString& code) {
    for (int i = 0; i < 3; ++i) {
        if (code == QLatin1String(CODES_LANGUES[i])) {
            return i;
        }
    }
    return -1;
}

int TForm_options::index_difficulte() const {
    return groupe_difficulte->checkedId();
}

void TForm_options::choisir_difficulte(int index) {
    if (QAbstractButton* bouton = groupe_difficulte->button(index)) {
        bouton->setChecked(true);
    }
}

int TForm_options::index_sons() const {
    return groupe_sons->checkedId();
}

void TForm_options::choisir_sons(int index) {
    if (QAbstractButton* bouton = groupe_sons->button(index)) {
        bouton->setChecked(true);
    }
}

void TForm_options::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TForm_options::FormShow() {
    champ_serveur->load(dossier);
    Save_Fichier fichier(CLE_OPTIONS);
    fichier.chemin = player_files::path(dossier, QStringLiteral("inf002"));
    const QByteArray texte = lire_fichier(fichier, 0, QString(), QString(), false, true);

    if (!texte.isEmpty()) {
        // A line that is missing or out of range leaves its control as it is.
        const QList<QByteArray> lignes = decouper(texte, QByteArray("\r\n"));
        const auto nombre = [&lignes](int i, int max) {
            bool ok = false;
            const int n = lignes.value(i).trimmed().toInt(&ok);
            return ok && n >= 0 && n <= max ? n : -1;
        };
        const int langue = index_de_code(QString::fromLatin1(lignes.value(0).trimmed()));
        if (langue >= 0) {
            ui->ComboBox_langue->setCurrentIndex(langue);
        }
        choisir_difficulte(nombre(1, 2));
        if (const int position = nombre(2, VITESSE_MAX); position >= 0) {
            ui->TrackBar1->setValue(position);
        }
        TrackBar1Change();
        choisir_sons(nombre(3, 1));
    } else if (contexte.language_code) {
        const int langue = index_de_code(contexte.language_code());
        if (langue >= 0) {
            ui->ComboBox_langue->setCurrentIndex(langue);
        }
    }
    langue_affichee = static_cast<int16_t>(ui->ComboBox_langue->currentIndex());
    difficulte_affichee = static_cast<int16_t>(index_difficulte());
}

void TForm_options::TrackBar1Change() {
    const int d = ui->TrackBar1->value() - VITESSE_NORMALE;
    ui->LabelInfoVitesse->setText(d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d));
}

void TForm_options::BitBtn_enregistrerClick() {
    const QString code = code_de_langue(ui->ComboBox_langue->currentText());
    const int position = ui->TrackBar1->value();
    const QByteArray texte = code.toLatin1() + "\r\n" + QByteArray::number(index_difficulte()) +
                             "\r\n" + QByteArray::number(position) + "\r\n" +
                             QByteArray::number(index_sons());
    Save_Fichier fichier(CLE_OPTIONS);
    fichier.chemin = player_files::path(dossier, QStringLiteral("inf002"));
    ecrire_fichier(fichier, texte, 0, false);
    champ_serveur->save(dossier);

    if (contexte.change_language && ui->ComboBox_langue->currentIndex() != langue_affichee) {
        contexte.change_language(code);
    }
    // The game loop reads the delay on every tick.
    if (contexte.set_game_delay) {
        contexte.set_game_delay(delai_de_vitesse(position));
    }
    if (contexte.game_paused && contexte.game_paused() &&
        index_difficulte() != difficulte_affichee) {
        toolkit::message_standard(this, contexte.text(68), contexte.text(29),
                                  toolkit::StyleMessage::Information);
    }
    if (contexte.set_sounds) {
        contexte.set_sounds(static_cast<uint16_t>(index_sons()));
    }
    accept();
}

void TForm_options::BitBtn_closeClick() {
    reject();
}

// A key pressed on one of the two buttons acts as its click; Tab still moves
// the focus and Escape still closes the dialog.
bool TForm_options::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (objet == ui->BitBtn_enregistrer || objet == ui->BitBtn_close)) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        const int k = touche->key();
        if (k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Escape &&
            (!touche->text().isEmpty() || k == Qt::Key_Return || k == Qt::Key_Enter)) {
            static_cast<QPushButton*>(objet)->click();
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}
