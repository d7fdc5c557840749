// The about box. It receives the version, the language texts and the
// application folder (AboutContext); the rest is in form_a_propos.h.
#include "dialogs/about_dialog.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "store/server_address.h"
#include "platform/toolkit.h"
#include "ui_about_dialog.h"

TFormAPropos* FormAPropos = nullptr;

TFormAPropos::TFormAPropos(const AboutContext& contexte, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFormAPropos>()), contexte(contexte) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dossier = contexte.folder();

    ui->Image_Logo->setPixmap(toolkit::charger_image(QStringLiteral("Img_Logo")));
    if (!contexte.version.isEmpty()) {
        ui->Label_version->setText(QStringLiteral("Glouto 2005 - version ") + contexte.version);
    }
    hote_serveur = lire_serveur(dossier);
    ui->Label_url->setText(QStringLiteral("http://") + hote_serveur + QLatin1Char('/'));
    ui->Label_url->installEventFilter(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TFormAPropos::Button1Click);
    appliquer_textes();
}

TFormAPropos::~TFormAPropos() = default;

void TFormAPropos::appliquer_textes() {
    if (!contexte.texts) {
        return;
    }
    setWindowTitle(contexte.text(116));
    ui->Label_copyright->setText(QStringLiteral("Glouto 2005 © 2005. ") + contexte.text(115));
}

void TFormAPropos::Label_urlClick() {
    const QString adresse = adresse_site(hote_serveur);
    if (!adresse.isEmpty()) {
        QDesktopServices::openUrl(QUrl(adresse));
    }
}

void TFormAPropos::Button1Click() {
    accept();
}

bool TFormAPropos::eventFilter(QObject* objet, QEvent* event) {
    if (objet == ui->Label_url && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label_urlClick();
        return true;
    }
    return QDialog::eventFilter(objet, event);
}
