// The question box. It receives the language texts of its buttons
// (DialogContext); the rest is in formmsgbox.h.
#include "dialogs/message_box.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/toolkit.h"
#include "ui_message_box.h"

TMsgBox* MsgBox = nullptr;

namespace {
constexpr int PANNEAU_HAUT = 64;
constexpr int PANNEAU_HAUTEUR = 31;
}  // namespace

TMsgBox::TMsgBox(const DialogContext& contexte, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TMsgBox>()), contexte(contexte) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(343, 100);
    ui->Image_Warning->setPixmap(toolkit::charger_image(QStringLiteral("Image_Warning")));
    ui->Image_Question->setPixmap(toolkit::charger_image(QStringLiteral("Image_Question")));

    connect(ui->BtnYes, &QPushButton::clicked, this, [this] { repondre(QStringLiteral("oui")); });
    connect(ui->BtnNon, &QPushButton::clicked, this, [this] { repondre(QStringLiteral("non")); });
    connect(ui->BtnAnnuler, &QPushButton::clicked, this,
            [this] { repondre(QStringLiteral("annuler")); });
    appliquer_textes();
}

TMsgBox::~TMsgBox() = default;

void TMsgBox::mode_avertissement() {
    ui->BtnAnnuler->show();
    ui->Panel1->setGeometry(30, PANNEAU_HAUT, 281, PANNEAU_HAUTEUR);
    ui->Image_Warning->show();
    ui->Image_Question->hide();
}

void TMsgBox::mode_question() {
    ui->BtnAnnuler->hide();
    ui->Panel1->setGeometry(75, PANNEAU_HAUT, 186, PANNEAU_HAUTEUR);
    ui->Image_Warning->hide();
    ui->Image_Question->show();
}

void TMsgBox::appliquer_textes() {
    if (contexte.texts) {
        appliquer_textes(contexte.texts());
    }
}

void TMsgBox::appliquer_textes(const QStringList& textes) {
    ui->BtnYes->setText(textes.value(34));
    ui->BtnNon->setText(textes.value(35));
    ui->BtnAnnuler->setText(textes.value(36));
}

QString TMsgBox::poser_question(QWidget* demandeur, const QString& question, const QString& titre,
                                bool trois_boutons) {
    ui->Label1->setText(question);
    setWindowTitle(titre);
    proprietaire = demandeur;
    if (trois_boutons) {
        mode_avertissement();
    } else {
        mode_question();
    }
    exec();
    return reponse;
}

void TMsgBox::showEvent(QShowEvent* event) {
    reponse = QStringLiteral("annuler");
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->geometry();
        move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
    }
    QDialog::showEvent(event);
    ui->BtnYes->setFocus();
}

void TMsgBox::repondre(const QString& choix) {
    reponse = choix;
    close();
}

void TMsgBox::done(int resultat) {
    QDialog::done(resultat);
    if (proprietaire) {
        proprietaire->activateWindow();
        proprietaire->setFocus();
    }
}
