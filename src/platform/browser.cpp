// The browser opener, and its replacement for tests.
#include "platform/browser.h"

#include <QDesktopServices>
#include <QFile>

bool openInBrowser(const QUrl& url) {
    // An unset or empty variable opens the real browser; a log file that cannot be opened for
    // appending returns false.
    const QString log = qEnvironmentVariable("GLOUTO_BROWSER_LOG");
    if (log.isEmpty()) {
        return QDesktopServices::openUrl(url);
    }
    QFile file(log);
    if (!file.open(QIODevice::Append)) {
        return false;
    }
    return file.write(url.toEncoded() + '\n') > 0;
}
