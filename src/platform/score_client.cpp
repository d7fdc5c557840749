/*
 * Sends score forms through a QNetworkAccessManager it owns. serverUrl() checks the host text and
 * builds an http URL from it, post() starts a form POST that does not follow redirects, and
 * result() reads a finished reply. The constructor makes openInBrowser the default browser opener.
 */
#include "platform/score_client.h"

#include "platform/browser.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

ScoreClient::ScoreClient(QObject* parent) : QObject(parent) {
    urlOpener = openInBrowser;
}

ScoreClient::~ScoreClient() = default;

QUrl ScoreClient::serverUrl(const QString& host, const QString& path) {
    // Accepts dotted names made of letters, digits and inner hyphens (an optional trailing dot
    // included), or a bracketed address of hex digits, colons and dots, each with an optional port
    // of up to five digits: [::1]:8080 matches, while user@host, host/path and host?q do not.
    static const QRegularExpression authority_pattern(QStringLiteral(
        R"(^(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*\.?|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$)"));
    const QString clean_host = host.trimmed();
    if (!authority_pattern.match(clean_host).hasMatch()) {
        return QUrl();
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(clean_host, QUrl::StrictMode);
    url.setPath(path, QUrl::StrictMode);
    // Checked again after Qt has parsed the URL: a ":0" port passes the pattern but is refused
    // here.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() == 0) {
        return QUrl();
    }
    return url;
}

QNetworkReply* ScoreClient::post(const QUrl& url, const QByteArray& body) {
    if (!url.isValid()) {
        return nullptr;
    }
    QNetworkRequest r(url);
    r.setRawHeader("Accept", "text/html, */*");
    r.setRawHeader("User-Agent", userAgent);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return manager_.post(r, body);
}

ScoreClient::Result ScoreClient::result(QNetworkReply* reply) {
    Result r;
    // A null or unfinished reply gives the default Result: not ok, status 0, empty body.
    if (reply == nullptr || !reply->isFinished()) {
        return r;
    }
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A network error or a non-2xx status leaves ok false and the body unread; status is 0 when no
    // HTTP answer arrived.
    r.ok = reply->error() == QNetworkReply::NoError && r.status >= 200 && r.status < 300;
    if (r.ok) {
        r.body = reply->readAll();
    }
    return r;
}
