#pragma once
// The HTTP side of the online score submission: one POST of a form body to
// the game server, then the score sheet fetched from the same server and
// shown in the user's web browser.
//
// Scores go only where data/synGame says: serverUrl() builds the address
// from that host text and refuses anything that is not a plain host name
// (with an optional port), so no user part, path or query can be slipped in.
// Redirects are never followed, so every answer comes from that host. The
// game server's protocol names plain "http://" addresses; the data sent are
// the names and scores meant for its public page.
//
// Each exchange is synchronous: the caller waits, user input is held back
// until the answer, a failure or the time-out.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkReply;
class QNetworkRequest;
class QTemporaryFile;

class ScoreClient : public QObject {
    Q_OBJECT

public:
    explicit ScoreClient(QObject* parent = nullptr);
    ~ScoreClient() override;

    // "http://" + host + path; an invalid URL when the host text (blanks at
    // its ends aside) is not a host name, an IPv4 or bracketed IPv6 address,
    // with an optional ":port".
    static QUrl serverUrl(const QString& host, const QString& path);

    struct Result {
        bool ok = false;  // a 2xx answer arrived
        int status = 0;
        QByteArray body;
        QByteArray contentType;
    };
    // POST of an "application/x-www-form-urlencoded" body.
    Result post(const QUrl& url, const QByteArray& body);
    Result get(const QUrl& url);

    // Writes the page into a temporary .html file (kept until the next page
    // or the end of the program) and opens it with urlOpener.
    bool showPage(const QByteArray& html);
    QString lastPagePath() const;

    // Opens a URL in the user's browser; QDesktopServices by default.
    std::function<bool(const QUrl&)> urlOpener;
    int timeoutMs = 30000;
    QByteArray userAgent = "Glouto 2005/1.1";

private:
    QNetworkRequest request(const QUrl& url) const;
    Result wait(QNetworkReply* reply);

    QNetworkAccessManager manager_;
    std::unique_ptr<QTemporaryFile> page_;
};
