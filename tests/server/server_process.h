#pragma once
// The real glouto-server, started on 127.0.0.1 and a free port chosen by the
// system, with an SQLite file in a temporary folder (or the PostgreSQL
// database named by GLOUTO_TEST_POSTGRES, or the database the test names),
// and stopped with SIGTERM.
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class ServerProcess {
public:
    ServerProcess() { manager.setProxy(QNetworkProxy::NoProxy); }
    ~ServerProcess() { stop(); }

    // Starts with `database` (a file or postgresql:// URL; the temporary
    // file when empty) and the extra arguments; false when it did not come up.
    bool start(const QStringList& extra = {}, const QString& database = {}) {
        QStringList args{QStringLiteral("--port"), QStringLiteral("0")};
        database_ = database.isEmpty() ? defaultDatabase() : database;
        if (database_.startsWith(QLatin1String("postgresql://"))) {
            args << QStringLiteral("--postgres") << database_;
        } else {
            args << QStringLiteral("--database") << database_;
        }
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(GLOUTO_SERVER_EXE), args + extra);
        static const QRegularExpression listening(QStringLiteral("listening on (http://\\S+/)"));
        QByteArray out;
        while (process.waitForReadyRead(10000)) {
            out += process.readAllStandardOutput();
            const auto m = listening.match(QString::fromLatin1(out));
            if (m.hasMatch()) {
                base = QUrl(m.captured(1));
                banner = QString::fromLatin1(out);
                return true;
            }
        }
        qWarning("server did not start: %s %s", out.constData(),
                 process.readAllStandardError().constData());
        return false;
    }

    // SIGTERM, then the exit code (-1 if it had to be killed).
    int stop() {
        if (process.state() == QProcess::NotRunning) {
            return process.exitCode();
        }
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The SQLite file or PostgreSQL URL of the last start.
    QString database() const { return database_; }
    static bool onPostgres() { return !qEnvironmentVariableIsEmpty("GLOUTO_TEST_POSTGRES"); }
    QString host() const { return base.authority(); }

    struct Answer {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        QByteArray contentType;
    };

    Answer post(const QByteArray& body, const QString& path = QStringLiteral("/synchro.php")) {
        QNetworkRequest r(base.resolved(QUrl(path)));
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return wait(manager.post(r, body));
    }
    Answer get(const QString& pathAndQuery, const QByteArray& acceptLanguage = {}) {
        QNetworkRequest r(base.resolved(QUrl(pathAndQuery)));
        if (!acceptLanguage.isEmpty()) {
            r.setRawHeader("Accept-Language", acceptLanguage);
        }
        return wait(manager.get(r));
    }

    QProcess process;
    QUrl base;
    QString banner;  // what the server printed when it came up

private:
    Answer wait(QNetworkReply* reply) {
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished()) {
            done.wait(20000);
        }
        Answer a;
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.error = reply->error();
        a.body = reply->readAll();
        a.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        reply->deleteLater();
        return a;
    }

    QString defaultDatabase() const {
        return onPostgres() ? qEnvironmentVariable("GLOUTO_TEST_POSTGRES")
                            : dir.filePath(QStringLiteral("scores.db"));
    }

    QTemporaryDir dir;
    QString database_;
    QNetworkAccessManager manager;
};
