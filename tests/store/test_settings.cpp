// The main window's settings: options and default language, language texts
// and their captions, the window size read at start-up and written at the
// end. Each case builds a MainWindow on an application folder of its own.
//
// The screen is an offscreen screen of the size named by GLOUTO_TEST_SCREEN
// ("1024x768" when unset), so the rules that depend on it can run with a
// wide and with a narrow screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/settings_files.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

namespace {

// An application folder with the shipped language files.
class AppFolder {
public:
    // Copies only the FR, EN and DE language files into a fresh folder, so with no options or conf
    // file each window starts from its defaults unless the case writes one.
    AppFolder() {
        QDir().mkpath(temp.filePath("data/languages"));
        for (const char* code : {"FR", "EN", "DE"}) {
            QFile::copy(QStringLiteral(GLOUTO_APP_DIR "data/languages/%1").arg(code),
                        temp.filePath(QStringLiteral("data/languages/%1").arg(code)));
        }
    }
    // Ends in a slash, so relative paths are appended directly; MainWindow receives this same
    // form.
    QString path() const { return temp.path() + '/'; }

    // The key must be the one the window reads that file with, e.g. FILE_KEY_OPTIONS for
    // data/inf002 and FILE_KEY_CONF for data/conf.inf.
    void write(const QString& relative_path, uint16_t key, const QByteArray& text) const {
        DataStore f(key);
        f.path = path() + relative_path;
        QVERIFY(write_data_file(f, text, 0, false));
    }
    // Reads back with the same key, so size_written can compare the plain text the window stored.
    QByteArray read(const QString& relative_path, uint16_t key) const {
        DataStore f(key);
        f.path = path() + relative_path;
        return read_data_file(f, 0, {}, {}, false, true);
    }
    // A language file whose text N is "T<N>", for `count` texts.
    void write_numbered_language(const QString& code, int count) const {
        // Lines end in CR LF: a count of 3 gives "T0\r\nT1\r\nT2\r\n", so text N is "T<N>" at
        // index N.
        QByteArray text;
        for (int n = 0; n < count; ++n) {
            text += "T" + QByteArray::number(n) + "\r\n";
        }
        write("data/languages/" + code, FILE_KEY_LANGUAGES, text);
    }

private:
    QTemporaryDir temp;
};

// The offscreen screen that main configured from GLOUTO_TEST_SCREEN.
QRect screen_rect() {
    return QGuiApplication::primaryScreen()->geometry();
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void path_parts_data();
    void path_parts();
    void system_language_data();
    void system_language();
    void options_file_data();
    void options_file();
    void window_texts();
    void paused_game_offers_resume();
    void language_change_is_immediate();
    void short_language_with_blank_lines();
    void empty_or_incomplete_language();

    void size_read_data();
    void size_read();
    void size_written_data();
    void size_written();

    void missing_language();

private:
    // No parent, and the folder's path with its trailing slash, as the application folder.
    std::unique_ptr<MainWindow> make_window(const AppFolder& d) {
        return std::make_unique<MainWindow>(nullptr, d.path());
    }
    // Filled by the interceptor installed in init; read by the cases that expect a warning or
    // none.
    QList<toolkit::Message> messages;
};

// Before each case: clear the collected messages, collect each new one, and have the system report
// "français", so a case without an options file starts in French.
void TestSettings::init() {
    messages.clear();
    toolkit::intercept_messages([this](const toolkit::Message& m) { messages.append(m); });
    set_system_language_name_source([] { return QStringLiteral("français"); });
}

// Removes both hooks so neither outlives the case.
void TestSettings::cleanup() {
    toolkit::intercept_messages(nullptr);
    set_system_language_name_source(nullptr);
}

// "folder" keeps the directory with a trailing slash and merges doubled slashes; a bare name gives
// an empty string; "file" keeps the last part; any other mode returns the French error text.
void TestSettings::path_parts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("result");
    QTest::newRow("absolute folder") << "/opt/glouto 2005/app/glouto"
                                     << "folder"
                                     << "/opt/glouto 2005/app/";
    QTest::newRow("doubled slashes") << "//opt//app/glouto"
                                     << "folder"
                                     << "/opt/app/";
    QTest::newRow("relative folder") << "app/glouto"
                                     << "folder"
                                     << "app/";
    QTest::newRow("name alone") << "glouto"
                                << "folder"
                                << "";
    QTest::newRow("file") << "/home/player/levels/a.niv"
                          << "file"
                          << "a.niv";
    QTest::newRow("other mode") << "/opt/app/glouto"
                                << "path"
                                << QStringLiteral(
                                       "Erreur dans le paramètre \"type\" de la fonction.");
}

void TestSettings::path_parts() {
    QFETCH(QString, path);
    QFETCH(QString, mode);
    QFETCH(QString, result);
    AppFolder d;
    const auto f = make_window(d);
    QCOMPARE(f->extract_path(path, mode), result);
}

// Each recognised system language name gives its code and menu title; an unknown one, "español",
// falls back to English.
void TestSettings::system_language_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("game_menu");
    QTest::newRow("French") << QStringLiteral("français") << "FR"
                            << "Partie";
    QTest::newRow("English") << "English"
                             << "EN"
                             << "Game";
    QTest::newRow("Deutsch") << "Deutsch"
                             << "DE"
                             << "Spiel";
    QTest::newRow("español") << QStringLiteral("español") << "EN"
                             << "Game";
}

// With no options file the defaults hold: difficulty "1", delay 10, sounds 0, and no message.
void TestSettings::system_language() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, game_menu);
    set_system_language_name_source([name] { return name; });
    AppFolder d;
    const auto f = make_window(d);
    QCOMPARE(f->language_code, code);
    QCOMPARE(f->form()->game_menu->title(), game_menu);
    QCOMPARE(f->difficulty, QStringLiteral("1"));
    QCOMPARE(int(f->game_delay), 10);
    QCOMPARE(int(f->sound_choice), 0);
    QVERIFY(messages.isEmpty());
}

// inf002 holds language, difficulty, speed and sounds, one per line. The rows fit a delay of 14
// minus the speed: 0 gives 14, 4 gives 10, 8 gives 6. Damaged or missing fields fall back to
// defaults, and an unknown code falls back to the system's French.
void TestSettings::options_file_data() {
    QTest::addColumn<QByteArray>("inf002");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("sounds");
    // The system says French.
    QTest::newRow("DE wins") << QByteArray("DE\n2\n0\n1") << "DE"
                             << "2" << 14 << 1;
    QTest::newRow("fastest") << QByteArray("EN\n0\n8\n0") << "EN"
                             << "0" << 6 << 0;
    QTest::newRow("normal, CR LF") << QByteArray("FR\r\n1\r\n4\r\n0\r\n") << "FR"
                                   << "1" << 10 << 0;
    QTest::newRow("damaged fields") << QByteArray("XX\none\nfast\n7") << "FR"
                                    << "1" << 10 << 0;
    QTest::newRow("two lines") << QByteArray("EN\n2") << "EN"
                               << "2" << 10 << 0;
    QTest::newRow("binary") << QByteArray("\x00\xFF\x13\x80\n\x01", 6) << "FR"
                            << "1" << 10 << 0;
}

// A new game checks that the read speed reaches the model's tick, then is abandoned. Text 29 is
// "Glouto 2005" whichever language file each row selects.
void TestSettings::options_file() {
    QFETCH(QByteArray, inf002);
    QFETCH(QString, code);
    QFETCH(QString, difficulty);
    QFETCH(int, delay);
    QFETCH(int, sounds);
    AppFolder d;
    d.write("data/inf002", FILE_KEY_OPTIONS, inf002);
    const auto f = make_window(d);
    QCOMPARE(f->language_code, code);
    QCOMPARE(f->difficulty, difficulty);
    QCOMPARE(int(f->game_delay), delay);
    // The speed reaches the game model's ticks.
    f->new_gameClick();
    QCOMPARE(f->game().tick_ms(), delay);
    f->abandon_game();
    QCOMPARE(int(f->sound_choice), sounds);
    QCOMPARE(f->language_texts.value(29), QStringLiteral("Glouto 2005"));
    QVERIFY(messages.isEmpty());
}

// With a numbered file each caption shows its index: Label_Level takes T17 plus " :", Pause and
// Panel_Pause share T54, and the help menu keeps "?". The help file path follows the lower-case
// language code.
void TestSettings::window_texts() {
    AppFolder d;
    d.write_numbered_language("FR", LANGUAGE_TEXT_COUNT);
    const auto f = make_window(d);
    const Ui::MainWindow& ui = *f->form();
    const QList<std::pair<QString, QString>> expected_texts{
        {ui.game_menu->title(), "T0"},
        {ui.new_game->text(), "T1"},
        {ui.new_game_personal_levels->text(), "T2"},
        {ui.options->text(), "T3"},
        {ui.quit->text(), "T4"},
        {ui.editor_menu->title(), "T5"},
        {ui.manage_levels->text(), "T6"},
        {ui.glouto_help->text(), "T7"},
        {ui.version->text(), "T8"},
        {ui.about->text(), "T9"},
        {ui.Pause->text(), "T54"},
        {ui.end_game->text(), "T57"},
        {ui.high_scores->text(), "T58"},
        {ui.Web_site->text(), "T110"},
        {ui.Label_Level->text(), "T17 :"},
        {ui.Label_Score->text(), "T98 :"},
        {ui.Label_Lives->text(), "T99 :"},
        {ui.Panel_Lost->text(), "T117"},
        {ui.Config_keys->text(), "T120"},
        {ui.Panel_Pause->text(), "T54"},
        {ui.help_menu->title(), "?"},
    };
    for (const auto& [shown, expected] : expected_texts) {
        QCOMPARE(shown, expected);
    }
    QCOMPARE(f->help_file, d.path() + "help/glouto_fr.hlp");
}

// Status 1 makes the Pause action offer to resume, while the pause panel still reads "Pause".
void TestSettings::paused_game_offers_resume() {
    AppFolder d;
    const auto f = make_window(d);
    f->game_status = 1;
    f->apply_texts();
    QCOMPARE(f->form()->Pause->text(), QStringLiteral("Reprendre"));
    QCOMPARE(f->form()->Panel_Pause->text(), QStringLiteral("Pause"));
    f->game_status = 2;
}

// Changing the code alone does nothing: load_language and then apply_texts are needed, and the
// help file follows the new code.
void TestSettings::language_change_is_immediate() {
    AppFolder d;
    const auto f = make_window(d);
    QCOMPARE(f->form()->new_game->text(), QStringLiteral("Nouvelle partie"));
    f->language_code = QStringLiteral("DE");
    f->load_language();
    f->apply_texts();
    QCOMPARE(f->form()->game_menu->title(), QStringLiteral("Spiel"));
    QCOMPARE(f->form()->new_game->text(), QStringLiteral("Neues Spiel"));
    QCOMPARE(f->form()->Label_Score->text(), QStringLiteral("Punkte :"));
    QCOMPARE(f->help_file, d.path() + "help/glouto_de.hlp");
    f->language_code = QStringLiteral("EN");
    f->load_language();
    f->apply_texts();
    QCOMPARE(f->form()->quit->text(), QStringLiteral("Quit"));
    QCOMPARE(f->form()->Label_Lives->text(), QStringLiteral("Lives :"));
    QVERIFY(messages.isEmpty());
}

// Four texts (blank lines do not count) are fewer than half: the file is
// damaged, the player is told which, and the game goes on in English.
void TestSettings::short_language_with_blank_lines() {
    AppFolder d;
    // A French file far too short, with mixed line endings and blank lines.
    d.write("data/languages/FR", FILE_KEY_LANGUAGES, "Partie\r\n\r\n\r\nNouvelle\n\nAutre\n");
    const auto f = make_window(d);
    // One warning names the file, the game does not quit, and the built-in English texts replace
    // the French ones.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text,
             QStringLiteral(
                 "The language file definition (\"data/languages/FR\") could not be charged."));
    QVERIFY(!Application::quit_requested());
    QCOMPARE(f->language_texts.mid(0, built_in_english_texts().size()), built_in_english_texts());
    QCOMPARE(f->form()->game_menu->title(), built_in_english_texts().value(0));
    QVERIFY(!f->form()->options->text().isEmpty());
}

// An empty file is damaged too; a file lacking its last texts keeps its own
// and takes the missing ones from English, without a word.
void TestSettings::empty_or_incomplete_language() {
    // Two windows. The first has an empty file and gets one message and English captions. The
    // second has ten texts fewer than English has: with N English texts, indices 0 to N-11 stay T0
    // to T(N-11), indices N-10 to N-1 are English, and there is no message.
    const QStringList& english = built_in_english_texts();
    {
        AppFolder d;
        d.write("data/languages/FR", FILE_KEY_LANGUAGES, "");
        const auto f = make_window(d);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(f->form()->game_menu->title(), english.value(0));
    }
    messages.clear();
    AppFolder d;
    d.write_numbered_language("FR", int(english.size()) - 10);
    const auto f = make_window(d);
    QVERIFY(messages.isEmpty());
    QCOMPARE(f->language_texts.value(0), QStringLiteral("T0"));
    QCOMPARE(f->language_texts.value(english.size() - 11),
             QStringLiteral("T%1").arg(english.size() - 11));
    QCOMPARE(f->language_texts.mid(english.size() - 10, 10), english.mid(english.size() - 10));
}

void TestSettings::size_read_data() {
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QSize>("size");
    const bool wide_screen = screen_rect().width() > 800;
    QTest::newRow("no file") << QByteArray() << !wide_screen << QSize(752, 584);
    QTest::newRow("100% and 584") << QByteArray("100%\r\n584") << true << QSize();
    QTest::newRow("640 x 480") << QByteArray("640\n480") << false << QSize(640, 480);
    QTest::newRow("760 x 600") << QByteArray("760\n600") << false << QSize(760, 600);
    QTest::newRow("six lines") << QByteArray("/a.niv\n1\n1\n1\n770\n560") << false
                               << QSize(770, 560);
    QTest::newRow("six lines from the editor")
        << QByteArray("/a.niv\n1\n1\n1\n100%\n0") << true << QSize();
    QTest::newRow("four lines") << QByteArray("/a.niv\n1\n760\n600") << !wide_screen
                                << QSize(752, 584);
    QTest::newRow("not numeric") << QByteArray("wide\nhigh") << !wide_screen << QSize(752, 584);
    QTest::newRow("32767 x 32767, bounded by the screen")
        << QByteArray("32767\n32767") << false << screen_rect().size();
}

void TestSettings::size_read() {
    QFETCH(QByteArray, conf);
    QFETCH(bool, maximised);
    QFETCH(QSize, size);
    AppFolder d;
    // The "no file" row writes nothing, so conf.inf does not exist.
    if (!conf.isEmpty()) {
        d.write("data/conf.inf", FILE_KEY_CONF, conf);
    }
    const auto f = make_window(d);
    QCOMPARE(bool(f->windowState() & Qt::WindowMaximized), maximised);
    if (!maximised) {
        // The window never gets smaller than its minimum size.
        QCOMPARE(f->size(), size.expandedTo(f->minimumSize()));
        // A window that is not maximised is centred: 752 x 584 on a 1024 x 768 screen sits at
        // (136, 92), if the minimum size does not enlarge it.
        QCOMPARE(f->pos(), QPoint((screen_rect().width() - f->width()) / 2,
                                  (screen_rect().height() - f->height()) / 2));
    }
}

// The file written at the end keeps a two-line form or the first four lines of a six-line one,
// uses LF endings, and writes "100%" for a maximised window or one at least as wide as the screen.
void TestSettings::size_written_data() {
    QTest::addColumn<QByteArray>("old_text");
    QTest::addColumn<int>("width");  // 0: maximised, -1: as wide as the screen
    QTest::addColumn<QByteArray>("new_text");
    QTest::newRow("no file") << QByteArray() << 760 << QByteArray("760\n600");
    QTest::newRow("two lines stay two")
        << QByteArray("640\r\n480") << 770 << QByteArray("770\n600");
    QTest::newRow("six lines keep the first four")
        << QByteArray("/games/my levels.niv\r\n3\r\n0\r\n1\r\n100%\r\n0") << 760
        << QByteArray("/games/my levels.niv\n3\n0\n1\n760\n600");
    QTest::newRow("maximised") << QByteArray("640\n480") << 0 << QByteArray("100%\n600");
    QTest::newRow("as wide as the screen") << QByteArray() << -1 << QByteArray("100%\n600");
    QTest::newRow("wider than the screen is written as the screen's width")
        << QByteArray() << 32000 << QByteArray("100%\n600");
}

void TestSettings::size_written() {
    QFETCH(QByteArray, old_text);
    QFETCH(int, width);
    QFETCH(QByteArray, new_text);
    AppFolder d;
    if (!old_text.isEmpty()) {
        d.write("data/conf.inf", FILE_KEY_CONF, old_text);
    }
    {
        // The inner block destroys the window, which writes conf.inf before it is read below.
        const auto f = make_window(d);
        f->setWindowState(Qt::WindowNoState);
        f->resize(width > 0 ? width : screen_rect().width(), 600);
        if (width == 0) {
            f->setWindowState(Qt::WindowMaximized);
            // A maximised window keeps the screen's height, so the expected line uses the actual
            // height instead of 600.
            new_text.replace("600", QByteArray::number(f->height()));
        }
        // A resize the screen cannot hold leaves a different width, e.g. 770 on a 640-wide screen,
        // and the case is skipped.
        if (f->width() != (width > 0 ? width : f->width())) {
            QSKIP("the screen is too narrow for this window width");
        }
    }
    QCOMPARE(d.read("data/conf.inf", FILE_KEY_CONF), new_text);
}

// The options ask for English and its file is then removed: one Warning titled "Error", a quit
// request, and LANGUAGE_TEXT_COUNT texts that are empty, so the menu title is empty.
void TestSettings::missing_language() {
    AppFolder d;
    d.write("data/inf002", FILE_KEY_OPTIONS, "EN\n1\n4\n0");
    QVERIFY(QFile::remove(d.path() + "data/languages/EN"));
    const auto f = make_window(d);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Error"));
    QCOMPARE(messages[0].text,
             QStringLiteral(
                 "The language file definition (\"data/languages/EN\") could not be charged."));
    QVERIFY(messages[0].style == toolkit::MessageStyle::Warning);
    QVERIFY(Application::quit_requested());
    QCOMPARE(f->language_texts.size(), LANGUAGE_TEXT_COUNT);
    QCOMPARE(f->form()->game_menu->title(), QString());
}

int main(int argc, char** argv) {
    // An offscreen screen of a chosen size.
    const QByteArray size = qEnvironmentVariable("GLOUTO_TEST_SCREEN", "1024x768").toLatin1();
    const QList<QByteArray> dimensions = size.split('x');
    QTemporaryDir folder;
    const QString config = folder.filePath("screen.json");
    QFile file(config);
    if (dimensions.size() != 2 || !file.open(QIODevice::WriteOnly)) {
        return 2;
    }
    // The two parts go into the JSON as they are, as the one screen's width and height at 96 DPI
    // and a pixel ratio of 1.
    file.write("{\"screens\":[{\"name\":\"Screen\",\"x\":0,\"y\":0,\"width\":" + dimensions[0] +
               ",\"height\":" + dimensions[1] +
               ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    file.close();
    // Must be set before the QApplication is built, which reads the platform and its config file.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings.moc"
