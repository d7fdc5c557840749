// Routes of the game server and the limits on its connections.
#include "score_server.h"

#include <QEvent>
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
// never complete) that is closed when no answer has gone out for a while,
// and whose destruction waits while `hold` says so.
class LimitedSocket : public QTcpSocket {
public:
    LimitedSocket(int idleTimeoutMs, std::function<bool()> hold, QObject* parent)
        : QTcpSocket(parent), hold_(std::move(hold)) {
        setReadBufferSize(ScoreServer::kMaxRequestBytes);
        idle_.setSingleShot(true);
        idle_.setInterval(idleTimeoutMs);
        connect(&idle_, &QTimer::timeout, this, &QAbstractSocket::abort);
        connect(this, &QIODevice::bytesWritten, &idle_, qOverload<>(&QTimer::start));
        connect(this, &QAbstractSocket::disconnected, &idle_, &QTimer::stop);
        idle_.start();
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::DeferredDelete && hold_()) {
            QTimer::singleShot(0, this, &QObject::deleteLater);
            return true;
        }
        return QTcpSocket::event(e);
    }

private:
    QTimer idle_;
    std::function<bool()> hold_;
};

class LimitedTcpServer : public QTcpServer {
public:
    LimitedTcpServer(int idleTimeoutMs, std::function<bool()> hold, QObject* parent)
        : QTcpServer(parent), idleTimeoutMs_(idleTimeoutMs), hold_(std::move(hold)) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new LimitedSocket(idleTimeoutMs_, hold_, this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        addPendingConnection(socket);
    }

private:
    int idleTimeoutMs_;
    std::function<bool()> hold_;
};

QHttpServerResponse plain(const QByteArray& text, QHttpServerResponse::StatusCode status =
                                                      QHttpServerResponse::StatusCode::Ok) {
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), text, status);
}

QHttpServerResponse html(const QByteArray& page, QHttpServerResponse::StatusCode status =
                                                     QHttpServerResponse::StatusCode::Ok) {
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
                [this](const QHttpServerRequest& r, QHttpServerResponder&& responder) {
                    submit(r, std::move(responder));
                });
    http_.route(QStringLiteral("/saveScores.php"), Method::Get,
                [this](const QHttpServerRequest& r) { return sheet(r); });
    http_.route(QStringLiteral("/version"), Method::Get,
                [this](const QHttpServerRequest& r) { return version(r); });
    http_.route(QStringLiteral("/"), Method::Get,
                [this](const QHttpServerRequest& r) { return home(r); });
}

quint16 ScoreServer::listen(const QHostAddress& address, quint16 port) {
    auto* tcp = new LimitedTcpServer(
        settings_.idleTimeoutMs, [this] { return !pending_.empty(); }, this);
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
        recent_.removeIf(
            [now](const auto& it) { return now - it.value().startMs >= kRateWindowMs; });
    }
    Window& w = recent_[from.toString()];
    if (w.count == 0 || now - w.startMs >= kRateWindowMs) {
        w = Window{now, 0};
    }
    return ++w.count <= settings_.submissionsPerMinute;
}

void ScoreServer::submit(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    if (!allowSubmission(request.remoteAddress())) {
        plain("#too many submissions, try again in a minute").write(std::move(responder));
        return;
    }
    SubmissionResult result = readSubmission(request.body(), settings_.limits);
    if (!result.submission) {
        plain("#" + result.error.toUtf8()).write(std::move(responder));
        return;
    }
    if (pending_.empty()) {
        QTimer::singleShot(0, this, &ScoreServer::storePending);
    }
    pending_.push_back(Pending{std::move(*result.submission), std::move(responder)});
    if (pending_.size() >= kMaxGroup) {
        storePending();
    }
}

void ScoreServer::storePending() {
    if (pending_.empty()) {
        return;
    }
    QList<Submission> group;
    group.reserve(qsizetype(pending_.size()));
    for (const Pending& p : pending_) {
        group << p.submission;
    }
    const QStringList ids = store_.addAll(group);
    if (ids.isEmpty()) {
        qWarning("glouto-server: cannot store %d sheets: %s", int(group.size()),
                 qPrintable(store_.lastError()));
    }
    std::vector<Pending> answered;
    answered.swap(pending_);
    for (size_t i = 0; i < answered.size(); ++i) {
        if (ids.isEmpty()) {
            plain("#server error", QHttpServerResponse::StatusCode::InternalServerError)
                .write(std::move(answered[i].responder));
        } else {
            plain(ids[qsizetype(i)].toLatin1()).write(std::move(answered[i].responder));
        }
    }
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
