// The application folder of a window's context (see dialog_context.h).
#include "dialogs/dialog_context.h"

#include <QCoreApplication>

#include "store/player_files.h"

QString DialogContext::folder() const {
    QString folder_path =
        !app_folder.isEmpty()
            ? app_folder
            : player_files::application_folder(QCoreApplication::applicationDirPath());
    if (!folder_path.endsWith(QLatin1Char('/'))) {
        folder_path += QLatin1Char('/');
    }
    return folder_path;
}
