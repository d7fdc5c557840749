#pragma once
// Reading a score submission as the game sends it.
//
// The request body is "synGame=" followed by the payload, encoded with the
// score file's key, 9-bit packed and then escaped: a space, '*', '#', '%',
// '<', '>' and every byte of 128 or more come as "%XX"; every other byte,
// control bytes and '&', '+', '=' included, comes raw. The body is therefore
// not form-decoded: only "%XX" is undone.
//
// The payload, lines separated by LF:
//   banner            score_banner() of the game
//   mode              "0", "1" or "2"
//   installation      an opaque identifier of the sending installation
//   1 to 10 entries   name TAB score TAB ddmmyyyy
//   "#END"            the last line, with no LF after it
// Names are Latin-1 bytes, as typed in the game.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

struct SubmittedEntry {
    QString name;  // decoded from Latin-1, blanks at its ends dropped
    qint64 score = 0;
    QDate date;
};

struct Submission {
    int mode = 0;
    QString installation;
    QList<SubmittedEntry> entries;  // in place order
};

struct SubmissionLimits {
    qsizetype maxBodyBytes = 4096;
    int maxEntries = 10;
    qsizetype maxNameBytes = 40;
    qint64 maxScore = 9999999;  // what the game's seven-digit counter shows
    QDate firstDate = QDate(2005, 1, 1);
    QDate lastDate;  // today (plus one day for time zones) when null
};

// Either a submission or the reason it was refused.
struct SubmissionResult {
    std::optional<Submission> submission;
    QString error;
};

// "%XX" (either case of hexadecimal digit) becomes its byte; a '%' not
// followed by two hexadecimal digits is an error (empty optional).
std::optional<QByteArray> unescapeBody(const QByteArray& escaped);

// The whole check, from the raw body to the entries.
SubmissionResult readSubmission(const QByteArray& body, const SubmissionLimits& limits = {});
