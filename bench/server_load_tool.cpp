// Helper of bench/server_load.sh.
//   server_load_tool body              a submission body as the game sends it
//   server_load_tool check DB FILE...  reads the answers wrk kept ("status
//                                      body" per line) and checks that every
//                                      identifier answered is a sheet in DB
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

#include "score_store.h"
#include "store/scores.h"

namespace {

int body() {
    QByteArray entries;
    for (int place = 1; place <= 10; ++place) {
        entries += entry_line("Jou\xE9ur <" + QByteArray::number(place) + "> & co",
                              QByteArray::number(100000 - place * 1000), QDate(2024, 6, place)) +
                   '\n';
    }
    const QByteArray b = score_submission_body(score_payload(1, "load0123456789ab", entries));
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    return 0;
}

int check(const QString& database, const QStringList& files) {
    static const QRegularExpression answered(QStringLiteral("^200 ([A-Za-z0-9]{15})$"));
    ScoreStore store(QStringLiteral("check"), database);
    if (!store.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(database),
                     qPrintable(store.lastError()));
        return 2;
    }
    qint64 ids = 0, other = 0, missing = 0;
    for (const QString& name : files) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
            return 2;
        }
        while (!f.atEnd()) {
            const QString line = QString::fromLatin1(f.readLine()).trimmed();
            const auto m = answered.match(line);
            if (!m.hasMatch()) {
                ++other;
                continue;
            }
            ++ids;
            if (!store.sheet(m.captured(1))) {
                ++missing;
            }
        }
    }
    std::printf(
        "answered with an identifier: %lld, other answers: %lld, missing after "
        "restart: %lld, sheets in the database: %lld\n",
        static_cast<long long>(ids), static_cast<long long>(other), static_cast<long long>(missing),
        static_cast<long long>(store.sheetCount()));
    return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QLatin1String("body")) {
        return body();
    }
    if (args.size() >= 4 && args[1] == QLatin1String("check")) {
        return check(args[2], args.mid(3));
    }
    std::fprintf(stderr, "usage: server_load_tool body | check DATABASE ANSWERS...\n");
    return 2;
}
