#pragma once
// The help menu's version check against the game server.
//
// GET http://<server>/version answers two plain-text lines: the current
// version of the game and the address of its download page. The request
// runs while a small window with a Cancel button is shown; it gives up
// after timeoutMs. The window's other events go on meanwhile.
#include <QString>
#include <QUrl>
#include <QVersionNumber>

class QWidget;

struct VersionAnswer {
    bool ok = false;  // a well-formed answer arrived
    bool cancelled = false;
    QVersionNumber latest;
    QUrl downloadPage;  // http or https only
};

// The answer's text read; ok is false for anything else than a version
// number line and an http(s) address line.
VersionAnswer readVersionAnswer(const QByteArray& body);

// `waitText` and `cancelText` label the waiting window.
VersionAnswer fetchLatestVersion(const QUrl& url, QWidget* parent, const QString& waitText,
                                 const QString& cancelText, int timeoutMs = 10000);
