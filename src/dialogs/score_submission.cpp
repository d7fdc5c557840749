/*
 * Gathers the host and the built-in table's taken places for one mode, posts them, waits behind a
 * progress dialog and reads the server's answer. submit_scores runs in a fixed order: host check,
 * score read, body build, post, wait, reply parse, then the sheet opens; each early return stops
 * every later step. wait_for_answer shares its time-out flag with the timer's lambda by reference,
 * so its outcome can tell a time-out abort from the player's cancel.
 */
#include "dialogs/score_submission.h"

#include <QNetworkReply>
#include <QProgressDialog>
#include <QTimer>

#include "platform/score_client.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/scores.h"
#include "store/text_numbers.h"

namespace {

enum class Outcome { Answered, Failed, Cancelled };

// Runs the request behind a modal progress dialog until the answer, the
// time-out or the player's cancel.
Outcome wait_for_answer(QWidget* parent, ScoreClient& client, QNetworkReply* reply,
                        const QString& label, const QString& cancel_text, const QString& title) {
    // A range of 0 to 0 makes a busy indicator with no progress value; minimum duration 0 shows it
    // at once, and with no auto close or reset it stays up until done() is called.
    QProgressDialog progress(label, cancel_text, 0, 0, parent);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    bool timed_out = false;
    QTimer limit;
    limit.setSingleShot(true);
    // Aborting makes the reply finish, so the finished connection below still closes the dialog;
    // timed_out is what tells that abort apart from a real answer.
    QObject::connect(&limit, &QTimer::timeout, &progress, [&] {
        timed_out = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &progress,
                     [&progress] { progress.done(QDialog::Accepted); });
    limit.start(client.timeoutMs);
    // A reply already finished would never signal again and exec() would wait forever, so it is
    // skipped.
    if (!reply->isFinished()) {
        progress.exec();
    }
    limit.stop();
    // Still unfinished after exec() means the dialog closed without the answer, by the player's
    // Cancel, so the request is dropped.
    if (!reply->isFinished()) {
        reply->abort();
        return Outcome::Cancelled;
    }
    return timed_out ? Outcome::Failed : Outcome::Answered;
}

}  // namespace

void submit_scores(QWidget* parent, ScoreClient& client, const QString& app_dir, int mode,
                   const QStringList& texts) {
    const auto message = [&](int n) {
        toolkit::show_message(parent, texts.value(n), texts.value(29),
                              toolkit::MessageStyle::Information);
    };

    DataStore server_file(FILE_KEY_SERVER);
    server_file.path = player_files::path(app_dir, QStringLiteral("synGame"));
    const QString host =
        QString::fromLatin1(read_data_file(server_file, 0, QString(), QString(), false, true))
            .trimmed();
    const QUrl submit_url = ScoreClient::serverUrl(host, QStringLiteral("/synchro.php"));
    // A host that yields no valid URL gets the same message as no server at all.
    if (host.isEmpty() || !submit_url.isValid()) {
        message(105);
        return;
    }

    DataStore score_file(FILE_KEY_SCORES);
    score_file.path = player_files::path(app_dir, QStringLiteral("inf003"));
    const QByteArray block = read_data_file(score_file, 0, QString(), QString(), true, true);
    int count = 0;
    const QByteArray entries = entries_to_send(block, mode, count);
    if (count == 0) {
        message(107);
        return;
    }
    const QByteArray body =
        score_submission_body(score_payload(mode, installation_id(app_dir), entries));

    QNetworkReply* reply = client.post(submit_url, body);
    if (reply == nullptr) {
        message(106);
        return;
    }
    const Outcome outcome =
        wait_for_answer(parent, client, reply, texts.value(TEXT_SENDING_SCORES).arg(host),
                        texts.value(36), texts.value(29));
    // The result is read before deleteLater, and even on a cancel, so the reply is scheduled for
    // deletion on every path.
    const ScoreClient::Result answer = ScoreClient::result(reply);
    reply->deleteLater();
    if (outcome == Outcome::Cancelled) {
        return;
    }
    if (outcome == Outcome::Failed || !answer.ok) {
        message(106);
        return;
    }
    const SubmissionReply reading = parse_submission_reply(answer.body);
    if (reading.kind == SubmissionReply::Kind::Empty) {
        message(106);
        return;
    }
    if (reading.kind == SubmissionReply::Kind::Refused) {
        message(108);
        return;
    }

    // The score sheet is the server's own page: its links and pictures work
    // and it stays as long as the browser keeps it. Opening it is the
    // desktop's business; a failure there is not reported.
    QUrl sheet = ScoreClient::serverUrl(host, QStringLiteral("/saveScores.php"));
    sheet.setQuery(QStringLiteral("ns=") + QString::fromLatin1(QUrl::toPercentEncoding(
                                               QString::fromLatin1(reading.identifier))),
                   QUrl::StrictMode);
    if (client.urlOpener) {
        client.urlOpener(sheet);
    }
}
