// Fetching and reading the server's /version answer.
#include "platform/version_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QTimer>

VersionAnswer readVersionAnswer(const QByteArray& body) {
    VersionAnswer a;
    // Only the first 4096 bytes are read, split at LF. For example, "1.2\n" gives two lines, the
    // second one empty, so the address check below fails.
    const QList<QByteArray> lines = body.left(4096).split('\n');
    if (lines.size() < 2) {
        return a;
    }
    const QString version = QString::fromLatin1(lines[0].trimmed());
    qsizetype end = 0;
    // end receives the index just past the parsed part. The check against the length rejects
    // "1.2beta", where end is 3 and the length is 7.
    a.latest = QVersionNumber::fromString(version, &end);
    const QUrl page(QString::fromLatin1(lines[1].trimmed()), QUrl::StrictMode);
    const bool web =
        page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https");
    a.ok = !a.latest.isNull() && end == version.size() && page.isValid() && web &&
           !page.host().isEmpty();
    if (a.ok) {
        // downloadPage stays empty unless the whole answer is well formed.
        a.downloadPage = page;
    }
    return a;
}

VersionAnswer fetchLatestVersion(const QUrl& url, QWidget* parent, const QString& waitText,
                                 const QString& cancelText, int timeoutMs) {
    // No window is shown, and the answer has both ok and cancelled false.
    if (!url.isValid()) {
        return VersionAnswer{};
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/plain, */*");
    // A redirect comes back with its 3xx status, so it fails the 200 test below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);

    QProgressDialog waiting(waitText, cancelText, 0, 0, parent);
    waiting.setWindowModality(Qt::WindowModal);
    // The window appears only if the wait lasts longer than 300 ms.
    waiting.setMinimumDuration(300);
    waiting.setAutoClose(false);
    waiting.setAutoReset(false);

    QEventLoop loop;
    bool cancelled = false;
    // The loop ends at whichever comes first: the reply finishing, Cancel, or the time-out.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&waiting, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    // Time-out of the whole exchange, connection included.
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, so the loop would wait for the
    // whole time-out.
    if (!reply->isFinished()) {
        loop.exec();
    }
    waiting.reset();

    VersionAnswer a;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
        a = readVersionAnswer(reply->readAll());
    } else {
        // Stops a transfer still running after a cancel or time-out.
        reply->abort();
    }
    a.cancelled = cancelled;
    // A cancel makes ok false even when a good answer had already arrived.
    if (cancelled) {
        a.ok = false;
    }
    reply->deleteLater();
    return a;
}
