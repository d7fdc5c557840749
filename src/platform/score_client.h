#pragma once
// The HTTP side of the online score submission: one POST of a form body to
// the game server, and the score sheet's page handed to the user's web
// browser.
//
// Scores go only where data/synGame says: serverUrl() builds the address
// from that host text and refuses anything that is not a plain host name
// (with an optional port), so no user part, path or query can be slipped in.
// Redirects are never followed, so every answer comes from that host. The
// game server's protocol names plain "http://" addresses; the data sent are
// the names and scores meant for its public page.
//
// post() only starts the exchange: the caller waits for the reply's
// finished() (showing that it is under way), may abort it, and reads it with
// result().
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkReply;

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
    };
    // Starts the POST of an "application/x-www-form-urlencoded" body; null
    // for an invalid URL. The reply is the caller's to delete (deleteLater).
    QNetworkReply* post(const QUrl& url, const QByteArray& body);
    // What a finished reply brought.
    static Result result(QNetworkReply* reply);

    // Opens a URL in the user's browser; QDesktopServices by default.
    std::function<bool(const QUrl&)> urlOpener;
    // How long a submission may take, from the request to the whole answer.
    int timeoutMs = 10000;
    QByteArray userAgent = "Glouto 2005/1.1";

private:
    QNetworkAccessManager manager_;
};
