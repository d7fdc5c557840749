#pragma once
// The HTTP side of the game server (Qt HTTP Server):
//   POST /synchro.php          a score submission; answers the new sheet's
//                              15-character identifier, or "#" and a reason
//   GET  /saveScores.php?ns=ID the sheet as a page, beside the mode's best
//   GET  /                     the best scores of each mode
//   GET  /version              the current version and the download page,
//                              one per line
//
// Accepted submissions wait for the end of the current round of the event
// loop and are then stored together in one transaction (group commit); each
// client gets its identifier only after that commit. While submissions
// wait, no connection object is destroyed, so every answer has its socket.
//
// Everything runs on the thread of the event loop. Each connection reads at
// most kMaxRequestBytes ahead and is closed when it has had no answer for
// idleTimeoutMs, so a client cannot make the server hold large or endless
// requests.
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QString>
#include <vector>

#include "score_store.h"
#include "submission.h"

struct ServerSettings {
    SubmissionLimits limits;
    // Submissions accepted from one address per minute; further ones are
    // answered "#" until the minute is over. 0: no limit.
    int submissionsPerMinute = 20;
    int idleTimeoutMs = 15000;
    QString latestVersion;
    // Empty: the server's own home page, as the client reached it.
    QString downloadUrl;
};

class ScoreServer : public QObject {
    Q_OBJECT

public:
    ScoreServer(ScoreStore& store, ServerSettings settings, QObject* parent = nullptr);

    // The port listened on (the chosen one when `port` is 0), 0 on failure.
    quint16 listen(const QHostAddress& address, quint16 port);

    static constexpr qint64 kMaxRequestBytes = 64 * 1024;

private:
    void submit(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void storePending();
    QHttpServerResponse sheet(const QHttpServerRequest& request);
    QHttpServerResponse home(const QHttpServerRequest& request);
    QHttpServerResponse version(const QHttpServerRequest& request);
    bool allowSubmission(const QHostAddress& from);

    struct Window {
        qint64 startMs = 0;
        int count = 0;
    };

    ScoreStore& store_;
    ServerSettings settings_;
    struct Pending {
        Submission submission;
        QHttpServerResponder responder;
    };
    static constexpr size_t kMaxGroup = 256;

    QHttpServer http_;
    std::vector<Pending> pending_;
    QHash<QString, Window> recent_;
    QElapsedTimer clock_;
};
