#include "platform/score_client.h"

#include "platform/browser.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryFile>

ScoreClient::ScoreClient(QObject* parent) : QObject(parent) {
    urlOpener = openInBrowser;
}

ScoreClient::~ScoreClient() = default;

QUrl ScoreClient::serverUrl(const QString& host, const QString& path) {
    static const QRegularExpression autorite(QStringLiteral(
        R"(^(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*\.?|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$)"));
    const QString propre = host.trimmed();
    if (!autorite.match(propre).hasMatch()) {
        return QUrl();
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(propre, QUrl::StrictMode);
    url.setPath(path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() == 0) {
        return QUrl();
    }
    return url;
}

QNetworkRequest ScoreClient::request(const QUrl& url) const {
    QNetworkRequest r(url);
    r.setRawHeader("Accept", "text/html, */*");
    r.setRawHeader("User-Agent", userAgent);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setTransferTimeout(timeoutMs);
    return r;
}

ScoreClient::Result ScoreClient::post(const QUrl& url, const QByteArray& body) {
    if (!url.isValid()) {
        return Result{};
    }
    QNetworkRequest r = request(url);
    r.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return wait(manager_.post(r, body));
}

ScoreClient::Result ScoreClient::get(const QUrl& url) {
    if (!url.isValid()) {
        return Result{};
    }
    return wait(manager_.get(request(url)));
}

ScoreClient::Result ScoreClient::wait(QNetworkReply* reply) {
    QEventLoop boucle;
    connect(reply, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    if (!reply->isFinished()) {
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Result r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.ok = reply->error() == QNetworkReply::NoError && r.status >= 200 && r.status < 300;
    if (r.ok) {
        r.body = reply->readAll();
        r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    }
    reply->deleteLater();
    return r;
}

bool ScoreClient::showPage(const QByteArray& html) {
    auto page = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/glouto_scores_XXXXXX.html"));
    if (!page->open() || page->write(html) != html.size() || !page->flush()) {
        return false;
    }
    page->close();
    page_ = std::move(page);
    return urlOpener && urlOpener(QUrl::fromLocalFile(page_->fileName()));
}

QString ScoreClient::lastPagePath() const {
    return page_ ? page_->fileName() : QString();
}
