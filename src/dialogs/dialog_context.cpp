// The application folder of a window's context (see dialog_context.h).
#include "dialogs/dialog_context.h"

#include <QCoreApplication>

#include "store/player_files.h"

QString DialogContext::folder() const {
    QString dossier =
        !app_folder.isEmpty()
            ? app_folder
            : player_files::application_folder(QCoreApplication::applicationDirPath());
    if (!dossier.endsWith(QLatin1Char('/'))) {
        dossier += QLatin1Char('/');
    }
    return dossier;
}
