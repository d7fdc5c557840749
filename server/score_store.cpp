// The score sheets in SQLite or PostgreSQL, with bound parameters only.
#include "score_store.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QStringList kSchema = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS sheets ("
                   " id VARCHAR(15) PRIMARY KEY,"
                   " mode INTEGER NOT NULL,"
                   " installation VARCHAR(64) NOT NULL,"
                   " received VARCHAR(32) NOT NULL)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS entries ("
                   " sheet VARCHAR(15) NOT NULL REFERENCES sheets(id),"
                   " place INTEGER NOT NULL,"
                   " mode INTEGER NOT NULL,"
                   " name VARCHAR(64) NOT NULL,"
                   " score BIGINT NOT NULL,"
                   " day VARCHAR(10) NOT NULL,"
                   " installation VARCHAR(64) NOT NULL,"
                   " PRIMARY KEY (sheet, place))"),
    // Each entry once per installation, however often its table is sent
    // again: where the best scores of a mode come from.
    QStringLiteral("CREATE TABLE IF NOT EXISTS best ("
                   " mode INTEGER NOT NULL,"
                   " installation VARCHAR(64) NOT NULL,"
                   " name VARCHAR(64) NOT NULL,"
                   " score BIGINT NOT NULL,"
                   " day VARCHAR(10) NOT NULL,"
                   " UNIQUE (mode, installation, name, score, day))"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS best_by_score ON best (mode, score)"),
};

constexpr char kIdAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

ScoreStore::ScoreStore(const QString& connectionName, const QString& target)
    : connection_(connectionName), target_(target) {
    postgres_ = target.startsWith(QLatin1String("postgresql://")) ||
                target.startsWith(QLatin1String("postgres://"));
}

ScoreStore::~ScoreStore() {
    insertSheet_.reset();
    insertEntry_.reset();
    insertBest_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isValid()) {
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool ScoreStore::open() {
    QSqlDatabase db;
    if (postgres_) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        const QUrl url(target_);
        db.setHostName(url.host());
        if (url.port() > 0) {
            db.setPort(url.port());
        }
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setDatabaseName(url.path().mid(1));
        QStringList options;
        const QUrlQuery query(url);
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
            options << key + QLatin1Char('=') + value;
        }
        db.setConnectOptions(options.join(QLatin1Char(';')));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(target_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    }
    if (!db.isValid() || !db.open()) {
        error_ = db.lastError().text();
        return false;
    }
    if (!postgres_) {
        // WAL: readers never wait for the writer. NORMAL: a commit reaches the
        // operating system before add() returns, so it outlives the process;
        // only a power cut can lose the last commits before a checkpoint.
        QSqlQuery mode(db);
        if (!mode.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !mode.next() ||
            mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            error_ = QStringLiteral("cannot switch the database to WAL mode");
            return false;
        }
        if (!exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
            !exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
            return false;
        }
    }
    for (const QString& sql : kSchema) {
        if (!exec(sql)) {
            return false;
        }
    }
    return true;
}

bool ScoreStore::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(sql)) {
        error_ = q.lastError().text();
        return false;
    }
    return true;
}

QString ScoreStore::newId() const {
    QString id(kIdLength, QLatin1Char('A'));
    auto* random = QRandomGenerator::system();
    for (QChar& c : id) {
        c = QLatin1Char(kIdAlphabet[random->bounded(int(sizeof(kIdAlphabet) - 1))]);
    }
    return id;
}

QString ScoreStore::add(const Submission& submission) {
    return addAll({submission}).value(0);
}

bool ScoreStore::insert(const QString& id, const QString& received, const Submission& submission) {
    QSqlQuery& sheet = *insertSheet_;
    sheet.addBindValue(id);
    sheet.addBindValue(submission.mode);
    sheet.addBindValue(submission.installation);
    sheet.addBindValue(received);
    if (!sheet.exec()) {
        error_ = sheet.lastError().text();
        return false;
    }
    QSqlQuery& entry = *insertEntry_;
    for (qsizetype i = 0; i < submission.entries.size(); ++i) {
        const SubmittedEntry& e = submission.entries[i];
        entry.addBindValue(id);
        entry.addBindValue(int(i + 1));
        entry.addBindValue(submission.mode);
        entry.addBindValue(e.name);
        entry.addBindValue(e.score);
        entry.addBindValue(e.date.toString(Qt::ISODate));
        entry.addBindValue(submission.installation);
        if (!entry.exec()) {
            error_ = entry.lastError().text();
            return false;
        }
        QSqlQuery& best = *insertBest_;
        best.addBindValue(submission.mode);
        best.addBindValue(submission.installation);
        best.addBindValue(e.name);
        best.addBindValue(e.score);
        best.addBindValue(e.date.toString(Qt::ISODate));
        if (!best.exec()) {
            error_ = best.lastError().text();
            return false;
        }
    }
    return true;
}

QStringList ScoreStore::addAll(const QList<Submission>& submissions) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!insertSheet_) {
        insertSheet_.emplace(db);
        insertEntry_.emplace(db);
        insertBest_.emplace(db);
        if (!insertSheet_->prepare(QStringLiteral(
                "INSERT INTO sheets (id, mode, installation, received) VALUES (?, ?, ?, ?)")) ||
            !insertEntry_->prepare(QStringLiteral(
                "INSERT INTO entries (sheet, place, mode, name, score, day, installation)"
                " VALUES (?, ?, ?, ?, ?, ?, ?)")) ||
            !insertBest_->prepare(QStringLiteral(
                "INSERT INTO best (mode, installation, name, score, day) VALUES (?, ?, ?, ?, ?)"
                " ON CONFLICT DO NOTHING"))) {
            error_ = db.lastError().text();
            insertSheet_.reset();
            insertEntry_.reset();
            insertBest_.reset();
            return {};
        }
    }
    const QString received = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // A clash of two random 15-letter identifiers is next to impossible; the
    // primary key refuses it and the whole group is tried once more.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!db.transaction()) {
            error_ = db.lastError().text();
            return {};
        }
        QStringList ids;
        bool ok = true;
        for (const Submission& s : submissions) {
            ids << newId();
            ok = insert(ids.last(), received, s);
            if (!ok) {
                break;
            }
        }
        if (ok && db.commit()) {
            return ids;
        }
        if (ok) {
            error_ = db.lastError().text();
        }
        db.rollback();
    }
    return {};
}

std::optional<StoredSheet> ScoreStore::sheet(const QString& id) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT mode, received FROM sheets WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        error_ = q.lastError().text();
        return std::nullopt;
    }
    StoredSheet s;
    s.id = id;
    s.mode = q.value(0).toInt();
    s.received = QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs);
    QSqlQuery e(db);
    e.prepare(QStringLiteral(
        "SELECT place, name, score, day FROM entries WHERE sheet = ? ORDER BY place"));
    e.addBindValue(id);
    if (!e.exec()) {
        error_ = e.lastError().text();
        return std::nullopt;
    }
    while (e.next()) {
        s.entries << StoredEntry{e.value(0).toInt(), e.value(1).toString(), e.value(2).toLongLong(),
                                 QDate::fromString(e.value(3).toString(), Qt::ISODate)};
    }
    return s;
}

QList<StoredEntry> ScoreStore::best(int mode, int limit) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(
        QStringLiteral("SELECT name, score, day FROM best WHERE mode = ?"
                       " ORDER BY score DESC, day ASC, name ASC LIMIT ?"));
    q.addBindValue(mode);
    q.addBindValue(limit);
    QList<StoredEntry> list;
    if (!q.exec()) {
        error_ = q.lastError().text();
        return list;
    }
    while (q.next()) {
        list << StoredEntry{int(list.size() + 1), q.value(0).toString(), q.value(1).toLongLong(),
                            QDate::fromString(q.value(2).toString(), Qt::ISODate)};
    }
    return list;
}

qint64 ScoreStore::sheetCount() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sheets")) || !q.next()) {
        error_ = q.lastError().text();
        return -1;
    }
    return q.value(0).toLongLong();
}
