// The about box. It receives the version, the language texts and the
// application folder (AboutContext); the rest is in about_dialog.h.
#include "dialogs/about_dialog.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "platform/toolkit.h"
#include "store/server_address.h"
#include "ui_about_dialog.h"

AboutDialog* about_dialog = nullptr;

AboutDialog::AboutDialog(const AboutContext& context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AboutDialog>()), context(context) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    folder = context.folder();

    ui->Image_Logo->setPixmap(toolkit::load_picture(QStringLiteral("logo")));
    if (!context.version.isEmpty()) {
        ui->Label_version->setText(QStringLiteral("Glouto 2005 - version ") + context.version);
    }
    server_host = read_server(folder);
    ui->Label_url->setText(QStringLiteral("http://") + server_host + QLatin1Char('/'));
    ui->Label_url->installEventFilter(this);
    connect(ui->Button1, &QPushButton::clicked, this, &AboutDialog::Button1Click);
    apply_texts();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::apply_texts() {
    if (!context.texts) {
        return;
    }
    setWindowTitle(context.text(116));
    ui->Label_copyright->setText(QStringLiteral("Glouto 2005 © 2005. ") + context.text(115));
}

void AboutDialog::Label_urlClick() {
    const QString address = site_address(server_host);
    if (!address.isEmpty()) {
        QDesktopServices::openUrl(QUrl(address));
    }
}

void AboutDialog::Button1Click() {
    accept();
}

bool AboutDialog::eventFilter(QObject* object, QEvent* event) {
    if (object == ui->Label_url && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label_urlClick();
        return true;
    }
    return QDialog::eventFilter(object, event);
}
