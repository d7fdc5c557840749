#pragma once
// Opening a page in the user's web browser.
//
// Every page the game opens goes through openInBrowser(). When the
// environment variable GLOUTO_BROWSER_LOG names a file, the address is
// appended to it (one line each) instead, and no browser starts: the
// end-to-end tests read that file.
#include <QUrl>

bool openInBrowser(const QUrl& url);
