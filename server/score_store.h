#pragma once
// Where the server keeps the score sheets: an SQLite file (the default) or a
// PostgreSQL database, through Qt SQL.
//
// Three tables: `sheets` (one row per accepted submission: its 15-character
// identifier, mode, installation, time received), `entries` (its 1 to 10
// lines: place, name, score, date) and `best` (every entry once per
// installation, however often it was sent, indexed by mode and score: the
// best scores of a mode). A sheet and its entries go in one transaction;
// add() returns only after the commit, so an identifier handed to a client
// names a sheet that is on disk. Every statement binds its values.
// addAll() stores several sheets in one transaction (the server's group
// commit): all of them or none.
//
// One ScoreStore owns one connection and is used from one thread.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <optional>

#include "submission.h"

struct StoredEntry {
    int place = 0;
    QString name;
    qint64 score = 0;
    QDate date;
};

struct StoredSheet {
    QString id;
    int mode = 0;
    QDateTime received;
    QList<StoredEntry> entries;
};

class ScoreStore {
public:
    // target: an SQLite file path, or a "postgresql://user:password@host:port/db"
    // URL. The connection name must be unique in the process.
    ScoreStore(const QString& connectionName, const QString& target);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // Opens the database and creates the tables when missing.
    bool open();
    QString lastError() const { return error_; }
    bool isPostgres() const { return postgres_; }

    // Stores the sheet; its new identifier, or an empty text on failure.
    QString add(const Submission& submission);
    // Stores the sheets in one transaction; their identifiers in order, or
    // an empty list when nothing was stored.
    QStringList addAll(const QList<Submission>& submissions);
    std::optional<StoredSheet> sheet(const QString& id);
    // The best `limit` entries of a mode over all sheets, an entry sent
    // again in a later sheet of the same installation counted once.
    QList<StoredEntry> best(int mode, int limit);
    qint64 sheetCount();

    static constexpr int kIdLength = 15;

private:
    bool exec(const QString& sql);
    QString newId() const;
    bool insert(const QString& id, const QString& received, const Submission& submission);

    // Prepared once, on the first sheet stored.
    std::optional<QSqlQuery> insertSheet_;
    std::optional<QSqlQuery> insertEntry_;
    std::optional<QSqlQuery> insertBest_;
    QString connection_;
    QString target_;
    bool postgres_ = false;
    QString error_;
};
