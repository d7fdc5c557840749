// Decoding and checking one score submission with the game's own store code.
#include "submission.h"

#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/file_keys.h"
#include "store/scores.h"

#include <algorithm>

namespace {

constexpr char kPrefix[] = "synGame=";
constexpr char kEnd[] = "#END";
constexpr qsizetype kMaxInstallation = 64;

SubmissionResult refuse(const char* reason) {
    return SubmissionResult{std::nullopt, QString::fromLatin1(reason)};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool allDigits(const QByteArray& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool validInstallation(const QByteArray& id) {
    return !id.isEmpty() && id.size() <= kMaxInstallation &&
           std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      c == '-' || c == '_' || c == '.';
           });
}

// One "name TAB score TAB ddmmyyyy" line; an error text when it is not one.
const char* readEntry(const QByteArray& line, const SubmissionLimits& limits, SubmittedEntry& out) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 3) {
        return "an entry is not name, score and date";
    }
    const QByteArray name = clean_line(fields[0]);
    if (name.isEmpty()) {
        return "an entry has no name";
    }
    if (name.size() > limits.maxNameBytes) {
        return "a name is too long";
    }
    const QByteArray score = clean_line(fields[1]);
    if (!allDigits(score) || score.size() > 10 || (score.size() > 1 && score[0] == '0')) {
        return "a score is not a number";
    }
    const qint64 value = score.toLongLong();
    if (value > limits.maxScore) {
        return "a score is out of range";
    }
    const QByteArray day = clean_line(fields[2]);
    const QDate date = allDigits(day) && day.size() == 8
                           ? QDate::fromString(QString::fromLatin1(day), QStringLiteral("ddMMyyyy"))
                           : QDate();
    const QDate last =
        limits.lastDate.isValid() ? limits.lastDate : QDate::currentDate().addDays(1);
    if (!date.isValid() || date < limits.firstDate || date > last) {
        return "a date is not a real date";
    }
    out.name = QString::fromLatin1(name);
    out.score = value;
    out.date = date;
    return nullptr;
}

}  // namespace

std::optional<QByteArray> unescapeBody(const QByteArray& escaped) {
    QByteArray bytes;
    bytes.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            bytes += escaped[i];
            continue;
        }
        if (i + 2 >= escaped.size()) {
            return std::nullopt;
        }
        const int high = hexValue(escaped[i + 1]);
        const int low = hexValue(escaped[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

SubmissionResult readSubmission(const QByteArray& body, const SubmissionLimits& limits) {
    if (body.size() > limits.maxBodyBytes) {
        return refuse("too large");
    }
    if (!body.startsWith(kPrefix)) {
        return refuse("no synGame field");
    }
    const std::optional<QByteArray> packed = unescapeBody(body.mid(sizeof(kPrefix) - 1));
    if (!packed || packed->isEmpty()) {
        return refuse("bad escaping");
    }
    const QByteArray payload = encoding(FILE_KEY_SCORES).decode(unpack_bits(*packed));

    const QList<QByteArray> lines = payload.split('\n');
    // banner, mode, installation, at least one entry, "#END"
    if (lines.size() < 5 || lines.first() != score_banner()) {
        return refuse("not a Glouto 2005 score table");
    }
    if (lines.last() != kEnd) {
        return refuse("the table does not end with #END");
    }
    Submission s;
    const QByteArray& mode = lines[1];
    if (mode.size() != 1 || mode[0] < '0' || mode[0] > '2') {
        return refuse("unknown mode");
    }
    s.mode = mode[0] - '0';
    if (!validInstallation(lines[2])) {
        return refuse("bad installation identifier");
    }
    s.installation = QString::fromLatin1(lines[2]);
    const qsizetype entryCount = lines.size() - 4;
    if (entryCount > limits.maxEntries) {
        return refuse("too many entries");
    }
    for (qsizetype i = 3; i < lines.size() - 1; ++i) {
        SubmittedEntry entry;
        if (const char* error = readEntry(lines[i], limits, entry)) {
            return refuse(error);
        }
        s.entries << entry;
    }
    return SubmissionResult{std::move(s), QString()};
}
