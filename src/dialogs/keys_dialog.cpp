// The key and joystick dialog. It receives the bindings, the joystick and the
// main window's menu commands with the texts and folder (KeysContext); the
// rules are in form_clavier.h.
#include "dialogs/keys_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "store/settings_files.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/data_store.h"
#include "store/text_numbers.h"
#include "ui_keys_dialog.h"

TFormClavier* FormClavier = nullptr;

namespace {

constexpr int INTERVALLE_CAPTURE = 70;  // ms between two joystick reads
constexpr int NB_BOUTONS = 32;
constexpr uint16_t PREMIER_CODE_SPECIAL = 0x1000;
constexpr int INDEX_EXPLOSION_JOYSTICK = 6;
constexpr int INDEX_PAUSE_JOYSTICK = 7;

}  // namespace

TFormClavier::TFormClavier(const KeysContext& contexte, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFormClavier>()), contexte(contexte) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dossier = contexte.folder();

    champs_touches = {ui->Label_DGauche, ui->Label_DHaut,   ui->Label_DDroite,
                      ui->Label_DBas,    ui->Label_DPause1, ui->Label_DExplosion1};
    for (QLineEdit* champ : champs_touches) {
        champ->installEventFilter(this);
    }
    ui->Label_DPause2->installEventFilter(this);
    ui->Label_DExplosion2->installEventFilter(this);

    Timer_capture_joystick = new Timer(this, INTERVALLE_CAPTURE, false);
    connect(Timer_capture_joystick, &Timer::timeout, this,
            &TFormClavier::Timer_capture_joystickTimer);

    ui->BitBtn_enregistrer->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn_close->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->BitBtn_enregistrer->couleur_survol = QColor(0, 128, 0);
    ui->BitBtn_close->couleur_survol = QColor(192, 0, 0);
    // Moving over the dialog or the buttons' panel puts the frames back.
    TBitBtn_img::initColor_au_survol({this, ui->Panel1},
                                     {ui->BitBtn_enregistrer, ui->BitBtn_close});
    connect(ui->BitBtn_enregistrer, &QPushButton::clicked, this,
            &TFormClavier::BitBtn_enregistrerClick);
    connect(ui->BitBtn_close, &QPushButton::clicked, this, &TFormClavier::BitBtn_closeClick);

    appliquer_textes();
    remplir_champs();
}

TFormClavier::~TFormClavier() = default;

QStringList TFormClavier::textes() const {
    return contexte.texts ? contexte.texts() : QStringList();
}

std::array<uint16_t, 8> TFormClavier::touches() const {
    return contexte.bindings ? contexte.bindings() : TOUCHES_DEFAUT;
}

void TFormClavier::appliquer_textes() {
    if (!contexte.texts) {
        return;
    }
    const QStringList t = textes();
    setWindowTitle(t.value(121));
    ui->GroupBox_Clavier->setTitle(t.value(120));
    ui->GroupBox_Joystick->setTitle(t.value(122));
    ui->Label_Gauche->setText(t.value(123));
    ui->Label_Haut->setText(t.value(124));
    ui->Label_Droite->setText(t.value(125));
    ui->Label_Bas->setText(t.value(126));
    ui->Label_Pause1->setText(t.value(127));
    ui->Label_Pause2->setText(t.value(127));
    ui->Label_Explosion1->setText(t.value(128));
    ui->Label_Explosion2->setText(t.value(128));
    ui->BitBtn_enregistrer->setText(t.value(18));
    ui->BitBtn_close->setText(t.value(36));
    // The key names are language texts too.
    remplir_champs();
}

QString TFormClavier::nom_touche(uint16_t code, const QStringList& t) {
    const QString pave = QLatin1Char('[') + t.value(137) + QStringLiteral("] ");
    switch (code) {
        case 4114:
            return t.value(129);
        case 4115:
            return t.value(130);
        case 4116:
            return t.value(131);
        case 4117:
            return t.value(132);
        case 4100:
            return t.value(133);
        case 32:
            return t.value(134);
        case 4129:
            return QStringLiteral("CTRL");
        case 4131:
            return QStringLiteral("ALT");
        case 4097:
            return QStringLiteral("TAB");
        case 4103:
            return t.value(135);
        case 4113:
            return t.value(136);
        case 46:
            return pave + t.value(135);
        case 4101:
            return pave + t.value(133);
        default:
            break;
    }
    if (code >= 4144 && code <= 4153) {
        return QLatin1Char('F') + QString::number(code - 4143);
    }
    if (code >= '0' && code <= '9') {
        return pave + QChar(code);
    }
    if (code < PREMIER_CODE_SPECIAL) {
        return QString(QChar(code));
    }
    // Other special keys (Shift, Home, Page Up, F11...) by the toolkit's
    // name for them rather than as an unprintable character.
    const QString nom = QKeySequence(int(code) - PREMIER_CODE_SPECIAL + int(Qt::Key_Escape))
                            .toString(QKeySequence::NativeText);
    return nom.isEmpty() ? QStringLiteral("#%1").arg(code) : nom.toUpper();
}

QString TFormClavier::nom_touche(uint16_t code) const {
    return nom_touche(code, textes());
}

QString TFormClavier::nom_bouton(uint16_t bouton) const {
    return textes().value(138) + QLatin1Char(' ') + QString::number(bouton);
}

void TFormClavier::remplir_champs() {
    const std::array<uint16_t, 8> en_vigueur = touches();
    for (size_t i = 0; i < champs_touches.size(); ++i) {
        champs_touches[i]->setText(nom_touche(en_vigueur[i]));
    }
    ui->Label_DExplosion2->setText(nom_bouton(en_vigueur[INDEX_EXPLOSION_JOYSTICK]));
    ui->Label_DPause2->setText(nom_bouton(en_vigueur[INDEX_PAUSE_JOYSTICK]));
}

int TFormClavier::index_champ_touche(const QObject* objet) const {
    for (size_t i = 0; i < champs_touches.size(); ++i) {
        if (objet == champs_touches[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

bool est_modificateur(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

bool TFormClavier::eventFilter(QObject* objet, QEvent* event) {
    const int index = index_champ_touche(objet);
    if (index >= 0 && event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        if (touche->isAutoRepeat()) {
            return true;
        }
        modificateur_seul = 0;
        // Escape still closes the dialog.
        if (touche->key() == Qt::Key_Escape) {
            return QDialog::eventFilter(objet, event);
        }
        // Tab (and Shift+Tab) move the focus, so the keyboard reaches the
        // buttons.
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            return QDialog::eventFilter(objet, event);
        }
        const uint16_t code = keys::stored_code(*touche);
        if (est_modificateur(touche->key())) {
            // Bound when released alone: Shift on its way to Shift+Tab is
            // not a choice.
            modificateur_seul = code;
        } else if (code != 0) {
            assigner_touche(index, code);
        }
        // Return and Space are keys to bind here, not buttons.
        return true;
    }
    if (index >= 0 && event->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        const uint16_t code = keys::stored_code(*touche);
        if (!touche->isAutoRepeat() && code != 0 && code == modificateur_seul) {
            modificateur_seul = 0;
            assigner_touche(index, code);
        }
    }
    if (objet == ui->Label_DPause2 || objet == ui->Label_DExplosion2) {
        if (event->type() == QEvent::FocusIn) {
            cible_capture = objet == ui->Label_DPause2 ? 1 : 2;
        } else if (event->type() == QEvent::FocusOut) {
            cible_capture = 0;
        }
    }
    if (index >= 0 && event->type() == QEvent::FocusOut) {
        modificateur_seul = 0;
    }
    return QDialog::eventFilter(objet, event);
}

uint16_t TFormClavier::liaison(size_t index) const {
    return en_attente[index] != 0 ? en_attente[index] : touches()[index];
}

QString TFormClavier::detenteur_touche(int index, uint16_t code) const {
    const QLabel* const actions[] = {ui->Label_Gauche, ui->Label_Haut,   ui->Label_Droite,
                                     ui->Label_Bas,    ui->Label_Pause1, ui->Label_Explosion1};
    for (size_t i = 0; i < champs_touches.size(); ++i) {
        if (static_cast<int>(i) != index && liaison(i) == code) {
            return actions[i]->text();
        }
    }
    if (!contexte.menu_actions) {
        return QString();
    }
    // A menu shortcut of a single key would take the key before the game.
    for (const QAction* action : contexte.menu_actions()) {
        for (const QKeySequence& raccourci : action->shortcuts()) {
            if (raccourci.count() == 1 && raccourci[0].keyboardModifiers() == Qt::NoModifier &&
                keys::stored_code(raccourci[0].key()) == code) {
                return action->text().remove(QLatin1Char('&'));
            }
        }
    }
    return QString();
}

void TFormClavier::refuser(int texte, const QString& detenteur) {
    ui->Label_refus->setText(textes().value(texte).arg(detenteur));
}

void TFormClavier::assigner_touche(int index, uint16_t code) {
    const QString detenteur = detenteur_touche(index, code);
    if (!detenteur.isEmpty()) {
        refuser(TEXT_KEY_TAKEN, detenteur);
        QApplication::beep();
        return;
    }
    ui->Label_refus->clear();
    champs_touches[index]->setText(nom_touche(code));
    en_attente[index] = code;
}

void TFormClavier::Timer_capture_joystickTimer() {
    if (!contexte.read_joystick) {
        return;
    }
    // Read at every tick, so a joystick plugged in meanwhile is found.
    JoystickState etat;
    if (!contexte.read_joystick(etat) || cible_capture == 0) {
        return;
    }
    // With several buttons held, the highest one stays.
    for (int b = 0; b < NB_BOUTONS; ++b) {
        if (etat.buttons & (1u << b)) {
            assigner_bouton(static_cast<uint16_t>(b + 1));
        }
    }
}

void TFormClavier::assigner_bouton(uint16_t bouton) {
    if (cible_capture == 1 && liaison(INDEX_EXPLOSION_JOYSTICK) == bouton) {
        refuser(TEXT_BUTTON_TAKEN, ui->Label_Explosion2->text());
        return;
    }
    if (cible_capture == 2 && liaison(INDEX_PAUSE_JOYSTICK) == bouton) {
        refuser(TEXT_BUTTON_TAKEN, ui->Label_Pause2->text());
        return;
    }
    if (cible_capture != 0) {
        ui->Label_refus->clear();
    }
    if (cible_capture == 1) {
        ui->Label_DPause2->setText(nom_bouton(bouton));
        en_attente[INDEX_PAUSE_JOYSTICK] = bouton;
    } else if (cible_capture == 2) {
        ui->Label_DExplosion2->setText(nom_bouton(bouton));
        en_attente[INDEX_EXPLOSION_JOYSTICK] = bouton;
    }
}

void TFormClavier::BitBtn_enregistrerClick() {
    const std::array<uint16_t, 8> en_vigueur = touches();
    QByteArray texte;
    for (size_t i = 0; i < en_attente.size(); ++i) {
        if (en_attente[i] == 0) {
            en_attente[i] = en_vigueur[i];
        }
        texte += QByteArray::number(en_attente[i]) + '\n';
    }
    Save_Fichier fichier(CLE_CLAVIER);
    fichier.chemin = player_files::path(dossier, QStringLiteral("clavier"));
    ecrire_fichier(fichier, texte, 0, false);
    if (contexte.reload_bindings) {
        contexte.reload_bindings();
    }
    accept();
}

void TFormClavier::BitBtn_closeClick() {
    reject();
}

void TFormClavier::showEvent(QShowEvent* event) {
    if (contexte.capture_joystick) {
        contexte.capture_joystick(true);
    }
    remplir_champs();
    Timer_capture_joystick->setEnabled(true);
    QDialog::showEvent(event);
}

void TFormClavier::hideEvent(QHideEvent* event) {
    if (contexte.capture_joystick) {
        contexte.capture_joystick(false);
    }
    Timer_capture_joystick->setEnabled(false);
    en_attente = {};
    cible_capture = 0;
    ui->Label_refus->clear();
    remplir_champs();
    QDialog::hideEvent(event);
}
