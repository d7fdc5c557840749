// glouto-server, the real process on 127.0.0.1 (with SQLite, or with the
// PostgreSQL database of GLOUTO_TEST_POSTGRES): submissions made with the
// game's own encoding, what is accepted and stored, what is refused and not
// stored, the pages (escaping, languages, 404), the version answer, the
// per-address limit, oversized requests and a clean stop on SIGTERM.
#include <QtTest>

#include "pages.h"
#include "score_store.h"
#include "server_process.h"
#include "store/scores.h"
#include "submission.h"

namespace {

// Fixed 16-character installation used by every payload built here, so refused rows differ from
// good ones only in the field under test.
const QByteArray kInstallation = "0123456789abcdef";

// One entry line: name, score and ddMMyyyy date joined by tabs; entry("Ann", 100) gives
// "Ann\t100\t05032006".
QByteArray entry(const QByteArray& name, int score, const QByteArray& date = "05032006") {
    return name + '\t' + QByteArray::number(score) + '\t' + date;
}

// What the game sends for these entry lines.
QByteArray bodyFor(int mode, const QList<QByteArray>& entries) {
    // Each entry line ends with '\n'. The joined lines go to score_payload with the mode and
    // kInstallation, and score_submission_body turns the payload into the form body.
    QByteArray lines;
    for (const QByteArray& e : entries) {
        lines += e + '\n';
    }
    return score_submission_body(score_payload(mode, kInstallation, lines));
}

// Opens a separate ScoreStore connection, named "reader", on the same file or URL and counts the
// sheets. It returns −1 when the store cannot open, which the callers reject.
qint64 storedSheets(const QString& database) {
    ScoreStore reader(QStringLiteral("reader"), database);
    return reader.open() ? reader.sheetCount() : -1;
}

// A sheet identifier is exactly 15 ASCII letters or digits; refused answers start with '#', so
// they never match.
bool isIdentifier(const QByteArray& answer) {
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9]{15}$"));
    return id.match(QString::fromLatin1(answer)).hasMatch();
}

// The body of a page without its markup's tags is not needed: a page is
// safe when no name brought a tag or a control byte with it.
void checkNoControlBytes(const QByteArray& page) {
    // Every byte below 0x20 other than newline fails, tab included. Bytes from 0x80 upward, as in
    // UTF-8, pass because of the unsigned cast.
    for (const char c : page) {
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "control byte in a page");
    }
}

}  // namespace

class TestServer : public QObject {
    Q_OBJECT

private slots:
    // One server is shared by every TestServer slot and started with --max-per-minute 0; the limit
    // itself is tested on a separate process. The banner must name the backend chosen by
    // GLOUTO_TEST_POSTGRES.
    void initTestCase() {
        QVERIFY(server.start({QStringLiteral("--max-per-minute"), QStringLiteral("0")}));
        QVERIFY2(server.banner.contains(ServerProcess::onPostgres() ? QLatin1String("(PostgreSQL)")
                                                                    : QLatin1String("(SQLite)")),
                 qPrintable(server.banner));
    }
    // stop returns −1 when the process had to be killed or did not exit normally, so 0 means a
    // clean exit on SIGTERM.
    void cleanupTestCase() { QCOMPARE(server.stop(), 0); }

    // Names that a page must show as text, stored and shown on the sheet
    // and among the best scores.
    void sheetShowsEveryNameEscaped() {
        struct Case {
            QByteArray name;
            QString shown;  // as it must appear in the page's UTF-8
        };
        const QList<Case> cells = {
            {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
            {"O'Brien & \"Co\"", "O&#39;Brien &amp; &quot;Co&quot;"},
            {"Zo\xE9 M\xFCller \xA9", QString::fromUtf8("Zoé Müller ©")},
            {"a\x01"
             "b\x1B"
             "c\x1F"
             "d\x0D"
             "e",
             QString::fromUtf8("a\u2401b\u241Bc\u241Fd\u240De")},
            {"<img src=x onerror=alert(2)>", "&lt;img src=x onerror=alert(2)&gt;"},
        };
        QList<QByteArray> entries;
        int score = 9000;
        for (const Case& c : cells) {
            // Scores step down from 8900 to 8500, one per name, so the sheet lists them in the
            // order of cells.
            entries << entry(c.name, score -= 100);
        }
        const auto answer = server.post(bodyFor(1, entries));
        QCOMPARE(answer.status, 200);
        QVERIFY2(isIdentifier(answer.body), answer.body.constData());

        const auto page =
            server.get(QStringLiteral("/saveScores.php?ns=") + QString::fromLatin1(answer.body));
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        const QString html = QString::fromUtf8(page.body);
        // Text before id="best" is the sheet itself and text after it the best scores, so each
        // name must appear once on each side.
        const qsizetype best = html.indexOf(QLatin1String("id=\"best\""));
        QVERIFY(best > 0);
        for (const Case& c : cells) {
            const qsizetype onSheet = html.indexOf(c.shown);
            QVERIFY2(onSheet > 0 && onSheet < best, qPrintable(c.shown));
            QVERIFY2(html.indexOf(c.shown, best) > best, qPrintable(c.shown));
        }
        QVERIFY(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        QVERIFY(!html.contains(QLatin1String("<img"), Qt::CaseInsensitive));
        checkNoControlBytes(page.body);

        // The home page also lists names, and it must show the script name escaped as well.
        const auto home = server.get(QStringLiteral("/"));
        QCOMPARE(home.status, 200);
        QVERIFY(home.body.contains("&lt;script&gt;"));
        QVERIFY(!home.body.contains("<script"));
        checkNoControlBytes(home.body);
    }

    // '&', '+', '=' and control bytes travel raw in the body: the server
    // must not form-decode it.
    void rawBytesInTheBodyAreKept_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("&") << QByteArray("&");
        QTest::newRow("+") << QByteArray("+");
        QTest::newRow("=") << QByteArray("=");
        QTest::newRow("control byte") << QByteArray("\x01");
    }
    // It searches names of "R" plus five bytes in 32–255 until the escaped body contains the
    // wanted byte. body.mid(8) skips "synGame=", whose '=' must not count. The fixed seed 19 gives
    // the same name on every run.
    void rawBytesInTheBodyAreKept() {
        QFETCH(QByteArray, raw);
        auto hasRaw = [&](const QByteArray& data) {
            // For the control-byte row any byte below 0x20 counts, and the names never contain
            // one, so it can only come from the game's encoding.
            if (raw == "\x01") {
                return std::any_of(data.begin(), data.end(),
                                   [](char c) { return static_cast<uchar>(c) < 0x20; });
            }
            return data.contains(raw);
        };
        QByteArray found;
        QByteArray body;
        // Names of any bytes but the control ones, from a fixed seed.
        QRandomGenerator random(19);
        for (int i = 0; i < 50000 && found.isEmpty(); ++i) {
            QByteArray name = "R";
            for (int k = 0; k < 5; ++k) {
                name += char(random.bounded(32, 256));
            }
            body = bodyFor(0, {entry(name, 1234)});
            if (hasRaw(body.mid(8))) {
                found = name;
            }
        }
        QVERIFY2(!found.isEmpty(), "no name brings that byte into the body");
        const auto answer = server.post(body);
        QVERIFY2(isIdentifier(answer.body), answer.body.constData());
        const auto page =
            server.get(QStringLiteral("/saveScores.php?ns=") + QString::fromLatin1(answer.body));
        // The page must show the found name as clean_line and escapeHtml render it, which shows
        // the raw byte reached the server undecoded.
        QVERIFY(page.body.contains(::escapeHtml(QString::fromLatin1(clean_line(found))).toUtf8()));
    }

    // The best scores beside a sheet are those of its mode, from every sheet.
    void bestScoresOfTheSheetsMode() {
        // Sheets a and b are mode 2 and "other" is mode 0. The best list on b's page must merge a
        // and b by score (7000, 5000, 300) and leave out the mode-0 name.
        const auto a = server.post(bodyFor(2, {entry("Hard-Ann", 7000), entry("Hard-Bob", 300)}));
        const auto b = server.post(bodyFor(2, {entry("Hard-Cid", 5000)}));
        const auto other = server.post(bodyFor(0, {entry("Easy-Dan", 9999)}));
        QVERIFY(isIdentifier(a.body) && isIdentifier(b.body) && isIdentifier(other.body));
        const auto page =
            server.get(QStringLiteral("/saveScores.php?ns=") + QString::fromLatin1(b.body));
        const QByteArray best = page.body.mid(page.body.indexOf("id=\"best\""));
        QVERIFY(best.indexOf("Hard-Ann") >= 0);
        QVERIFY(best.indexOf("Hard-Ann") < best.indexOf("Hard-Cid"));
        QVERIFY(best.indexOf("Hard-Cid") < best.indexOf("Hard-Bob"));
        QVERIFY(!best.contains("Easy-Dan"));
        // The same table sent again is one entry among the best, not two.
        QVERIFY(isIdentifier(server.post(bodyFor(2, {entry("Hard-Cid", 5000)})).body));
        const auto again =
            server.get(QStringLiteral("/saveScores.php?ns=") + QString::fromLatin1(b.body));
        const QByteArray bestAgain = again.body.mid(again.body.indexOf("id=\"best\""));
        QCOMPARE(bestAgain.count("Hard-Cid"), 1);
    }

    void refusedSubmissionsStoreNothing_data() {
        QTest::addColumn<QByteArray>("body");
        const QByteArray good = entry("Ann", 100);
        auto payload = [](const QByteArray& text) { return score_submission_body(text); };
        // Banner, mode 1 and the installation, each followed by a newline; rows append entries and
        // an ending to it.
        const QByteArray head = score_banner() + "\n1\n" + kInstallation + '\n';
        QList<QByteArray> eleven;
        for (int i = 0; i < 11; ++i) {
            eleven << entry("P" + QByteArray::number(i), 100 - i);
        }
        QTest::newRow("empty body") << QByteArray();
        // mid(8) drops "synGame=", leaving the escaped value with no field name.
        QTest::newRow("no synGame field") << bodyFor(1, {good}).mid(8);
        QTest::newRow("form field of another name") << "other=" + bodyFor(1, {good}).mid(8);
        QTest::newRow("broken escape") << QByteArray("synGame=%4");
        QTest::newRow("not hexadecimal") << QByteArray("synGame=%G1abc");
        QTest::newRow("not packed scores") << QByteArray("synGame=hello");
        QTest::newRow("other banner")
            << payload("SOME GAME\n1\n" + kInstallation + '\n' + good + "\n#END");
        QTest::newRow("mode 3") << payload(score_banner() + "\n3\n" + kInstallation + '\n' + good +
                                           "\n#END");
        QTest::newRow("mode with a blank")
            << payload(score_banner() + "\n1 \n" + kInstallation + '\n' + good + "\n#END");
        QTest::newRow("no installation") << payload(score_banner() + "\n1\n\n" + good + "\n#END");
        QTest::newRow("installation with markup")
            << payload(score_banner() + "\n1\n<b>x</b>\n" + good + "\n#END");
        QTest::newRow("no entry") << payload(head + "#END");
        // Eleven entries are refused while ten pass in acceptedEdges.
        QTest::newRow("eleven entries") << bodyFor(1, eleven);
        QTest::newRow("no #END") << payload(head + good + '\n');
        QTest::newRow("LF after #END") << payload(head + good + "\n#END\n");
        QTest::newRow("empty line among entries") << payload(head + good + "\n\n#END");
        QTest::newRow("two fields") << bodyFor(1, {"Ann\t100"});
        QTest::newRow("four fields") << bodyFor(1, {"Ann\t100\t05032006\tx"});
        QTest::newRow("blank name") << bodyFor(1, {entry("  ", 100)});
        // A 41-byte name is refused; 40 bytes pass in acceptedEdges.
        QTest::newRow("name of 41 bytes") << bodyFor(1, {entry(QByteArray(41, 'n'), 100)});
        QTest::newRow("negative score") << bodyFor(1, {"Ann\t-5\t05032006"});
        QTest::newRow("score with leading zero") << bodyFor(1, {"Ann\t0100\t05032006"});
        // 10000000 is refused; 9999999 passes in acceptedEdges.
        QTest::newRow("score too high") << bodyFor(1, {entry("Ann", 10000000)});
        QTest::newRow("score not a number") << bodyFor(1, {"Ann\t1e3\t05032006"});
        QTest::newRow("31 February") << bodyFor(1, {entry("Ann", 100, "31022006")});
        QTest::newRow("month 13") << bodyFor(1, {entry("Ann", 100, "01132006")});
        // 31122004 is refused while 01012005 passes.
        QTest::newRow("before the game") << bodyFor(1, {entry("Ann", 100, "31122004")});
        QTest::newRow("in ten years") << bodyFor(1, {entry("Ann", 100,
                                                           QDate::currentDate()
                                                               .addYears(10)
                                                               .toString(QStringLiteral("ddMMyyyy"))
                                                               .toLatin1())});
        QTest::newRow("date of 7 digits") << bodyFor(1, {entry("Ann", 100, "5032006")});
        QTest::newRow("second entry bad") << bodyFor(1, {good, "Bob\tlots\t05032006"});
        // 5000 extra bytes push the body past 4 KB.
        QTest::newRow("body over 4 KB") << bodyFor(1, {good}) + QByteArray(5000, 'A');
    }
    // A refusal still answers HTTP 200, with '#' and at least one more byte, and the sheet count
    // must not change.
    void refusedSubmissionsStoreNothing() {
        QFETCH(QByteArray, body);
        const qint64 before = storedSheets(server.database());
        QVERIFY(before >= 0);
        const auto answer = server.post(body);
        QCOMPARE(answer.status, 200);
        QVERIFY2(answer.body.startsWith('#') && answer.body.size() > 1, answer.body.constData());
        QCOMPARE(storedSheets(server.database()), before);
    }

    // The edges that must still pass.
    void acceptedEdges_data() {
        QTest::addColumn<QByteArray>("body");
        QList<QByteArray> ten;
        for (int i = 0; i < 10; ++i) {
            ten << entry("P" + QByteArray::number(i), 100 - i);
        }
        // Each row must add exactly one sheet and answer with an identifier.
        QTest::newRow("ten entries") << bodyFor(0, ten);
        QTest::newRow("score 0, 29 February") << bodyFor(1, {entry("Zero", 0, "29022008")});
        QTest::newRow("highest score, 40-byte name")
            << bodyFor(2, {entry(QByteArray(40, 'x'), 9999999, "01012005")});
        QTest::newRow("today") << bodyFor(
            1, {entry("Now", 5,
                      QDate::currentDate().toString(QStringLiteral("ddMMyyyy")).toLatin1())});
        QTest::newRow("blanks around the fields") << bodyFor(1, {"  Ann \t 100 \t05032006 "});
        // Lower-case hex digits in an escape must decode like upper-case ones.
        QTest::newRow("lower-case escapes")
            << bodyFor(1, {entry("Zo\xE9", 12)}).replace("%E9", "%e9");
    }
    void acceptedEdges() {
        QFETCH(QByteArray, body);
        const qint64 before = storedSheets(server.database());
        const auto answer = server.post(body);
        QVERIFY2(isIdentifier(answer.body), answer.body.constData());
        QCOMPARE(storedSheets(server.database()), before + 1);
    }

    void pagesInTheBrowsersLanguage_data() {
        QTest::addColumn<QByteArray>("acceptLanguage");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("none") << QByteArray() << QByteArray("en") << QByteArray("Beginner");
        QTest::newRow("French") << QByteArray("fr-FR,fr;q=0.9") << QByteArray("fr")
                                << QByteArray(
                                       "D\xC3\xA9"
                                       "butant");
        // Italian is not offered, so the next language, German, is used.
        QTest::newRow("German second") << QByteArray("it,de;q=0.8,en;q=0.5") << QByteArray("de")
                                       << QByteArray("Anf\xC3\xA4nger");
        // en-GB has the highest weight (0.9) and maps to English.
        QTest::newRow("English preferred") << QByteArray("de;q=0.3,en-GB;q=0.9,fr;q=0.5")
                                           << QByteArray("en") << QByteArray("Beginner");
        // With no offered language listed, the page falls back to English.
        QTest::newRow("unknown only")
            << QByteArray("ja,zh;q=0.8") << QByteArray("en") << QByteArray("Beginner");
        // q=0 rules French out, so German at 0.1 wins.
        QTest::newRow("refused French")
            << QByteArray("fr;q=0,de;q=0.1") << QByteArray("de") << QByteArray("Anf\xC3\xA4nger");
    }
    void pagesInTheBrowsersLanguage() {
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, word);
        const auto home = server.get(QStringLiteral("/"), acceptLanguage);
        QCOMPARE(home.status, 200);
        QVERIFY(home.body.contains("<html lang=\"" + lang + "\""));
        QVERIFY2(home.body.contains(word), word.constData());
    }

    void unknownSheetsAre404_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("unknown") << QStringLiteral("ns=AAAAAAAAAAAAAAA");
        QTest::newRow("too short") << QStringLiteral("ns=ABC");
        QTest::newRow("markup") << QStringLiteral("ns=%3Cscript%3E");
        QTest::newRow("quote") << QStringLiteral("ns=AAAAAAAAAAAAAA%27");
        // The "none" row sends "/saveScores.php?" with an empty query.
        QTest::newRow("none") << QString();
    }
    void unknownSheetsAre404() {
        QFETCH(QString, query);
        // Asking in German lets the check find the German not-found sentence.
        const auto page = server.get(QStringLiteral("/saveScores.php?") + query, "de");
        QCOMPARE(page.status, 404);
        QVERIFY(page.contentType.startsWith("text/html"));
        QVERIFY(page.body.contains("Diese Punkteliste gibt es nicht."));
        QVERIFY(!page.body.contains("<script"));
    }

    void versionAnswer() {
        const auto own = server.get(QStringLiteral("/version"));
        QCOMPARE(own.status, 200);
        // The own answer is GLOUTO_VERSION and this server's base URL, each followed by '\n'.
        QCOMPARE(own.body,
                 QByteArray(GLOUTO_VERSION) + "\nhttp://" + server.host().toLatin1() + "/\n");

        // A second process with its own port and temporary file must echo the given latest version
        // and download URL instead.
        ServerProcess other;
        QVERIFY(other.start({QStringLiteral("--latest-version"), QStringLiteral("2.0.1"),
                             QStringLiteral("--download-url"),
                             QStringLiteral("https://example.org/glouto/download")}));
        QCOMPARE(other.get(QStringLiteral("/version")).body,
                 QByteArray("2.0.1\nhttps://example.org/glouto/download\n"));
    }

    // Past the limit an address is refused, and nothing more is stored,
    // until the minute is over.
    void tooManySubmissionsAreRefused() {
        ServerProcess limited;
        // Three submissions a minute are allowed, so the fourth and fifth must be refused with
        // '#'.
        QVERIFY(limited.start({QStringLiteral("--max-per-minute"), QStringLiteral("3")}));
        const qint64 before = storedSheets(limited.database());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(isIdentifier(limited.post(bodyFor(1, {entry("Ann", 100 + i)})).body));
        }
        for (int i = 0; i < 2; ++i) {
            const auto refused = limited.post(bodyFor(1, {entry("Ann", 200)}));
            QVERIFY2(refused.body.startsWith('#'), refused.body.constData());
        }
        QCOMPARE(limited.stop(), 0);
        // The count is read after the stop, so it reflects the file as the server left it.
        QCOMPARE(storedSheets(limited.database()), before + 3);
    }

    // A request larger than a connection may hold never completes: the
    // connection is closed, nothing stored, and the server goes on.
    void oversizedRequestIsDropped() {
        ServerProcess small;
        // A short idle timeout lets the server drop the stalled connection; the 1 MiB addition is
        // far beyond what one connection may hold.
        QVERIFY(small.start({QStringLiteral("--idle-timeout"), QStringLiteral("500")}));
        const qint64 before = storedSheets(small.database());
        const auto huge = small.post(bodyFor(1, {entry("Ann", 1)}) + QByteArray(1 << 20, 'A'));
        QVERIFY(huge.error != QNetworkReply::NoError);
        QVERIFY(huge.body.isEmpty());
        // A normal post afterwards must still be stored, so the final count is before + 1.
        QVERIFY(isIdentifier(small.post(bodyFor(1, {entry("Ann", 2)})).body));
        QCOMPARE(small.stop(), 0);
        QCOMPARE(storedSheets(small.database()), before + 1);
    }

    // SIGTERM ends the server cleanly; a restart on the same file serves the
    // sheets stored before.
    void sheetsOutliveARestart() {
        ServerProcess first;
        QVERIFY(first.start());
        const QByteArray id = first.post(bodyFor(0, {entry("Kept", 4242)})).body;
        QVERIFY(isIdentifier(id));
        QCOMPARE(first.stop(), 0);
        // The output must report "stopped", so the exit came through the server's own shutdown.
        QVERIFY(first.process.readAllStandardOutput().contains("stopped"));

        ServerProcess second;
        // first still holds its temporary folder until this slot ends, so second opens the same
        // file, or the same URL on PostgreSQL.
        QVERIFY(second.start({}, first.database()));
        const auto page =
            second.get(QStringLiteral("/saveScores.php?ns=") + QString::fromLatin1(id));
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("Kept") && page.body.contains("4242"));
    }

private:
    // Started in initTestCase and stopped in cleanupTestCase; the destructor's second stop finds
    // the process not running.
    ServerProcess server;
};

// The pure pieces, in process.
class TestServerParts : public QObject {
    Q_OBJECT

private slots:
    void escapeHtml_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << QStringLiteral("Ann 42") << QStringLiteral("Ann 42");
        QTest::newRow("markup") << QStringLiteral("<a href=\"x\">'")
                                << QStringLiteral("&lt;a href=&quot;x&quot;&gt;&#39;");
        // Escaping is applied once, so an existing entity is escaped again.
        QTest::newRow("entity") << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
        // Each control byte becomes the character at U+2400 plus its value, with 0x7F mapped to
        // U+2421. Tab and newline are replaced too.
        QTest::newRow("controls") << QString::fromLatin1("\x00\x09\x0A\x7F", 4)
                                  << QString::fromUtf8("\u2400\u2409\u240A\u2421");
        // Latin-1 letters above 0x7F pass through unchanged.
        QTest::newRow("Latin-1") << QString::fromLatin1("\xE9\xFF")
                                 << QString::fromLatin1("\xE9\xFF");
    }
    void escapeHtml() {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(::escapeHtml(text), html);
    }

    // Only %XX escapes are decoded: '+', '&', '=' and control bytes stay as they are. A cut or
    // non-hex escape gives no value.
    void unescapeBody_data() {
        QTest::addColumn<QByteArray>("escaped");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("raw bytes")
            << QByteArray("a&b+c=\x01", 7) << true << QByteArray("a&b+c=\x01", 7);
        QTest::newRow("escapes") << QByteArray("%20%2A%ff%00x") << true
                                 << QByteArray(" *\xFF\x00x", 5);
        QTest::newRow("plus is not a space") << QByteArray("a+b") << true << QByteArray("a+b");
        QTest::newRow("cut escape") << QByteArray("ab%4") << false << QByteArray();
        QTest::newRow("lone percent") << QByteArray("%") << false << QByteArray();
        QTest::newRow("bad digit") << QByteArray("%4G") << false << QByteArray();
    }
    void unescapeBody() {
        QFETCH(QByteArray, escaped);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        const auto result = ::unescapeBody(escaped);
        QCOMPARE(result.has_value(), valid);
        if (valid) {
            QCOMPARE(*result, bytes);
        }
    }

    // Every byte a packed payload can hold survives the game's escaping.
    void gameEscapingRoundTrip() {
        QByteArray all;
        for (int b = 0; b < 256; ++b) {
            all += char(b);
        }
        // All 256 byte values must come back unchanged; value_or turns a refused escape into a
        // mismatch instead of a bad access.
        QCOMPARE(::unescapeBody(escape_bytes(all)).value_or(QByteArray()), all);
    }
};

// Runs the in-process parts first and then the server tests under one QCoreApplication, both with
// the same arguments. The statuses are OR-ed so that any failure gives a nonzero exit, and each
// block ends its object before the next one starts.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestServerParts parts;
        status |= QTest::qExec(&parts, argc, argv);
    }
    {
        TestServer server;
        status |= QTest::qExec(&server, argc, argv);
    }
    return status;
}

#include "test_server.moc"
