// glouto-server: the score server of Glouto 2005.
//   glouto-server [--port 8080] [--database FILE | --postgres URL] [--bind 127.0.0.1]
// Prints the address it listens on, then serves until SIGINT or SIGTERM.
#include <sys/socket.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "score_server.h"
#include "score_store.h"

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// SIGINT and SIGTERM end the event loop, so the database closes cleanly.
bool quitOnSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 &&
           ::sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glouto-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLOUTO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Glouto 2005 score server."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (0: any free port)."),
                                  QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption bind(QStringLiteral("bind"), QStringLiteral("Address to listen on."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("SQLite file of the scores."),
                                      QStringLiteral("file"), QStringLiteral("glouto-scores.db"));
    const QCommandLineOption postgres(
        QStringLiteral("postgres"),
        QStringLiteral("PostgreSQL database instead: postgresql://user:password@host:port/db"),
        QStringLiteral("url"));
    const QCommandLineOption perMinute(
        QStringLiteral("max-per-minute"),
        QStringLiteral("Submissions accepted from one address per minute (0: no limit)."),
        QStringLiteral("count"), QStringLiteral("20"));
    const QCommandLineOption latest(QStringLiteral("latest-version"),
                                    QStringLiteral("Version announced by /version."),
                                    QStringLiteral("version"), QStringLiteral(GLOUTO_VERSION));
    const QCommandLineOption download(
        QStringLiteral("download-url"),
        QStringLiteral("Download page announced by /version (default: this server's home page)."),
        QStringLiteral("url"));
    const QCommandLineOption idle(QStringLiteral("idle-timeout"),
                                  QStringLiteral("Milliseconds a connection may wait unanswered."),
                                  QStringLiteral("ms"), QStringLiteral("15000"));
    parser.addOptions({port, bind, database, postgres, perMinute, latest, download, idle});
    parser.process(app);

    bool ok = true;
    const uint portNumber = parser.value(port).toUInt(&ok);
    const QHostAddress address(parser.value(bind));
    if (!ok || portNumber > 65535 || address.isNull()) {
        std::fprintf(stderr, "glouto-server: bad --port or --bind\n");
        return 2;
    }
    ServerSettings settings;
    settings.submissionsPerMinute = parser.value(perMinute).toInt();
    settings.idleTimeoutMs = std::max(100, parser.value(idle).toInt());
    settings.latestVersion = parser.value(latest);
    settings.downloadUrl = parser.value(download);

    ScoreStore store(QStringLiteral("scores"),
                     parser.isSet(postgres) ? parser.value(postgres) : parser.value(database));
    if (!store.open()) {
        std::fprintf(stderr, "glouto-server: cannot open the database: %s\n",
                     qPrintable(store.lastError()));
        return 1;
    }
    if (!quitOnSignals(app)) {
        std::fprintf(stderr, "glouto-server: cannot watch for signals\n");
        return 1;
    }
    ScoreServer server(store, settings);
    const quint16 listening = server.listen(address, quint16(portNumber));
    if (listening == 0) {
        std::fprintf(stderr, "glouto-server: cannot listen on %s port %u\n",
                     qPrintable(address.toString()), portNumber);
        return 1;
    }
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    std::printf("glouto-server: listening on http://%s:%u/ (%s)\n", qPrintable(host), listening,
                store.isPostgres() ? "PostgreSQL" : "SQLite");
    std::fflush(stdout);
    const int code = app.exec();
    std::printf("glouto-server: stopped\n");
    return code;
}
