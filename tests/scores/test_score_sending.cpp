// The online submission from the score dialog, against a small HTTP server
// of the test's own on 127.0.0.1: what is sent (and when nothing is), the
// body's encoding, the answers, the score sheet's page on the same server,
// and a server that does not answer.
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "platform/score_client.h"
#include "score_windows.h"
#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/scores.h"
#include "store/text_numbers.h"
#include "ui_score_dialog.h"

namespace {

// Filled in by TestServer::read from one parsed HTTP request.
struct Request {
    QByteArray method, path, body;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
};

// Defaults give an empty 200 answer in plain text. extra_headers is written raw into the header
// section, so each header in it must end in CRLF.
struct Response {
    int status = 200;
    QByteArray type = "text/plain";
    QByteArray body;
    QByteArray extra_headers;
};

}  // namespace

// Registers Response with Qt's meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(Response)

namespace {

// One request per connection; answers by path (without the query).
class TestServer : public QTcpServer {
public:
    // One signal may come for several connections, so the loop takes every pending socket. Each
    // socket is deleted later once the client disconnects.
    TestServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free loopback port. QVERIFY inside a constructor can only
        // record the failure and return early.
        QVERIFY(listen(QHostAddress(QHostAddress::LocalHost), 0));
    }
    // Also used by the tests as the expected URL authority and as the host named in the progress
    // label.
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(serverPort()); }

    // Keyed by path without the query. A path not in the map gets a default Response, which is a
    // 200 with an empty body.
    QMap<QByteArray, Response> responses;
    QList<Request> requests;
    // Reads the requests and never answers.
    bool silent = false;

private:
    // Data can arrive in several readyRead signals, so each socket gathers bytes in its own
    // buffer. It returns until both the header end and Content-Length body bytes are there.
    void read(QTcpSocket* s) {
        QByteArray& buffer = buffers[s];
        buffer += s->readAll();
        const qsizetype header_end = buffer.indexOf("\r\n\r\n");
        if (header_end < 0) {
            return;
        }
        Request r;
        const QList<QByteArray> lines = buffer.left(header_end).split('\n');
        // The request line "POST /synchro.php HTTP/1.1" gives method "POST" and path
        // "/synchro.php".
        const QList<QByteArray> first_line = lines[0].trimmed().split(' ');
        r.method = first_line.value(0);
        r.path = first_line.value(1);
        // The header lines were split at LF only, so trimming removes the CR. Header names are
        // lower-cased for lookup.
        for (const QByteArray& l : lines.mid(1)) {
            const qsizetype colon = l.indexOf(':');
            r.headers[l.left(colon).trimmed().toLower()] = l.mid(colon + 1).trimmed();
        }
        // With no Content-Length, the body is taken as empty and the request is complete at the
        // blank line.
        const int length = r.headers.value("content-length", "0").toInt();
        if (buffer.size() < header_end + 4 + length) {
            return;
        }
        r.body = buffer.mid(header_end + 4, length);
        requests << r;
        // A silent server records the request but neither writes nor closes, so the client keeps
        // waiting.
        if (silent) {
            return;
        }
        const Response response = responses.value(r.path.split('?').first());
        // The answer always says "Connection: close", and the socket is then closed, so each
        // connection carries exactly one exchange.
        s->write("HTTP/1.1 " + QByteArray::number(response.status) + " X\r\nContent-Type: " +
                 response.type + "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                 "\r\nConnection: close\r\n" + response.extra_headers + "\r\n" + response.body);
        s->disconnectFromHost();
        // Only answered sockets drop their buffer. A silent socket keeps its buffer until it is
        // deleted.
        buffers.remove(s);
    }

    QMap<QTcpSocket*, QByteArray> buffers;
};

QByteArray entry(const char* name, int score) {
    return QByteArray(name) + '\t' + QByteArray::number(score) + "\t05032006";
}

// A built-in table with `mode1` entries in mode 1 and one entry in mode 0.
QByteArray table(const QList<QByteArray>& mode1) {
    // Mode 0 gets one entry so that it is not wholly free. Mode 1 holds the given lines and mode 2
    // is all free, for 31 lines in total.
    QByteArray b = "Meilleurs scores\r\n" + entry("Zero", 5) + "\r\n";
    for (int i = 2; i <= 10; ++i) {
        b += "-\r\n";
    }
    for (int p = 1; p <= 10; ++p) {
        b += (p <= mode1.size() ? mode1[p - 1] : QByteArray("-")) + "\r\n";
    }
    for (int p = 1; p <= 10; ++p) {
        b += "-\r\n";
    }
    return b;
}

}  // namespace

class TestScoreSubmission : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void init() { messages.clear(); }

    // serverUrl accepts a bare host, a host with a port, or a bracketed IPv6 address with a port,
    // and trims a trailing line end. It rejects empty text, a user part, a path, a scheme, inner
    // blanks, several lines and port 0.
    void server_address_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::newRow("name") << "scores.example.org"
                              << "http://scores.example.org/synchro.php";
        QTest::newRow("name, line end") << "game.example.net\r\n"
                                        << "http://game.example.net/synchro.php";
        QTest::newRow("address and port") << "127.0.0.1:8080"
                                          << "http://127.0.0.1:8080/synchro.php";
        QTest::newRow("IPv6") << "[::1]:81"
                              << "http://[::1]:81/synchro.php";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("user part") << "evil.example@good.example"
                                   << "";
        QTest::newRow("path") << "example.org/steal?x="
                              << "";
        QTest::newRow("scheme") << "https://example.org"
                                << "";
        QTest::newRow("blank inside") << "exa mple.org"
                                      << "";
        QTest::newRow("two lines") << "a.example\nb.example"
                                   << "";
        QTest::newRow("port 0") << "example.org:0"
                                << "";
    }
    void server_address() {
        QFETCH(QString, host);
        QFETCH(QString, address);
        const QUrl url = ScoreClient::serverUrl(host, "/synchro.php");
        // A rejected host gives an invalid URL, which is mapped to an empty string to match the ""
        // rows.
        QCOMPARE(url.isValid() ? url.toString() : QString(), address);
    }

    void nothing_is_sent_data() {
        QTest::addColumn<bool>("with_server");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("scores");
        QTest::addColumn<int>("message");
        // Text 105 is expected when there is no server file or no usable host. Text 107 is
        // expected when the chosen mode has nothing to send.
        QTest::newRow("no server file") << false << QByteArray() << table({entry("A", 1)}) << 105;
        QTest::newRow("not a host name")
            << true << QByteArray("@") << table({entry("A", 1)}) << 105;
        QTest::newRow("mode all free") << true << QByteArray() << table({}) << 107;
        QTest::newRow("no score file") << true << QByteArray() << QByteArray() << 107;
    }
    void nothing_is_sent() {
        QFETCH(bool, with_server);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, scores);
        QFETCH(int, message);
        ScoreWindows w;
        TestServer server;
        if (with_server) {
            w.write("data/synGame", FILE_KEY_SERVER, server.host() + host);
        }
        if (!scores.isEmpty()) {
            w.write("data/inf003", FILE_KEY_SCORES, scores, true);
        }
        w.scores->form()->ComboBox_Mode->setCurrentIndex(1);
        w.scores->BitBtn_WebClick();
        QCOMPARE(messages, QStringList({w.form.language_texts.value(message)}));
        // The 50 ms gives a stray connection time to arrive before the checks that none came.
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
        QVERIFY(!server.hasPendingConnections());
    }

    void submission_and_score_sheet() {
        ScoreWindows w;
        TestServer server;
        w.write("data/synGame", FILE_KEY_SERVER, server.host());
        const QList<QByteArray> entries = {entry("Zoé Ü", 900), entry("Bob", 800),
                                           entry("<Al*#%>", 700)};
        // The built-in table is sent even while a personal set is shown.
        w.write("data/inf003", FILE_KEY_SCORES, table(entries), true);
        // A personal set is shown in the dialog, yet the payload below holds the built-in mode 1
        // entries.
        w.scores->shown_level_file = w.write_level_file("p.niv");
        w.scores->show_scores();
        w.scores->form()->ComboBox_Mode->setCurrentIndex(1);
        // The server answers with 19 letters, and only the first 15 end up in the sheet's ns
        // value.
        server.responses["/synchro.php"].body = "ABCDEFGHIJKLMNOPQRS";
        QList<QUrl> opened_urls;
        // The opener is replaced so that no real browser opens; it only records the URL.
        w.scores->IdHTTP1().urlOpener = [&](const QUrl& url) {
            opened_urls << url;
            return true;
        };

        w.scores->form()->BitBtn_Web->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
        // The game does not fetch the sheet itself.
        QCOMPARE(server.requests.size(), 1);

        const Request& submission = server.requests[0];
        QCOMPARE(submission.method, QByteArray("POST"));
        QCOMPARE(submission.path, QByteArray("/synchro.php"));
        QCOMPARE(submission.headers.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(submission.headers.value("content-type"),
                 QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!submission.headers.value("user-agent").isEmpty());
        QVERIFY(submission.body.startsWith("synGame="));
        // Escaped bytes: a space, * # % < > and bytes from 128 up, nothing else.
        const QByteArray escaped = submission.body.mid(8);
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            const auto b = static_cast<uint8_t>(escaped[i]);
            QVERIFY(b < 128 && b != ' ' && b != '*' && b != '#' && b != '<' && b != '>');
            if (b == '%') {
                // v is the value of the two hex digits after '%'. It must be a high byte or one of
                // the six escaped ASCII bytes.
                const int v = escaped.mid(i + 1, 2).toInt(nullptr, 16);
                QVERIFY(v >= 128 || QByteArray(" *#%<>").contains(char(v)));
                // Escapes use upper-case hex, the same as escape_bytes in the rules tests.
                QCOMPARE(escaped.mid(i + 1, 2), escaped.mid(i + 1, 2).toUpper());
                i += 2;
            }
        }
        const QByteArray payload =
            encoding(FILE_KEY_SCORES).decode(unpack_bits(QByteArray::fromPercentEncoding(escaped)));
        const QList<QByteArray> l = payload.split('\n');
        QCOMPARE(l.size(), 7);
        QVERIFY(!l[0].isEmpty());
        QCOMPARE(l[1], QByteArray("1"));
        QCOMPARE(l[2], installation_id(w.path("")));
        QCOMPARE(l.mid(3, 3), entries);
        QCOMPARE(l[6], QByteArray("#END"));

        // The browser gets the server's own page of the sheet.
        QCOMPARE(opened_urls, QList<QUrl>{QUrl("http://" + server.host() +
                                               "/saveScores.php?ns=ABCDEFGHIJKLMNO")});
    }

    // Whatever the identifier holds, it only fills the ns value.
    void sheet_identifier_data() {
        // Each identifier holds characters that would end or change a URL part if they were copied
        // in raw.
        QTest::addColumn<QByteArray>("identifier");
        QTest::newRow("letters") << QByteArray("IDENTIFIER00001");
        QTest::newRow("query and fragment characters") << QByteArray("a&b=c#d?e/f%g h");
        QTest::newRow("user part") << QByteArray("@evil.example/");
    }
    void sheet_identifier() {
        QFETCH(QByteArray, identifier);
        ScoreWindows w;
        TestServer server;
        w.write("data/synGame", FILE_KEY_SERVER, server.host());
        w.write("data/inf003", FILE_KEY_SCORES, table({entry("A", 1)}), true);
        w.scores->form()->ComboBox_Mode->setCurrentIndex(1);
        server.responses["/synchro.php"].body = identifier;
        QList<QUrl> opened_urls;
        w.scores->IdHTTP1().urlOpener = [&](const QUrl& url) {
            opened_urls << url;
            // Returning false stands for a browser that fails. The test then expects no message.
            return false;  // a browser that fails is not reported
        };
        w.scores->BitBtn_WebClick();
        QVERIFY(messages.isEmpty());
        QCOMPARE(opened_urls.size(), 1);
        const QUrl& url = opened_urls[0];
        QCOMPARE(url.scheme(), QString("http"));
        QCOMPARE(url.authority(), QString::fromLatin1(server.host()));
        QCOMPARE(url.path(), QString("/saveScores.php"));
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        // The identifier must arrive as the single query item, decoded back to exactly the bytes
        // the server sent.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(query.queryItemValue("ns", QUrl::FullyDecoded), QString::fromLatin1(identifier));
    }

    // A server that never answers: a modal progress dialog names it and
    // offers Cancel; without a cancel the game gives up after ten seconds
    // with text 106. Either way nothing opens and the table stays.
    void silent_server_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("time-out") << false;
    }
    void silent_server() {
        QFETCH(bool, cancel);
        ScoreWindows w;
        TestServer server;
        server.silent = true;
        w.write("data/synGame", FILE_KEY_SERVER, server.host());
        w.write("data/inf003", FILE_KEY_SCORES, table({entry("A", 1)}), true);
        ScoreDialog& s = *w.scores;
        s.form()->ComboBox_Mode->setCurrentIndex(1);
        s.show();
        int open_count = 0;
        // The counter goes up on any call to the opener. The test expects it to stay at 0.
        s.IdHTTP1().urlOpener = [&](const QUrl&) { return ++open_count > 0; };

        QString label;
        bool modal = false;
        // The click below blocks inside the progress dialog's own event loop, and this timer fires
        // during that wait. If no progress dialog is active, label stays empty and the comparison
        // after the click fails.
        QTimer::singleShot(300, &s, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (progress == nullptr) {
                return;
            }
            label = progress->labelText();
            // While it waits, no other window of the game takes input.
            modal = progress->isVisible() && progress->windowModality() == Qt::ApplicationModal;
            if (cancel) {
                // findChild returns the dialog's first QPushButton, which the test clicks as
                // Cancel.
                progress->findChild<QPushButton*>()->click();
            }
        });
        QElapsedTimer duration;
        duration.start();
        // The click returns only after the cancel or the time-out, so the elapsed time measures
        // the whole wait.
        s.form()->BitBtn_Web->click();
        const qint64 ms = duration.elapsed();

        QCOMPARE(label, w.form.language_texts.value(TEXT_SENDING_SCORES).arg(server.host()));
        QVERIFY(label.contains(server.host()));
        QVERIFY(modal);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(open_count, 0);
        if (cancel) {
            QVERIFY(messages.isEmpty());
            QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
        } else {
            QCOMPARE(messages, QStringList({w.form.language_texts.value(106)}));
            // The window from 9.5 s to 20 s leaves room for timer and scheduling slack around the
            // ten-second limit.
            QVERIFY2(ms >= 9500 && ms < 20000, qPrintable(QString::number(ms)));
        }
        // Neither a cancel nor a time-out changes the stored table.
        QCOMPARE(w.read("data/inf003", FILE_KEY_SCORES, true), table({entry("A", 1)}));
        s.hide();
    }

    void server_responses_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("message");
        // "#error" gives text 108 and an empty body gives 106. A 500, or a 302 that is not
        // followed, also gives 106 even though the body looks like an identifier.
        QTest::newRow("refused") << 200 << QByteArray("#error") << 108;
        QTest::newRow("empty") << 200 << QByteArray() << 106;
        QTest::newRow("server error") << 500 << QByteArray("ABCDEFGHIJKLMNOP") << 106;
        QTest::newRow("redirect not followed") << 302 << QByteArray("ABCDEFGHIJKLMNOP") << 106;
    }
    void server_responses() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, message);
        ScoreWindows w;
        TestServer server;
        w.write("data/synGame", FILE_KEY_SERVER, server.host());
        w.write("data/inf003", FILE_KEY_SCORES, table({entry("A", 1)}), true);
        w.scores->form()->ComboBox_Mode->setCurrentIndex(1);
        server.responses["/synchro.php"] =
            Response{status, "text/plain", body, "Location: http://elsewhere.invalid/\r\n"};
        int open_count = 0;
        w.scores->IdHTTP1().urlOpener = [&](const QUrl&) { return ++open_count > 0; };
        w.scores->BitBtn_WebClick();
        QCOMPARE(messages, QStringList({w.form.language_texts.value(message)}));
        QCOMPARE(server.requests.size(), 1);
        // No failed answer opens the score sheet.
        QCOMPARE(open_count, 0);
    }

    void missing_server() {
        ScoreWindows w;
        quint16 port = 0;
        {
            // The server is destroyed at the end of this scope, so the port it took is left
            // without a listener and the connection is refused.
            TestServer closed;
            port = closed.serverPort();
        }
        w.write("data/synGame", FILE_KEY_SERVER, "127.0.0.1:" + QByteArray::number(port));
        w.write("data/inf003", FILE_KEY_SCORES, table({entry("A", 1)}), true);
        w.scores->form()->ComboBox_Mode->setCurrentIndex(1);
        w.scores->BitBtn_WebClick();
        // A refused connection gives text 106, the same text as a server error.
        QCOMPARE(messages, QStringList({w.form.language_texts.value(106)}));
        // The table is left as it was.
        QCOMPARE(w.read("data/inf003", FILE_KEY_SCORES, true), table({entry("A", 1)}));
    }

private:
    QStringList messages;
};

// QTEST_MAIN creates an application object that can show widgets, which the dialogs and the
// progress window need.
QTEST_MAIN(TestScoreSubmission)
#include "test_score_sending.moc"
