// The level chooser: the recent-files list, the window laid out for its
// rows and its mode, hover and click, the file dialog, and what a choice
// does in each mode, and which window gets the keyboard back.
#include <QtTest>

#include "platform/toolkit.h"
#include "score_windows.h"
#include "store/split.h"
#include "ui_level_chooser.h"
#include "ui_main_window.h"
#include "ui_score_dialog.h"

namespace {

// Reads the recent-files store kept in "data/inf001" and splits it at "\r\n". The first check in
// recent_files_list relies on this giving an empty list while the file does not exist yet.
QStringList recent_list(const ScoreWindows& w) {
    return split_text(QString::fromUtf8(w.read("data/inf001", FILE_KEY_RECENT_FILES)), "\r\n");
}

}  // namespace

class TestLevelChooser : public QObject {
    Q_OBJECT

private slots:
    // The hook is installed once for the whole run and collects the text of every message the
    // program would show, so tests can assert on messages instead of getting a popup; init empties
    // the list before each test.
    void initTestCase() {
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void init() { messages.clear(); }

    // Each add_recent call writes the list back to inf001 at once, so recent_list sees every step.
    // After a, b, a the list is a, b: a path used again moves to the top instead of being stored
    // twice.
    void recent_files_list() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        QCOMPARE(recent_list(w), QStringList());
        for (const char* name : {"a.niv", "b.niv", "a.niv"}) {
            c.add_recent(w.path(name));
        }
        // No path twice, the last one used at the top.
        QCOMPARE(recent_list(w), QStringList({w.path("a.niv"), w.path("b.niv")}));
        // In the raw file each path, including the last, ends with "\r\n", and paths are stored as
        // UTF-8.
        QCOMPARE(w.read("data/inf001", FILE_KEY_RECENT_FILES),
                 (w.path("a.niv") + "\r\n" + w.path("b.niv") + "\r\n").toUtf8());
        for (const char* name : {"c.niv", "d.niv", "e.niv", "f.niv"}) {
            c.add_recent(w.path(name));
        }
        // Five is the limit. Once f is added the oldest entry, b, falls off, leaving f, e, d, c,
        // a.
        QCOMPARE(recent_list(w), QStringList({w.path("f.niv"), w.path("e.niv"), w.path("d.niv"),
                                              w.path("c.niv"), w.path("a.niv")}));
        // Choosing d, which is already stored, only moves it to the top. Nothing falls off and the
        // list keeps five entries.
        c.add_recent(w.path("d.niv"));
        QCOMPARE(recent_list(w), QStringList({w.path("d.niv"), w.path("f.niv"), w.path("e.niv"),
                                              w.path("c.niv"), w.path("a.niv")}));
        // Case matters: another spelling is another path.
        c.add_recent(w.path("D.niv"));
        // Only the first two entries are checked because the sixth path pushes a further entry out
        // of the five.
        QCOMPARE(recent_list(w).mid(0, 2), QStringList({w.path("D.niv"), w.path("d.niv")}));
    }

    // Paths of up to 60 characters are shown whole. Longer ones become the first 25 characters, "
    // ... " and the last 30, which is 25 + 5 + 30 = 60, so 61 and 200 both shrink to 60.
    void shortened_paths_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown_length");
        QTest::newRow("60") << 60 << 60;
        QTest::newRow("61") << 61 << 60;
        QTest::newRow("200") << 200 << 60;
        QTest::newRow("short") << 5 << 5;
    }
    void shortened_paths() {
        QFETCH(int, length);
        QFETCH(int, shown_length);
        QString path;
        // The path cycles through the alphabet, so a wrong left or right cut gives different
        // letters and the comparison fails.
        for (int i = 0; i < length; ++i) {
            path += QChar('a' + i % 26);
        }
        const QString shortened = LevelChooser::shorten_path(path);
        QCOMPARE(shortened.size(), shown_length);
        if (length > 60) {
            QCOMPARE(shortened, path.left(25) + " ... " + path.right(30));
        } else {
            QCOMPARE(shortened, path);
        }
    }

    // The expected sizes follow from the row count n. For n ≥ 1 the panel height is 31·n + 24 (1
    // gives 55, 5 gives 179), the buttons sit 23 below it, and the window is 60 taller than the
    // button y. For n = 0 the panel is hidden and the buttons sit at 18.
    void window_follows_rows_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("absent");
        QTest::addColumn<int>("panel1");
        QTest::addColumn<int>("button_y");
        QTest::addColumn<int>("window_height");
        QTest::newRow("none") << 0 << 0 << 0 << 18 << 78;
        QTest::newRow("only missing files") << 0 << 3 << 0 << 18 << 78;
        QTest::newRow("one") << 1 << 0 << 55 << 78 << 138;
        QTest::newRow("three, two missing skipped") << 3 << 2 << 117 << 140 << 200;
        QTest::newRow("five") << 5 << 0 << 179 << 202 << 262;
    }
    void window_follows_rows() {
        QFETCH(int, existing);
        QFETCH(int, absent);
        QFETCH(int, panel1);
        QFETCH(int, button_y);
        QFETCH(int, window_height);
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        QByteArray text;
        QStringList present_paths;
        int missing = 0;
        // When no file exists every entry is a missing one. Otherwise odd indices become missing
        // until `absent` are used, so (3, 2) gives present, missing, present, missing, present.
        for (int i = 0; i < existing + absent; ++i) {
            QString path = w.path(QStringLiteral("f%1.niv").arg(i));
            if (missing < absent && (existing == 0 || i % 2 == 1)) {
                path = w.path(QStringLiteral("missing%1.niv").arg(i));
                missing += 1;
            } else {
                w.write_level_file(QStringLiteral("f%1.niv").arg(i));
                present_paths << path;
            }
            text += path.toUtf8() + "\r\n";
        }
        // Only the first `existing` present paths are kept for the comparison with recent_paths
        // below.
        present_paths = present_paths.mid(0, existing);
        w.write("data/inf001", FILE_KEY_RECENT_FILES, text);

        // The layout and rows are computed on show, from the inf001 file written just above.
        c.show();
        const Ui::LevelChooser& ui = *c.form();
        // row_count counts only files that exist on disk; missing entries get no row.
        QCOMPARE(int(c.row_count), existing);
        QCOMPARE(ui.Panel1->isVisible(), existing > 0);
        QCOMPARE(ui.Panel1->height(), panel1);
        QCOMPARE(ui.Btn_LoadLevel->y(), button_y);
        QCOMPARE(ui.BitBtn_Glouto2005->y(), button_y);
        QCOMPARE(c.height(), window_height);
        QCOMPARE(ui.Panel_Border->height(), window_height - 20);
        QCOMPARE(ui.PaintBox_Border->height(), window_height - 20);
        const QStringList& t = w.form.language_texts;
        // The load button reads text 63 with no rows and 67 otherwise. The label uses text 64 for
        // one file and texts 65 and 66 around the count for several.
        QCOMPARE(ui.Btn_LoadLevel->text(), t.value(existing == 0 ? 63 : 67));
        if (existing == 1) {
            QCOMPARE(ui.Label_recent_files->text(), t.value(64));
        } else if (existing > 1) {
            QCOMPARE(ui.Label_recent_files->text(),
                     t.value(65) + " " + QString::number(existing) + " " + t.value(66));
        }
        for (int i = 0; i < existing; ++i) {
            QCOMPARE(c.recent_paths[i], present_paths[i]);
        }
        // The missing files stay in the list until pushed out.
        QCOMPARE(recent_list(w).size(), existing + absent);
        c.hide();
    }

    // In the default mode the built-in-set button is hidden and the load button sits at x 93. In
    // HIGH_SCORES mode the hidden button shows and the load button moves to x 164.
    void buttons_follow_mode() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        c.show();
        QVERIFY(!c.form()->BitBtn_Glouto2005->isVisible());
        QCOMPARE(c.form()->Btn_LoadLevel->x(), 93);
        c.hide();
        // The mode is set while the chooser is hidden because the buttons are placed when it is
        // shown.
        c.choice_mode = "HIGH_SCORES";
        c.show();
        QVERIFY(c.form()->BitBtn_Glouto2005->isVisible());
        QCOMPARE(c.form()->Btn_LoadLevel->x(), 164);
        c.reject();
        // Closing brings the default mode back for the main window's menu.
        QCOMPARE(c.choice_mode, QString("PLAY"));
    }

    // Rows are numbered from 1, and hovered_row 0 means no row is under the mouse.
    void row_hover() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        QByteArray text;
        for (int i = 0; i < 3; ++i) {
            text += w.write_level_file(QStringLiteral("s%1.niv").arg(i)).toUtf8() + "\r\n";
        }
        w.write("data/inf001", FILE_KEY_RECENT_FILES, text);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const Ui::LevelChooser& ui = *c.form();
        move_mouse_over(ui.Panel_recent2, QPoint(30, 10));
        QTRY_COMPARE(int(c.hovered_row), 2);
        // The hovered row's text turns to (221, 213, 0) while the other rows stay white.
        QCOMPARE(ui.Panel_recent2->palette().color(QPalette::WindowText), QColor(221, 213, 0));
        QCOMPARE(ui.Panel_recent1->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The row picture under the mouse is the highlighted one.
        const QImage image = ui.PaintBox1->grab().toImage();
        // The row pictures in PaintBox1 are 31 px apart. The pixel 13 px into row 2 differs from
        // the one in row 1, while row 3 (62 + 13) matches row 1, so only the hovered row's picture
        // changes.
        QVERIFY(image.pixelColor(13, 31 + 13) != image.pixelColor(13, 13));
        QCOMPARE(image.pixelColor(13, 13), image.pixelColor(13, 62 + 13));
        // The label is not a row, so moving over it clears the hover and the colour goes back to
        // white.
        move_mouse_over(ui.Label_recent_files, QPoint(5, 5));
        QTRY_COMPARE(int(c.hovered_row), 0);
        QCOMPARE(ui.Panel_recent2->palette().color(QPalette::WindowText), QColor(Qt::white));
        c.hide();
    }

    // row_at_height uses a 31 px pitch with a 27 px picture: 0 to 26 is row 1 and 27 to 30 is the
    // gap, which gives 0. For example 127 = 4·31 + 3 is inside row 5. 156 = 5·31 + 1 would be a
    // sixth row, which does not exist, so it gives 0.
    void row_under_mouse_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("top") << 0 << 1;
        QTest::newRow("picture 1 bottom") << 26 << 1;
        QTest::newRow("gap after 1") << 27 << 0;
        QTest::newRow("gap end") << 30 << 0;
        QTest::newRow("picture 2") << 31 << 2;
        QTest::newRow("picture 5") << 4 * 31 + 3 << 5;
        QTest::newRow("below 5") << 5 * 31 + 1 << 0;
    }
    void row_under_mouse() {
        QFETCH(int, y);
        QFETCH(int, row);
        QCOMPARE(LevelChooser::row_at_height(y), row);
    }

    // two.niv is written with 3 levels, so level_count tells which file was loaded.
    void play_chosen_row() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        const QString one = w.write_level_file("one.niv", 2);
        const QString two = w.write_level_file("two.niv", 3);
        w.write("data/inf001", FILE_KEY_RECENT_FILES, (one + "\r\n" + two + "\r\n").toUtf8());
        // The menu command opens the chooser; a click on the second row
        // plays that file.
        QTimer::singleShot(0, &c, [&] {
            move_mouse_over(c.form()->Panel_recent2, QPoint(20, 10));
            QCOMPARE(int(c.hovered_row), 2);
            QTest::mouseClick(c.form()->Panel_recent2, Qt::LeftButton, {}, QPoint(20, 10));
        });
        w.form.new_game_personal_levelsClick();
        QVERIFY(!c.isVisible());
        // The click starts a game on the chosen file at level 1 with status 0. That file moves to
        // the top of the recent list, and no message is raised.
        QCOMPARE(w.form.levels_file, two);
        QCOMPARE(int(w.form.game_status), 0);
        QCOMPARE(int(w.form.game().state().level), 1);
        QCOMPARE(int(w.form.game().state().level_count), 3);
        QVERIFY(w.form.form()->PaintBox_Game->isVisibleTo(&w.form));
        QCOMPARE(recent_list(w), QStringList({two, one}));
        QVERIFY(messages.isEmpty());
        // The choice started the game loop, and the loop is stopped here before the windows in `w`
        // are destroyed.
        w.form.stop_loop();
    }

    void play_browsed_file() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        const QString other = w.write_level_file("other.niv", 4);
        toolkit::FileDialogOptions request;
        // The replaced file dialog records the options it was given and returns a path without
        // showing anything.
        c.OpenDialog1 = [&](QWidget*, const toolkit::FileDialogOptions& d) {
            request = d;
            return other;
        };
        QTimer::singleShot(0, &c, [&] { c.form()->Btn_LoadLevel->click(); });
        w.form.new_game_personal_levelsClick();
        // The expected options are text 10 as the title, text 23 with "(*.niv)" as the filter, and
        // "data/personals levels" inside the application folder as the starting folder.
        QCOMPARE(request.title, w.form.language_texts.value(10));
        QCOMPARE(request.filter, w.form.language_texts.value(23) + " (*.niv)");
        QCOMPARE(request.initial_folder, w.path("data/personals levels"));
        QCOMPARE(w.form.levels_file, other);
        QCOMPARE(int(w.form.game().state().level_count), 4);
        QCOMPARE(int(w.form.game_status), 0);
        // A browsed file goes into the recent list just like a file chosen from a row.
        QCOMPARE(recent_list(w), QStringList({other}));
        w.form.stop_loop();

        // Cancelled: nothing chosen, the chooser stays open.
        c.OpenDialog1 = [](QWidget*, const toolkit::FileDialogOptions&) { return QString(); };
        c.show();
        // The click handler is called directly while the chooser is showing, so visibility after
        // the cancel can be checked.
        c.Btn_LoadLevelClick();
        QVERIFY(c.isVisible());
        QCOMPARE(recent_list(w), QStringList({other}));
        c.hide();
    }

    // The score dialog's load button opens the chooser for scores, so a chosen row shows that
    // file's table instead of starting a game.
    void choice_for_scores() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        ScoreDialog& s = *w.scores;
        const QString personal_path = w.write_level_file("personal.niv", 1, {"Lia\t321\t01012006"});
        w.write("data/inf001", FILE_KEY_RECENT_FILES, (personal_path + "\r\n").toUtf8());
        QTimer::singleShot(0, &c, [&] {
            move_mouse_over(c.form()->Panel_recent1, QPoint(20, 10));
            QTest::mouseClick(c.form()->Panel_recent1, Qt::LeftButton, {}, QPoint(20, 10));
        });
        s.BitBtn_LoadClick();
        QVERIFY(!c.isVisible());
        QCOMPARE(s.shown_level_file, personal_path);
        // Only the file name is shown as the level label, without its folder, and scores are
        // padded to seven digits.
        QCOMPARE(s.form()->Label_Level->text(), QString("personal.niv"));
        QCOMPARE(s.form()->Name1->text(), QString("Lia"));
        QCOMPARE(s.form()->Score1->text(), QString("0000321"));
        QCOMPARE(int(w.form.game_status), 2);  // no game started

        // The built-in set's button brings the built-in table back.
        QTimer::singleShot(0, &c, [&] { c.form()->BitBtn_Glouto2005->click(); });
        // The built-in set's button empties shown_level_file. No built-in score file exists here,
        // so the table shows "-". The recent list keeps only the personal file.
        s.BitBtn_LoadClick();
        QCOMPARE(s.shown_level_file, QString());
        QCOMPARE(s.form()->Label_Level->text(), QString("Glouto 2005"));
        QCOMPARE(s.form()->Name1->text(), QString("-"));
        QCOMPARE(recent_list(w), QStringList({personal_path}));
    }

    // Closing the chooser gives the keyboard back to the window that opened
    // it: the score dialog, then, once that is over, the main window (while
    // another window is active).
    void focus_back_to_opener() {
        ScoreWindows w;
        LevelChooser& c = *w.chooser;
        ScoreDialog& s = *w.scores;
        // A separate top-level widget that can take focus serves as the window that is active
        // before the chooser opens in the second half.
        QWidget elsewhere;
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        w.form.show();
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // Closing without a choice must still return focus to the score dialog and reset
        // choice_mode to PLAY.
        QTimer::singleShot(0, &c, [&] { c.close(); });
        s.BitBtn_LoadClick();
        QTRY_VERIFY(s.isActiveWindow());
        QCOMPARE(c.choice_mode, QStringLiteral("PLAY"));

        // Here the chooser is opened directly, with no dialog open, while another window is
        // active. Closing it must activate the main window and give it the keyboard focus.
        s.hide();
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        c.show();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.close();
        QTRY_VERIFY(w.form.isActiveWindow());
        QVERIFY(w.form.hasFocus());
    }

private:
    // Filled by the message hook installed in initTestCase, and emptied by init before each test.
    QStringList messages;
};

// QTEST_MAIN supplies main, which runs each private slot in turn. The .moc include provides the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestLevelChooser)
#include "test_level_chooser.moc"
