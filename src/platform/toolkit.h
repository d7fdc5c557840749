#pragma once
// Small services of the window toolkit that the game's windows rely on:
// pictures by resource name, the standard message box, and the open/save
// file dialogs.
//
// Pictures live in the Qt resource system as ":/images/<NAME>.png", NAME
// being the resource name ("life", "lcd_0", "wall_yellow") or, for the
// sprite strips, the name of the component that shows them ("glouto_strip").
//
// Message boxes can be captured instead of shown (tests install a handler),
// so nothing modal blocks a headless run.
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// A picture from the resources; a null pixmap when there is none.
QPixmap load_picture(const QString& name);
QString picture_path(const QString& name);

enum class MessageStyle { Information, Warning, Error };

struct Message {
    QString text;
    QString title;
    MessageStyle style;
};

// One OK button, modal.
void show_message(QWidget* parent, const QString& text, const QString& title, MessageStyle style);

// While a handler is installed, messages go to it and nothing is shown.
using Interceptor = std::function<void(const Message&)>;
void intercept_messages(Interceptor handler);

struct FileDialogOptions {
    QString title;
    QString filter;             // "Niveaux (*.niv)"
    QString default_extension;  // "niv", without the dot
    QString initial_folder;
};

// The chosen path, or an empty text when cancelled.
QString get_open_path(QWidget* parent, const FileDialogOptions& d);
QString get_save_path(QWidget* parent, const FileDialogOptions& d);

}  // namespace toolkit
