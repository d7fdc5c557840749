/*
 * Loads pictures from the resources, shows message boxes and runs the open and save dialogs.
 * show_message checks a function-local interceptor on each call and shows nothing while one is
 * set. get_save_path adds the default extension when the chosen name has none.
 */
#include "platform/toolkit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

namespace toolkit {

namespace {
Interceptor& interceptor() {
    // Built on first call, and empty until intercept_messages sets it.
    static Interceptor handler;
    return handler;
}
}  // namespace

QString picture_path(const QString& name) {
    return QStringLiteral(":/images/%1.png").arg(name);
}

QPixmap load_picture(const QString& name) {
    // Read through QImage: QPixmap's own file loading also keeps every
    // picture in QPixmapCache, so one the game lets go of (the start picture
    // during play, the panels' pictures between games) would stay in memory.
    return QPixmap::fromImage(QImage(picture_path(name)));
}

void show_message(QWidget* parent, const QString& text, const QString& title, MessageStyle style) {
    // An empty std::function tests false, so boxes are shown again once an empty handler is
    // installed.
    if (interceptor()) {
        interceptor()(Message{text, title, style});
        return;
    }
    // Information, and any other value, keeps the information icon.
    QMessageBox::Icon icon = QMessageBox::Information;
    if (style == MessageStyle::Warning) {
        icon = QMessageBox::Warning;
    } else if (style == MessageStyle::Error) {
        icon = QMessageBox::Critical;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void intercept_messages(Interceptor handler) {
    // Passing an empty handler brings back the real message boxes.
    interceptor() = std::move(handler);
}

namespace {
QString with_extension(const QString& path, const QString& extension) {
    // For example, "scores" with "niv" becomes "scores.niv", while "a.txt" stays as it is.
    if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}
}  // namespace

QString get_open_path(QWidget* parent, const FileDialogOptions& d) {
    return QFileDialog::getOpenFileName(parent, d.title, d.initial_folder, d.filter);
}

QString get_save_path(QWidget* parent, const FileDialogOptions& d) {
    QFileDialog dialog(parent, d.title, d.initial_folder, d.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(d.default_extension);
    // A cancelled dialog or an empty selection gives the empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return with_extension(dialog.selectedFiles().first(), d.default_extension);
}

}  // namespace toolkit
