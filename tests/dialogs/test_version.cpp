// The help menu's version check against the real glouto-server on
// 127.0.0.1: a newer version offered with its download page (Yes opens it,
// No does not), the same or an older version, a bad answer, no server
// known, no server listening, Cancel while the server keeps silent, and the
// time-out.
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

#include "../server/server_process.h"
#include "dialog_windows.h"
#include "platform/toolkit.h"
#include "platform/version_check.h"
#include "store/settings_files.h"
#include "ui_main_window.h"
#include "ui_message_box.h"

namespace {

// Clicks Yes or No in the game's question box as soon as it shows.
class Answerer : public QObject {
public:
    // A repeating 20 ms timer runs inside the modal box's wait. On a tick where the box is
    // visible, it records the question and the title before clicking, so both can still be checked
    // after the box has closed.
    Answerer(MessageBox& box, bool yes) : box_(box), yes_(yes) {
        timer_.callOnTimeout(this, [this] {
            if (box_.isVisible()) {
                question = box_.form()->Label1->text();
                title = box_.windowTitle();
                (yes_ ? box_.form()->BtnYes : box_.form()->BtnNo)->click();
            }
        });
        timer_.start(20);
    }
    // This stays empty if the box never showed, which lets a test tell that no question was asked.
    QString question;
    QString title;

private:
    MessageBox& box_;
    bool yes_;
    QTimer timer_;
};

}  // namespace

class TestVersion : public QObject {
    Q_OBJECT

private slots:
    // Every text shown through the toolkit is collected in `messages` instead of being displayed.
    // init empties the list before each test, so each row sees only its own texts.
    void initTestCase() {
        set_system_language_name_source([] { return QStringLiteral("english"); });
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void init() { messages.clear(); }

    // The game reports version 1.1, as checked below. Against it, 9.0, 1.2 and 1.1.1 count as
    // newer, while 1.1 and 1.0.9 do not. In the message column, 0 means a question is expected
    // instead of an error text.
    void answers_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("message");  // 0: the question of text 112
        QTest::addColumn<bool>("opened");
        QTest::newRow("newer, Yes") << "9.0" << true << 0 << true;
        QTest::newRow("newer, No") << "1.2" << false << 0 << false;
        QTest::newRow("newer by a third number") << "1.1.1" << true << 0 << true;
        QTest::newRow("the same") << "1.1" << true << 113 << false;
        QTest::newRow("older") << "1.0.9" << true << 113 << false;
        QTest::newRow("not a version") << "latest!" << true << 106 << false;
    }
    void answers() {
        QFETCH(QString, latest);
        QFETCH(bool, yes);
        QFETCH(int, message);
        QFETCH(bool, opened);
        ServerProcess server;
        // The server is told which version to announce. Its host is then stored in data/synGame,
        // where the help menu's action reads it.
        QVERIFY(server.start({QStringLiteral("--latest-version"), latest}));
        AppFolder d;
        write_data(d.path() + "data/synGame", FILE_KEY_SERVER, server.host().toLatin1());
        GameWindows w(d.path());
        QCOMPARE(w.f->version, QStringLiteral("1.1"));
        FakeBrowser browser;
        Answerer answerer(*w.msgbox, yes);
        w.f->form()->version->trigger();

        const QStringList& t = w.f->language_texts;
        // Exactly one of two outcomes must hold: either the question box appears and no message is
        // shown, or exactly one message with the row's language text appears and no question was
        // asked.
        if (message == 0) {
            QVERIFY(messages.isEmpty());
            QCOMPARE(answerer.question, t.value(112));
            // For example, the row offering 9.0 must show the title "Glouto 2005 9.0".
            QCOMPARE(answerer.title, QStringLiteral("Glouto 2005 ") + latest);
        } else {
            QCOMPARE(messages, QStringList{t.value(message)});
            QVERIFY(answerer.question.isEmpty());
        }
        // A page is opened only after Yes to a newer version, and the page opened is the server's
        // base address.
        const QList<QUrl> pages = opened ? QList<QUrl>{server.base} : QList<QUrl>{};
        QCOMPARE(browser.pages, pages);
    }

    // A missing file and a string that is not a host name both give language text 105. Port 1 on
    // the loopback, where nothing listens, gives text 106.
    void noServer_data() {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("message");
        QTest::newRow("no data/synGame") << QByteArray() << 105;
        QTest::newRow("not a host name") << QByteArray("user@host/x") << 105;
        QTest::newRow("nobody listening") << QByteArray("127.0.0.1:1") << 106;
    }
    void noServer() {
        QFETCH(QByteArray, host);
        QFETCH(int, message);
        AppFolder d;
        if (!host.isEmpty()) {
            write_data(d.path() + "data/synGame", FILE_KEY_SERVER, host);
        }
        GameWindows w(d.path());
        FakeBrowser browser;
        w.f->form()->version->trigger();
        QCOMPARE(messages, QStringList{w.f->language_texts.value(message)});
        QVERIFY(browser.pages.isEmpty());
    }

    // A server that accepts the connection and never answers: Cancel ends
    // the wait at once and says nothing.
    void cancel() {
        // The listening socket is never read or answered, so the client's request waits for a
        // reply that never comes.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        AppFolder d;
        write_data(d.path() + "data/synGame", FILE_KEY_SERVER,
                   "127.0.0.1:" + QByteArray::number(silent.serverPort()));
        GameWindows w(d.path());
        FakeBrowser browser;
        bool waitingShown = false;
        QTimer press;
        // The timer fires inside the wait's event loop. It looks for the visible progress dialog,
        // checks that it has a single button labelled with language text 36, and clicks it.
        press.callOnTimeout([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* waiting = qobject_cast<QProgressDialog*>(top);
                if (waiting != nullptr && waiting->isVisible()) {
                    waitingShown = true;
                    const auto buttons = waiting->findChildren<QPushButton*>();
                    QCOMPARE(buttons.size(), 1);
                    QCOMPARE(buttons[0]->text(), w.f->language_texts.value(36));
                    buttons[0]->click();
                }
            }
        });
        press.start(50);
        QElapsedTimer clock;
        clock.start();
        w.f->form()->version->trigger();
        QVERIFY(waitingShown);
        // Cancel must end the wait well under 5 seconds, so the result cannot come from a
        // time-out.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(messages.isEmpty());
        QVERIFY(browser.pages.isEmpty());
    }

    // The fetch is called directly with a null parent and a 300 ms limit. Against the silent
    // socket, the answer must be neither ok nor cancelled.
    void timeOut() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QUrl url(QStringLiteral("http://127.0.0.1/version"));
        url.setPort(silent.serverPort());
        QElapsedTimer clock;
        clock.start();
        const VersionAnswer a =
            fetchLatestVersion(url, nullptr, QStringLiteral("wait"), QStringLiteral("Cancel"), 300);
        QVERIFY(!a.ok && !a.cancelled);
        // The lower bound of 250 ms leaves room for timer granularity below the 300 ms limit. The
        // elapsed time is printed if the check fails.
        QVERIFY2(clock.elapsed() >= 250 && clock.elapsed() < 3000,
                 qPrintable(QString::number(clock.elapsed())));
    }

    // A valid answer is a plain numeric version line followed by an http or https address, with LF
    // or CR LF line ends. A single line, a version with letters, a file or javascript address, and
    // an empty body are all refused.
    void readAnswer_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("two lines") << QByteArray("1.2\nhttp://example.org/get\n") << true;
        QTest::newRow("https, CR LF") << QByteArray("2.0.3\r\nhttps://example.org/\r\n") << true;
        QTest::newRow("one line") << QByteArray("1.2\n") << false;
        QTest::newRow("version with text") << QByteArray("1.2beta\nhttp://example.org/\n") << false;
        QTest::newRow("file address") << QByteArray("1.2\nfile:///etc/passwd\n") << false;
        QTest::newRow("script address") << QByteArray("1.2\njavascript:alert(1)\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void readAnswer() {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QCOMPARE(readVersionAnswer(body).ok, ok);
    }

private:
    // This holds the texts shown since the current test began, in the order they were shown.
    QStringList messages;
};

QTEST_MAIN(TestVersion)
#include "test_version.moc"
