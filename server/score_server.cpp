// Routes of the game server and the limits on its connections.
#include "score_server.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "pages.h"

namespace {

constexpr int kBestShown = 20;
constexpr qint64 kRateWindowMs = 60 * 1000;
constexpr qsizetype kMaxTrackedClients = 10000;

// A connection with a bounded read buffer (a request larger than it can
// never complete) that is closed when no answer has gone out for a while.
class LimitedSocket : public QTcpSocket {
public:
    LimitedSocket(int idleTimeoutMs, QObject* parent) : QTcpSocket(parent) {
        setReadBufferSize(ScoreServer::kMaxRequestBytes);
        idle_.setSingleShot(true);
        idle_.setInterval(idleTimeoutMs);
        connect(&idle_, &QTimer::timeout, this, &QAbstractSocket::abort);
        connect(this, &QIODevice::bytesWritten, &idle_, qOverload<>(&QTimer::start));
        connect(this, &QAbstractSocket::disconnected, &idle_, &QTimer::stop);
        idle_.start();
    }

private:
    QTimer idle_;
};

class LimitedTcpServer : public QTcpServer {
public:
    LimitedTcpServer(int idleTimeoutMs, QObject* parent)
        : QTcpServer(parent), idleTimeoutMs_(idleTimeoutMs) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new LimitedSocket(idleTimeoutMs_, this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        addPendingConnection(socket);
    }

private:
    int idleTimeoutMs_;
};

QHttpServerResponse plain(const QByteArray& text,
                          QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok) {
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), text, status);
}

QHttpServerResponse html(const QByteArray& page,
                         QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok) {
    QHttpServerResponse r(QByteArrayLiteral("text/html; charset=utf-8"), page, status);
    r.addHeader(QByteArrayLiteral("Content-Security-Policy"),
                QByteArrayLiteral("default-src 'none'; style-src 'unsafe-inline'"));
    r.addHeader(QByteArrayLiteral("Content-Language"), QByteArrayLiteral("fr, en, de"));
    return r;
}

PageLanguage languageOf(const QHttpServerRequest& request) {
    return languageFor(request.value(QByteArrayLiteral("Accept-Language")));
}

}  // namespace

ScoreServer::ScoreServer(ScoreStore& store, ServerSettings settings, QObject* parent)
    : QObject(parent), store_(store), settings_(std::move(settings)) {
    clock_.start();
    using Method = QHttpServerRequest::Method;
    http_.route(QStringLiteral("/synchro.php"), Method::Post,
                [this](const QHttpServerRequest& r) { return submit(r); });
    http_.route(QStringLiteral("/saveScores.php"), Method::Get,
                [this](const QHttpServerRequest& r) { return sheet(r); });
    http_.route(QStringLiteral("/version"), Method::Get,
                [this](const QHttpServerRequest& r) { return version(r); });
    http_.route(QStringLiteral("/"), Method::Get,
                [this](const QHttpServerRequest& r) { return home(r); });
}

quint16 ScoreServer::listen(const QHostAddress& address, quint16 port) {
    auto* tcp = new LimitedTcpServer(settings_.idleTimeoutMs, this);
    if (!tcp->listen(address, port)) {
        delete tcp;
        return 0;
    }
    http_.bind(tcp);
    return tcp->serverPort();
}

bool ScoreServer::allowSubmission(const QHostAddress& from) {
    if (settings_.submissionsPerMinute <= 0) {
        return true;
    }
    const qint64 now = clock_.elapsed();
    if (recent_.size() > kMaxTrackedClients) {
        recent_.removeIf([now](const auto& it) { return now - it.value().startMs >= kRateWindowMs; });
    }
    Window& w = recent_[from.toString()];
    if (w.count == 0 || now - w.startMs >= kRateWindowMs) {
        w = Window{now, 0};
    }
    return ++w.count <= settings_.submissionsPerMinute;
}

QHttpServerResponse ScoreServer::submit(const QHttpServerRequest& request) {
    if (!allowSubmission(request.remoteAddress())) {
        return plain("#too many submissions, try again in a minute");
    }
    const SubmissionResult result = readSubmission(request.body(), settings_.limits);
    if (!result.submission) {
        return plain("#" + result.error.toUtf8());
    }
    const QString id = store_.add(*result.submission);
    if (id.isEmpty()) {
        qWarning("glouto-server: cannot store a sheet: %s", qPrintable(store_.lastError()));
        return plain("#server error", QHttpServerResponse::StatusCode::InternalServerError);
    }
    return plain(id.toLatin1());
}

QHttpServerResponse ScoreServer::sheet(const QHttpServerRequest& request) {
    const PageLanguage language = languageOf(request);
    const QString id = request.query().queryItemValue(QStringLiteral("ns"));
    static const QRegularExpression idPattern(QStringLiteral("^[A-Za-z0-9]{15}$"));
    std::optional<StoredSheet> found;
    if (idPattern.match(id).hasMatch()) {
        found = store_.sheet(id);
    }
    if (!found) {
        return html(notFoundPage(language), QHttpServerResponse::StatusCode::NotFound);
    }
    return html(sheetPage(*found, store_.best(found->mode, kBestShown), language));
}

QHttpServerResponse ScoreServer::home(const QHttpServerRequest& request) {
    QList<QList<StoredEntry>> best;
    for (int mode = 0; mode < 3; ++mode) {
        best << store_.best(mode, kBestShown);
    }
    return html(homePage(best, languageOf(request)));
}

QHttpServerResponse ScoreServer::version(const QHttpServerRequest& request) {
    QString page = settings_.downloadUrl;
    if (page.isEmpty()) {
        // The home page under the name the client used, when that name is a
        // plain host (and port); the address it reached otherwise.
        static const QRegularExpression hostPattern(
            QStringLiteral(R"(^[A-Za-z0-9.-]+(:[0-9]{1,5})?$|^\[[0-9A-Fa-f:.]+\](:[0-9]{1,5})?$)"));
        const QString host = QString::fromLatin1(request.value(QByteArrayLiteral("Host")));
        page = QStringLiteral("http://") +
               (hostPattern.match(host).hasMatch() ? host : request.url().authority()) +
               QLatin1Char('/');
    }
    return plain(settings_.latestVersion.toUtf8() + '\n' + page.toUtf8() + '\n');
}
