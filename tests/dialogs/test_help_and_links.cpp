// The help menu: the help page of each language, the web site and the
// about box with its link, with and without data/synGame; and the shipped
// help pages themselves. The version item has its own test, test_version.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"
#include "ui_about_dialog.h"
#include "ui_main_window.h"

// Each test builds a fresh AppFolder and GameWindows, so files written by one test never reach
// another. The toolkit's messages are caught into the messages list instead of being shown, and
// init empties it before every test, so each count of messages covers that test alone.
class TestHelpAndLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The system language name is fixed to French so the game's default language does not
        // depend on the machine running the tests.
        set_system_language_name_source([] { return QStringLiteral("français"); });
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m; });
    }
    void init() { messages.clear(); }

    void help_page_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("French") << "FR"
                                << "help/glouto_fr.htm";
        QTest::newRow("English") << "EN"
                                 << "help/glouto_en.htm";
        QTest::newRow("German") << "DE"
                                << "help/glouto_de.htm";
    }
    void help_page() {
        QFETCH(QString, code);
        QFETCH(QString, page);
        AppFolder d;
        // The options file holds the language code, the difficulty, the speed position and the
        // sounds choice, one per CRLF line. Only the code varies here, so the help page chosen
        // depends on the language alone.
        write_data(d.path() + "data/inf002", FILE_KEY_OPTIONS, code.toLatin1() + "\r\n1\r\n4\r\n0");
        GameWindows w(d.path());
        FakeBrowser browser;
        w.f->form()->glouto_help->trigger();
        QCOMPARE(browser.pages, QList<QUrl>{QUrl::fromLocalFile(d.path() + page)});
        QVERIFY(messages.isEmpty());
        // The help file path is the page with its ".htm" cut off and ".hlp" added; e.g.
        // "help/glouto_de.htm" gives "help/glouto_de.hlp" under the application folder.
        QCOMPARE(w.f->help_file, d.path() + page.chopped(4) + ".hlp");
    }

    void help_during_a_game() {
        AppFolder d;
        GameWindows w(d.path());
        FakeBrowser browser;
        w.f->new_gameClick();
        // A game just started has status 0; asking for help moves it to status 1 while the page is
        // open.
        QCOMPARE(w.f->game_status.load(), uint8_t(0));
        w.f->form()->glouto_help->trigger();
        QCOMPARE(w.f->game_status.load(), uint8_t(1));
        QCOMPARE(browser.pages.size(), 1);

        // Not while the glouto is dying.
        w.f->model_for_tests().setup_state().glouto.dead = 1;
        w.f->form()->glouto_help->trigger();
        QCOMPARE(browser.pages.size(), 1);
        // stop_loop ends the loop started by new_gameClick before the windows are destroyed.
        w.f->stop_loop();
    }

    void web_site_data() {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("address");
        // An empty host means no synGame file is written at all; an empty address means the test
        // expects no page and exactly one message.
        QTest::newRow("no file") << QByteArray() << QString();
        QTest::newRow("host") << QByteArray("games.example.org") << "http://games.example.org/";
        // The line end after host and port is dropped before the address is built.
        QTest::newRow("host, port and line end")
            << QByteArray("games.example.org:8080\r\n") << "http://games.example.org:8080/";
        // A host carrying a path, query or user part gets no page at all, and the same message as
        // a missing file.
        QTest::newRow("a path slipped into the file")
            << QByteArray("example.org/other?x=1") << QString();
        QTest::newRow("a user slipped into the file") << QByteArray("me@example.org") << QString();
    }
    void web_site() {
        QFETCH(QByteArray, host);
        QFETCH(QString, address);
        AppFolder d;
        if (!host.isEmpty()) {
            write_data(d.path() + "data/synGame", FILE_KEY_SERVER, host);
        }
        GameWindows w(d.path());
        FakeBrowser browser;
        w.f->form()->Web_site->trigger();
        if (address.isEmpty()) {
            QVERIFY(browser.pages.isEmpty());
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].text, w.f->language_texts.value(105));
            QCOMPARE(messages[0].title, w.f->language_texts.value(29));
        } else {
            QCOMPARE(browser.pages, QList<QUrl>{QUrl(address)});
            QVERIFY(messages.isEmpty());
        }
    }

    void about_without_server() {
        AppFolder d;
        GameWindows w(d.path());
        FakeBrowser browser;
        const Ui::AboutDialog& a = *w.about->form();
        // With no server file the link still shows, built around an empty host, and clicking it
        // opens no page and shows no message.
        QCOMPARE(a.Label_url->text(), QStringLiteral("http:///"));
        QVERIFY(a.Label_version->text().contains(w.f->version));
        QVERIFY(a.Label_copyright->text().endsWith(w.f->language_texts.value(115)));
        QCOMPARE(w.about->windowTitle(), w.f->language_texts.value(116));
        w.about->show();
        QTest::mouseClick(a.Label_url, Qt::LeftButton);
        QVERIFY(browser.pages.isEmpty());
        QVERIFY(messages.isEmpty());
        QTest::mouseClick(a.Button1, Qt::LeftButton);
        QVERIFY(!w.about->isVisible());
    }

    // The host is read once, when the box is built.
    void about_with_server() {
        AppFolder d;
        write_data(d.path() + "data/synGame", FILE_KEY_SERVER, "games.example.org");
        GameWindows w(d.path());
        // The file is rewritten after the windows are built; the box must still show the first
        // host.
        write_data(d.path() + "data/synGame", FILE_KEY_SERVER, "other.example.org");
        FakeBrowser browser;
        const Ui::AboutDialog& a = *w.about->form();
        QCOMPARE(a.Label_url->text(), QStringLiteral("http://games.example.org/"));
        w.about->show();
        QTest::mouseClick(a.Label_url, Qt::LeftButton);
        QCOMPARE(browser.pages, QList<QUrl>{QUrl("http://games.example.org/")});
        w.about->hide();
    }

    void about_from_the_menu() {
        AppFolder d;
        GameWindows w(d.path());
        w.f->new_gameClick();
        bool seen = false;
        // A zero timer fires only once an event loop runs, which here is inside the modal showing
        // started by trigger. The lambda records that the box is visible and modal, then clicks
        // Button1 so trigger can return.
        QTimer::singleShot(0, w.about.get(), [&] {
            seen = w.about->isVisible() && w.about->isModal();
            w.about->form()->Button1->click();
        });
        w.f->form()->about->trigger();
        QVERIFY(seen);
        // Opening the about box from the menu during a game leaves the game at status 1.
        QCOMPARE(w.f->game_status.load(), uint8_t(1));
        w.f->stop_loop();
    }

    // Plain pages, one per language, with nothing fetched from outside.
    void shipped_pages_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void shipped_pages() {
        QFETCH(QString, code);
        // GLOUTO_APP_DIR is the shipped application folder, so these checks read the real pages,
        // not an AppFolder copy.
        QFile page(QStringLiteral(GLOUTO_APP_DIR "help/glouto_%1.htm").arg(code));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString text = QString::fromUtf8(page.readAll()).toLower();
        QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\">").arg(code)));
        QVERIFY(text.contains(QStringLiteral("</html>")));
        // A script, an absolute web link, a src attribute or a CSS import would make the page
        // fetch something, so each is looked for in the lowered text and none may appear.
        for (const char* forbidden : {"<script", "http:", "https:", "src=", "@import"}) {
            QVERIFY2(!text.contains(QLatin1String(forbidden)), forbidden);
        }
        // The default keys are explained.
        QVERIFY(text.contains(QStringLiteral("f1")));
        QVERIFY(text.contains(QStringLiteral(".niv")));
    }

private:
    // Filled by the hook set in initTestCase and emptied by init.
    QList<toolkit::Message> messages;
};

int main(int argc, char** argv) {
    // Application must exist before any widget is built, so it comes before the test object whose
    // slots create windows.
    Application app(argc, argv);
    TestHelpAndLinks t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_help_and_links.moc"
