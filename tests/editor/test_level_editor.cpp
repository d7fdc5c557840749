// The level editor window driven as a player would: painting with the mouse,
// saving, new and deleted levels, switching levels with unsaved changes, the
// state kept in data/conf.inf, a file named on the command line, and what
// the window shows.
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "app_folder.h"
#include "editor/level_editor.h"
#include "levels/builtin_levels.h"
#include "levels/game.h"
#include "levels/level_file.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/recent_files.h"
#include "store/split.h"
#include "ui/main_window.h"
#include "ui_level_editor.h"
#include "ui_main_window.h"
#include "widgets/picture_chooser.h"
#include "window_game.h"

namespace {

// Pixel centre of a grid cell. The grid's top-left corner is at (24, 85) and each cell is 26
// pixels square, so centre(2, 3) gives (24 + 78 + 13, 85 + 52 + 13) = (115, 150).
QPoint centre(int row, int column) {
    return {24 + 26 * column + 13, 85 + 26 * row + 13};
}

void send_mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    // A move names no button of its own. A press or a release names the given button.
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : button;
    // A press and a move report the given button as held, and a release reports none. A move sent
    // after a release therefore still reports the button as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    // The global position is mapped from the widget, so the point is the same whichever coordinate
    // a handler reads.
    QMouseEvent event(type, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the grid has already changed and the test
    // can compare at once.
    QApplication::sendEvent(w, &event);
}

// A playable level made of `wall` walls: pellets along row 1 and down
// column 13 to the ghost-house cell at (8, 13).
Grid playable_level(int16_t wall) {
    // The grid is indexed [row][column] and holds 17 × 27 cells, as new_file's all-pellet
    // comparison shows. The result has 25 + 6 = 31 pellets (code 0) and the ghost house (code 3);
    // every other cell is `wall`.
    Grid g{};
    for (auto& l : g) {
        l.fill(wall);
    }
    // Columns 1 to 25 of row 1 give 25 pellets, leaving border columns 0 and 26 as walls.
    for (int c = 1; c < 26; ++c) {
        g[1][c] = 0;
    }
    // Rows 2 to 7 of column 13 give 6 more pellets, which join row 1 to the house cell below them.
    for (int l = 2; l < 8; ++l) {
        g[l][13] = 0;
    }
    g[8][13] = 3;
    return g;
}

QList<int16_t> codes_of(const Grid& g) {
    // Cells are taken row after row, so cell (row, column) lands at index row * 27 + column.
    // level_of returns the same order, and tests read cell (2, 2) as index 2 * 27 + 2.
    QList<int16_t> codes;
    for (const auto& l : g) {
        for (int16_t c : l) {
            codes << c;
        }
    }
    return codes;
}

// Everything a test of the window needs: its own application folder, the
// main window and what it hands the editor, the messages shown, and answers
// to the questions.
struct Fixture {
    // Members are initialised in declaration order, so the folder exists before the main window
    // below is constructed on its path.
    AppFolder d;
    MainWindow f{nullptr, d.path()};
    // QTemporaryDir deletes its folder, and every level file written into it, when the fixture is
    // destroyed.
    QTemporaryDir file_folder;
    QStringList messages;
    QStringList questions;
    // Returned for every question. Tests change it before the action that asks.
    QString answer = QStringLiteral("no");

    Fixture() {
        // No message box ever appears; each text is collected in order, so tests compare the whole
        // list.
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    // Removes the hook so nothing later calls into this destroyed fixture.
    ~Fixture() { toolkit::intercept_messages(nullptr); }
    // What the game hands its editor.
    EditorContext context() { return editor_context(f); }
    QString text(int n) const { return f.language_texts.value(n); }

    void prepare(LevelEditor& e, const QString& save_path = QString()) {
        // Replaces the question dialog with a recorder. It keeps the question text and returns
        // `answer` as it stands at call time, so a test may change the answer between actions.
        e.ask_question = [this](const QString& q, const QString&) {
            questions << q;
            return answer;
        };
        // An empty path acts as a cancelled open dialog.
        e.choose_file_to_open = [] { return QString(); };
        // The path is captured by value so it outlives this call. With the default empty path,
        // every save dialog is cancelled.
        e.choose_file_to_save = [save_path] { return save_path; };
    }

    // A level file with one level per wall code given.
    QString level_file(const QString& name, const QList<int16_t>& walls) {
        // `walls` must not be empty. The first code goes into the text that carries the header,
        // and each later code appends one more block, so level n is built from walls[n - 1].
        QByteArray text = new_level_file_text(f.personal_levels_header,
                                              level_block(playable_level(walls.first())));
        for (qsizetype i = 1; i < walls.size(); ++i) {
            text += level_block(playable_level(walls[i]));
        }
        return write_text(name, text);
    }
    QString write_text(const QString& name, const QByteArray& text) {
        // Writes through write_data_file with the levels key, aimed at a file in the temporary
        // folder. The full path is returned.
        DataStore s(FILE_KEY_LEVELS);
        s.path = file_folder.filePath(name);
        write_data_file(s, text, 0, false);
        return s.path;
    }
    QByteArray read_text(const QString& path) const {
        // Loads through the level-file routine with the personal header. Comparing its result
        // before and after an action shows whether a file was left untouched.
        return load_level_file_text(FILE_KEY_LEVELS, path, f.personal_levels_header);
    }
    QByteArray conf() const {
        DataStore s(FILE_KEY_CONF);
        // The editor's remembered state is kept in the app folder's data/conf.inf. Tests compare
        // its lines after the editor closes.
        s.path = d.path() + QStringLiteral("data/conf.inf");
        return read_data_file(s, 0, {}, {}, false, true);
    }
};

QList<int16_t> level_of(const QByteArray& text, int n, int* count = nullptr) {
    // A throwaway Game, used only to parse level text through read_level.
    Game game_menu(nullptr, 26, 0, 0, 17, 27);
    QList<int16_t> codes;
    // n counts from 1.
    game_menu.read_level(codes, text, PERSONAL_LEVEL_HEADER_LINES, n);
    // Optional; receives the number of levels found in the text.
    if (count) {
        *count = game_menu.level_count();
    }
    return codes;
}

void open_level_file(LevelEditor& e, const QString& path) {
    // The second entry is the level to show (level_deletion passes its `shown` there); here it is
    // level 1.
    e.handle_open_request(QStringLiteral("open file"),
                          {path, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
}

}  // namespace

class TestLevelEditor : public QObject {
    Q_OBJECT

private slots:
    // The default symmetry applies: painting cell (r, c) also paints (r, 26 - c), (16 - r, c) and
    // (16 - r, 26 - c).
    void painting_with_the_mouse() {
        Fixture b;
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        QWidget* area = e.form()->PaintBox1;
        // Sets code 6 as the left-button code without opening the chooser's list.
        e.form()->picture_chooser->chosen_index = 6;
        send_mouse(area, QEvent::MouseButtonPress, centre(2, 3));
        send_mouse(area, QEvent::MouseMove, {10, 300});  // left of the grid
        send_mouse(area, QEvent::MouseMove, centre(2, 4));
        send_mouse(area, QEvent::MouseButtonRelease, centre(2, 4));
        send_mouse(area, QEvent::MouseMove, centre(2, 5));  // button up: nothing
        // The stroke covered columns 3 and 4 of row 2. The mirrors add columns 23 and 22 and row
        // 14, giving eight cells.
        for (const QPoint& c : {QPoint(3, 2), QPoint(23, 2), QPoint(3, 14), QPoint(23, 14),
                                QPoint(4, 2), QPoint(22, 2), QPoint(4, 14), QPoint(22, 14)}) {
            QCOMPARE(e.grid.cells[c.y()][c.x()], int16_t(6));
        }
        // A total of exactly 8 shows that neither the move off the grid nor the move after the
        // release painted. Column 5, or its mirror at 21, would have raised the count.
        int walls = 0;
        for (const auto& l : e.grid.cells) {
            walls += int(std::count(l.begin(), l.end(), int16_t(6)));
        }
        QCOMPARE(walls, 8);
        QVERIFY(e.is_modified());

        // The right button clears to a pellet; one mirror only.
        e.form()->check_horizontal->setChecked(false);
        // With the horizontal box cleared, only the column mirror (2, 23) follows the right
        // button. The row mirror (14, 3) keeps its wall.
        send_mouse(area, QEvent::MouseButtonPress, centre(2, 3), Qt::RightButton);
        send_mouse(area, QEvent::MouseButtonRelease, centre(2, 3), Qt::RightButton);
        QCOMPARE(e.grid.cells[2][3], int16_t(0));
        QCOMPARE(e.grid.cells[2][23], int16_t(0));
        QCOMPARE(e.grid.cells[14][3], int16_t(6));

        // The tile picture is drawn in the cell.
        const QImage tile = toolkit::load_picture(QStringLiteral("wall_grey")).toImage();
        QVERIFY(!tile.isNull());
        const QImage view = e.grab().toImage();
        // Cell (14, 3) still holds code 6. Its pixel at offset (5, 7) matches pixel (5, 7) of the
        // wall_grey picture, so that picture is drawn from the cell's top-left corner.
        QCOMPARE(view.pixelColor(24 + 26 * 3 + 5, 85 + 26 * 14 + 7), tile.pixelColor(5, 7));
    }

    void save_an_untitled_file() {
        Fixture b;
        LevelEditor e(b.context());
        const QString path = b.file_folder.filePath(QStringLiteral("new.niv"));
        b.prepare(e, path);
        e.show();
        // A fresh editor starts untitled, with the load button off.
        QVERIFY(e.current_file.isEmpty());
        QVERIFY(!e.form()->btn_load->isEnabled());

        e.save_level();  // all pellets: no ghost house
        // Text 53 is the refusal for a grid without a ghost house. Nothing is written, not even an
        // empty file.
        QCOMPARE(b.messages, QStringList{b.text(53)});
        QVERIFY(!QFile::exists(path));

        // Assigning the grid directly is enough for the save to see the new level.
        e.grid.cells = playable_level(11);
        e.save_level();
        QCOMPARE(b.messages.last(), b.text(38));
        QCOMPARE(e.current_file, path);
        QCOMPARE(e.form()->label_file_name->text(), QStringLiteral("new.niv"));
        QVERIFY(e.form()->btn_load->isEnabled());
        QVERIFY(!e.is_modified());
        const QByteArray text = b.read_text(path);
        // A new file holds the personal header, then a line holding "-", then the level block.
        QVERIFY(text.startsWith(b.f.personal_levels_header + "\n-\n"));
        int count = 0;
        QCOMPARE(level_of(text, 1, &count), codes_of(playable_level(11)));
        QCOMPARE(count, 1);
        // file_text keeps the saved text in memory and matches what is on disk.
        QCOMPARE(e.file_text, text);
    }

    void save_failure() {
        Fixture b;
        LevelEditor e(b.context());
        // The "missing" folder is never created, so the write fails.
        b.prepare(e, b.file_folder.filePath(QStringLiteral("missing/x.niv")));
        e.show();
        e.grid.cells = playable_level(4);
        QVERIFY(!e.save_level());
        // Only text 39 appears; the success message 38 is not added.
        QCOMPARE(b.messages, QStringList{b.text(39)});
        // Nothing changes: still untitled, the changes still unsaved.
        QVERIFY(e.current_file.isEmpty());
        QVERIFY(e.file_text.isEmpty());
        QVERIFY(e.is_modified());
        QVERIFY(!e.form()->btn_load->isEnabled());
    }

    void new_level_then_discard() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("two.niv"), {4, 6});
        const QByteArray before = b.read_text(path);
        LevelEditor e(b.context());
        b.prepare(e);
        open_level_file(e, path);
        // The file holds two levels, so a new level becomes number 3.
        QCOMPARE(e.level_count, uint16_t(2));

        e.new_level();
        // The new level is pending: it is shown and listed but is not in the file until saved.
        QCOMPARE(e.current_level, uint16_t(3));
        QCOMPARE(e.form()->level_list->count(), 3);
        QCOMPARE(e.form()->label_level->text(), e.level_word + QStringLiteral(" 3"));
        // Only one level may be pending. The second call is refused with text 30 and adds nothing.
        e.new_level();
        QCOMPARE(b.messages, QStringList{b.text(30)});

        // A change on the pending level, so leaving it asks a question first.
        e.draw_cell(centre(5, 5).x(), centre(5, 5).y(), 4);
        e.form()->level_list->setCurrentIndex(0);
        b.answer = QStringLiteral("cancel");
        // Cancel loads nothing and puts the list back on the level shown.
        e.load_level();
        QCOMPARE(b.questions, QStringList{b.text(26)});
        QCOMPARE(e.current_level, uint16_t(3));
        QCOMPARE(e.form()->level_list->currentIndex(), 2);  // back on the level shown

        e.form()->level_list->setCurrentIndex(0);
        b.answer = QStringLiteral("no");
        // No drops the pending level along with its change. The list shrinks back to two entries
        // and the file stays the same byte for byte.
        e.load_level();
        QCOMPARE(e.current_level, uint16_t(1));
        QCOMPARE(e.form()->level_list->count(), 2);
        QCOMPARE(e.level_pending, uint16_t(0));
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(4)));
        QCOMPARE(b.read_text(path), before);
    }

    void new_level_saved_at_the_end() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("two.niv"), {4, 6});
        LevelEditor e(b.context());
        b.prepare(e);
        open_level_file(e, path);
        e.new_level();
        e.grid.cells = playable_level(8);
        // Saving a pending level appends it as level 3 and clears the pending number.
        e.save_level();
        const QByteArray text = b.read_text(path);
        int count = 0;
        QCOMPARE(level_of(text, 3, &count), codes_of(playable_level(8)));
        QCOMPARE(count, 3);
        QCOMPARE(e.form()->level_list->count(), 3);
        QCOMPARE(e.level_pending, uint16_t(0));

        // Saving again replaces level 3, nothing is appended.
        e.grid.paint(2, 2, 10, false, false);
        // The second save rewrites level 3 in place. Cell (2, 2), at index 2 * 27 + 2, now holds
        // 10, the count stays 3 and level 1 is untouched.
        e.save_level();
        QCOMPARE(level_of(b.read_text(path), 3, &count)[2 * 27 + 2], int16_t(10));
        QCOMPARE(count, 3);
        QCOMPARE(level_of(b.read_text(path), 1), codes_of(playable_level(4)));
    }

    void yes_to_question_saves_silently() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("two.niv"), {4, 6});
        LevelEditor e(b.context());
        b.prepare(e);
        open_level_file(e, path);
        // Drawing code 9 at cell (3, 3) makes level 1 changed.
        e.draw_cell(centre(3, 3).x(), centre(3, 3).y(), 9);
        b.answer = QStringLiteral("yes");
        e.form()->level_list->setCurrentIndex(1);
        // Yes saves level 1, without the save message, before loading level 2. In the file, cell
        // (3, 3) at index 3 * 27 + 3 now holds 9.
        e.load_level();
        QVERIFY(b.messages.isEmpty());
        QCOMPARE(e.current_level, uint16_t(2));
        QCOMPARE(level_of(b.read_text(path), 1)[3 * 27 + 3], int16_t(9));

        // The level already shown: a message, no question.
        b.questions.clear();
        // Level 2 is both shown and selected. The message is text 27, then the number, then text
        // 28.
        e.load_level();
        QCOMPARE(b.messages, QStringList{b.text(27) + QStringLiteral(" 2 ") + b.text(28)});
        QVERIFY(b.questions.isEmpty());
    }

    void level_deletion_data() {
        // Level on screen when deleting.
        QTest::addColumn<int>("shown");
        // Level shown after the deletion.
        QTest::addColumn<int>("after");
        // Wall codes of the two levels left, in file order.
        QTest::addColumn<QList<int>>("remaining");
        // Deleting the last of three levels leaves the levels built from 4 and 6, and the new last
        // level, 2, is shown.
        QTest::newRow("the last level, shown") << 3 << 2 << QList<int>{4, 6};
        // Deleting level 2 moves the level built from 8 up to number 2, and that level is shown.
        QTest::newRow("the middle level") << 2 << 2 << QList<int>{4, 8};
    }
    void level_deletion() {
        QFETCH(int, shown);
        QFETCH(int, after);
        QFETCH(QList<int>, remaining);
        Fixture b;
        const QString path = b.level_file(QStringLiteral("three.niv"), {4, 6, 8});
        LevelEditor e(b.context());
        b.prepare(e);
        e.handle_open_request(
            QStringLiteral("open file"),
            {path, QString::number(shown), QStringLiteral("1"), QStringLiteral("1")});
        // No keeps all three levels.
        b.answer = QStringLiteral("no");
        e.delete_level();
        QCOMPARE(level_of(b.read_text(path), 3), codes_of(playable_level(8)));  // kept
        b.answer = QStringLiteral("yes");
        // Yes deletes the shown level and rewrites the file.
        e.delete_level();
        // French sets the mark off with a no-break space, the others do not.
        QCOMPARE(b.questions.last(),
                 b.text(32) + QStringLiteral(" %1").arg(shown) +
                     (b.f.language_code == "FR" ? QStringLiteral("\u00A0?") : QStringLiteral("?")));
        QCOMPARE(e.current_level, uint16_t(after));
        QCOMPARE(e.level_count, uint16_t(2));
        QCOMPARE(e.form()->level_list->count(), 2);
        QCOMPARE(e.form()->level_list->currentIndex(), after - 1);
        const QByteArray text = b.read_text(path);
        int count = 0;
        QCOMPARE(level_of(text, 1, &count), codes_of(playable_level(remaining[0])));
        QCOMPARE(level_of(text, 2), codes_of(playable_level(remaining[1])));
        QCOMPARE(count, 2);
        // remaining[after - 1] turns the 1-based level number into a list index.
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(remaining[after - 1])));

        // The answer is still yes, so the first call brings the file down to one level. The second
        // call is refused with text 31.
        e.delete_level();
        e.delete_level();  // one level left
        QCOMPARE(b.messages.last(), b.text(31));
    }

    void delete_without_file() {
        Fixture b;
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        // An untitled set has no file to delete from: text 33 appears and no question is asked.
        e.delete_level();
        QCOMPARE(b.messages, QStringList{b.text(33)});
        QVERIFY(b.questions.isEmpty());
    }

    void invalid_file_keeps_current_file() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("good.niv"), {4, 6});
        // A file without the level header.
        const QString bad_file = b.write_text(QStringLiteral("bad.niv"), "something else\n");
        LevelEditor e(b.context());
        b.prepare(e);
        open_level_file(e, path);
        e.form()->level_list->setCurrentIndex(1);
        e.load_level();
        e.choose_file_to_open = [bad_file] { return bad_file; };
        // Text 37 reports the unreadable file. The current file, level 2 and its grid all stay.
        e.open_file();
        QCOMPARE(b.messages, QStringList{b.text(37)});
        QCOMPARE(e.current_file, path);
        QCOMPARE(e.current_level, uint16_t(2));
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(6)));
    }

    void file_rewritten_in_crlf_loads() {
        Fixture b;
        QByteArray text =
            new_level_file_text(b.f.personal_levels_header, level_block(playable_level(4)));
        text += level_block(playable_level(6));
        // Every line ending becomes CRLF.
        text.replace("\n", "\r\n");
        const QString path = b.write_text(QStringLiteral("crlf.niv"), text);
        LevelEditor e(b.context());
        b.prepare(e);
        e.handle_open_request(
            QStringLiteral("open file"),
            {path, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")});
        // Level 2 still parses with CRLF endings.
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(6)));
        e.grid.paint(3, 3, 5, false, false);
        e.save_level();
        const QByteArray after = b.read_text(path);
        // The save writes the whole file back with LF endings only, and level 1 survives the
        // rewrite.
        QVERIFY(!after.contains('\r'));
        QCOMPARE(level_of(after, 1), codes_of(playable_level(4)));
    }

    void new_file() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("two.niv"), {4, 6});
        LevelEditor e(b.context());
        b.prepare(e);
        open_level_file(e, path);
        // Resets to one all-pellet level in an untitled set.
        e.new_file();
        QVERIFY(e.current_file.isEmpty());
        // The untitled label is text 22 between "- " and " -".
        QCOMPARE(e.form()->label_file_name->text(),
                 QStringLiteral("- ") + b.text(22) + QStringLiteral(" -"));
        QCOMPARE(e.current_level, uint16_t(1));
        QCOMPARE(e.level_count, uint16_t(1));
        QCOMPARE(e.form()->level_list->count(), 1);
        QVERIFY(!e.form()->btn_load->isEnabled());
        QVERIFY(e.file_text.isEmpty());
        // Code 0 everywhere: 17 × 27 pellets.
        QCOMPARE(codes_of(e.grid.cells), QList<int16_t>(17 * 27, 0));
    }

    void shown_file_name_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayed");
        // Names of up to 21 characters are shown whole. Longer names show "..." plus their last 22
        // characters, so the 22-character name keeps every character after the dots and the
        // 30-character name loses its first eight.
        QTest::newRow("short") << "a.niv"
                               << "a.niv";
        QTest::newRow("21 characters") << "abcdefghijklmnopq.niv"
                                       << "abcdefghijklmnopq.niv";
        QTest::newRow("22 characters") << "abcdefghijklmnopqr.niv"
                                       << "...abcdefghijklmnopqr.niv";
        QTest::newRow("30 characters") << "abcdefghijklmnopqrstuvwxyz.niv"
                                       << "...ijklmnopqrstuvwxyz.niv";
    }
    void shown_file_name() {
        QFETCH(QString, name);
        QFETCH(QString, displayed);
        Fixture b;
        const QString path = b.level_file(name, {4});
        LevelEditor e(b.context());
        b.prepare(e);
        open_level_file(e, path);
        QCOMPARE(e.form()->label_file_name->text(), displayed);
    }

    void state_kept_between_runs() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("three.niv"), {4, 6, 8});
        {
            LevelEditor e(b.context());
            b.prepare(e);
            e.show();
            open_level_file(e, path);
            // Level 2 is loaded, the vertical box is cleared, then level 4 is made pending.
            e.form()->level_list->setCurrentIndex(1);
            e.load_level();
            e.form()->check_vertical->setChecked(false);
            e.new_level();  // pending: the level before it is kept
            QCOMPARE(e.current_level, uint16_t(4));
            // The block ends and destroys the editor before conf.inf is read.
            e.close();
            QVERIFY(!e.isVisible());
        }
        // Line by line: the file's path; level 3, which is the last level in the file rather than
        // the pending 4 or the 2 loaded earlier; 0 for the cleared vertical box; 1 for the
        // horizontal box; then two lines as the editor writes them.
        QCOMPARE(b.conf(), path.toUtf8() + "\n3\n0\n1\n100%\n0\n");
        // A new editor on the same app folder restores the file, level 3 with its grid, and both
        // boxes.
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        QCOMPARE(e.current_file, path);
        QCOMPARE(e.current_level, uint16_t(3));
        QVERIFY(!e.form()->check_vertical->isChecked());
        QVERIFY(e.form()->check_horizontal->isChecked());
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(8)));
        QCOMPARE(e.form()->level_list->count(), 3);
        QVERIFY(e.form()->btn_load->isEnabled());
    }

    void state_without_file() {
        Fixture b;
        {
            LevelEditor e(b.context());
            b.prepare(e);
            e.show();
            e.close();
        }
        // The untitled set leaves a line that opens nothing, so the main
        // window still finds its two lines at 4 and 5.
        QCOMPARE(b.conf(), QByteArray("-\n1\n1\n1\n100%\n0\n"));
        // On reopening, "-" opens nothing and raises no message.
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        QVERIFY(e.current_file.isEmpty());
        QCOMPARE(e.current_level, uint16_t(1));
        QVERIFY(b.messages.isEmpty());
    }

    void close_with_changes() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("one.niv"), {4});
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        open_level_file(e, path);
        e.draw_cell(centre(4, 4).x(), centre(4, 4).y(), 1);
        b.answer = QStringLiteral("cancel");
        // Cancel keeps the window open after a single question.
        e.close();
        QVERIFY(e.isVisible());
        QCOMPARE(b.questions.size(), 1);
        b.answer = QStringLiteral("no");
        // No closes without saving. The file keeps wall 4 at (4, 4), the grid drops the change as
        // well, and is_modified turns false.
        e.close();
        QVERIFY(!e.isVisible());
        QCOMPARE(level_of(b.read_text(path), 1), codes_of(playable_level(4)));
        QVERIFY(!e.is_modified());
        QCOMPARE(e.grid.cells[4][4], int16_t(4));
    }

    void command_line_file_data() {
        // Three rows: an existing file by absolute path, the same file by a path relative to the
        // current folder, and a missing file.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("relative");
        QTest::newRow("existing file") << true << false;
        QTest::newRow("existing file, relative path") << true << true;
        QTest::newRow("missing file") << false << false;
    }
    void command_line_file() {
        QFETCH(bool, exists);
        QFETCH(bool, relative);
        Fixture b;
        const QString path = exists ? b.level_file(QStringLiteral("double click.niv"), {4, 6})
                                    : b.file_folder.filePath(QStringLiteral("missing.niv"));
        const QString original_dir = QDir::currentPath();
        if (relative) {
            // FormCreate resolves the relative name against the folder that is current at this
            // moment.
            QDir::setCurrent(b.file_folder.path());
        }
        b.f.FormCreate({relative ? QStringLiteral("double click.niv") : path});
        // Restored at once, so later steps and tests run in the usual folder.
        QDir::setCurrent(original_dir);
        QCOMPARE(b.f.opened_with_file, uint8_t(1));
        // The relative name is stored as the absolute path that level_file returned.
        QCOMPARE(b.f.command_line_file, path);
        LevelEditor e(b.context());
        b.prepare(e);
        // The main window reaches the editor through this global. It is reset before `e` goes out
        // of scope.
        level_editor = &e;
        // A missing file leaves the editor untitled and, as checked below, raises no message.
        QCOMPARE(e.current_file, exists ? path : QString());
        if (exists) {
            QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(4)));
            QCOMPARE(e.level_count, uint16_t(2));
        }
        // The editor shows itself modally once the event loop runs.
        bool seen = false;
        // The 50 ms wait lets the event loop start and the editor show itself before the check.
        QTimer::singleShot(50, &e, [&] {
            seen = e.isVisible() && e.isModal();
            e.close();
        });
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!e.isVisible());
        level_editor = nullptr;
        // Closing the editor clears the command-line flag.
        QCOMPARE(b.f.opened_with_file, uint8_t(0));
        QCOMPARE(e.current_file, exists ? path : QString());
        QVERIFY(b.messages.isEmpty());
        // The next start, from any folder, reopens the same file.
        if (exists) {
            // conf.inf keeps the absolute path, so a relative start still finds the file later.
            QVERIFY(b.conf().startsWith(path.toUtf8() + '\n'));
        }
    }

    void menu_opens_the_editor() {
        Fixture b;
        LevelEditor e(b.context());
        b.prepare(e);
        level_editor = &e;
        bool seen = false;
        // A zero timer runs inside the editor's modal loop, which trigger enters and leaves only
        // on done(0).
        QTimer::singleShot(0, &e, [&] {
            seen = e.isVisible() && e.isModal();
            e.done(0);
        });
        // trigger returns only once the editor is closed, so `seen` is already set when it is
        // checked.
        b.f.form()->manage_levels->trigger();
        level_editor = nullptr;
        QVERIFY(seen);
        QVERIFY(!e.isVisible());
    }

    void palette() {
        Fixture b;
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        PictureChooser* p = e.form()->picture_chooser;
        // Twelve tile pictures, one per code from 0 to 11, with code 4 chosen at first.
        QCOMPARE(p->images.size(), 12);
        QCOMPARE(p->chosen_index, uint16_t(4));
        for (int code = 0; code < 12; ++code) {
            // The names are texts 41 to 52, in code order.
            QCOMPARE(p->names[code], b.text(41 + code));
        }
        // The fourth row of the list (the chosen wall is left out) is the
        // ghost house, which the left button then paints; the right button
        // always paints a pellet.
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, 10));
        // The click at (20, 10) on the chooser opens its list.
        QVERIFY(p->is_open());
        p->selectItem(2 + 3 * (26 + 7) + 5);
        QCOMPARE(p->chosen_index, uint16_t(3));
        QWidget* area = e.form()->PaintBox1;
        send_mouse(area, QEvent::MouseButtonPress, centre(8, 13));
        send_mouse(area, QEvent::MouseButtonRelease, centre(8, 13));
        // The left button now paints code 3 at (8, 13).
        QCOMPARE(e.grid.cells[8][13], int16_t(3));
        QVERIFY(!p->is_open());  // a press on the grid folds the list
    }

    // Answering Yes to "save the changes?" only lets the action go on once
    // the level is saved: a refused level or a cancelled file dialog keeps
    // the editor where it was, changes and all.
    void yes_without_save_stays_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("untitled");
        // Each action gets a "level refused" row; every action except "load level" also gets an
        // untitled row, seven rows in all.
        for (const char* action : {"close", "load level", "open file", "new file"}) {
            QTest::addRow("%s, level refused", action) << QString(action) << false;
            if (QByteArray(action) != "load level") {
                QTest::addRow("%s, untitled, file dialog cancelled", action)
                    << QString(action) << true;
            }
        }
    }
    void yes_without_save_stays() {
        QFETCH(QString, action);
        QFETCH(bool, untitled);
        Fixture b;
        const QString path = b.level_file(QStringLiteral("two.niv"), {4, 6});
        const QString other_file = b.level_file(QStringLiteral("other.niv"), {8});
        const QByteArray before = b.read_text(path);
        LevelEditor e(b.context());
        // prepare leaves the save path empty, so any save dialog is cancelled.
        b.prepare(e);  // the save dialog gets cancelled
        // The open dialog would return a valid file, so only the failed save can stop open_file.
        e.choose_file_to_open = [other_file] { return other_file; };
        e.show();
        if (untitled) {
            // An untitled set with a valid level: the save needs a dialog, and that dialog is
            // cancelled.
            e.new_file();
            e.grid.cells = playable_level(6);
        } else {
            open_level_file(e, path);
            // Wall 4 over the ghost house makes the save refuse the level with text 53.
            e.draw_cell(centre(8, 13).x(), centre(8, 13).y(), 4);  // no ghost house
        }
        // Snapshots of the grid and the file name, used to show that nothing moved.
        const Grid shown = e.grid.cells;
        const QString level_file = e.current_file;
        b.messages.clear();
        b.answer = QStringLiteral("yes");

        if (action == "close") {
            e.close();
        } else if (action == "load level") {
            e.form()->level_list->setCurrentIndex(1);
            e.load_level();
        } else if (action == "open file") {
            e.open_file();
        } else {
            e.new_file();
        }
        // Each action asks exactly one question. Answering yes starts a save that never completes.
        QCOMPARE(b.questions.size(), 1);
        QVERIFY(e.isVisible());
        QCOMPARE(e.current_file, level_file);
        // The editor is still on level 1 at list index 0, even for "load level", which selected
        // index 1 before asking.
        QCOMPARE(e.current_level, uint16_t(1));
        QCOMPARE(e.form()->level_list->currentIndex(), 0);
        QCOMPARE(codes_of(e.grid.cells), codes_of(shown));
        QVERIFY(e.is_modified());
        // A refused level shows text 53; a cancelled dialog shows no message.
        QCOMPARE(b.messages, untitled ? QStringList() : QStringList{b.text(53)});
        QCOMPARE(b.read_text(path), before);
        if (!untitled) {
            QCOMPARE(e.flagged_cells(), QList<QPoint>());  // nothing to frame: no house
        }
    }

    // A refused save frames the cells at fault in red until the next
    // stroke; the pellets cut off by a wall here.
    void refused_cells_framed() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("one.niv"), {4});
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        open_level_file(e, path);
        e.form()->check_vertical->setChecked(false);
        e.form()->check_horizontal->setChecked(false);
        // With both mirrors off, wall 4 at (1, 20) cuts columns 21 to 25 of row 1 off from column
        // 13, the pellets' only way to the house.
        e.draw_cell(centre(1, 20).x(), centre(1, 20).y(), 4);
        QVERIFY(!e.save_level());
        QCOMPARE(b.messages, QStringList{b.text(EditorGrid::TEXT_UNREACHABLE_PELLETS)});
        QCOMPARE(e.flagged_cells().size(), 5);  // (21..25, 1)
        // Flags are QPoint(column, row).
        QVERIFY(e.flagged_cells().contains(QPoint(25, 1)));
        const QImage view = e.grab().toImage();
        // One pixel inside the left edge of cell (1, 22), at mid height, which lies on the red
        // frame.
        const QColor frame = view.pixelColor(24 + 26 * 22 + 1, 85 + 26 * 1 + 13);
        QVERIFY2(frame.red() > 200 && frame.green() < 60 && frame.blue() < 60,
                 qPrintable(frame.name()));
        // The same spot in cell (1, 5), whose pellet is reachable, shows no frame.
        QVERIFY(view.pixelColor(24 + 26 * 5 + 1, 85 + 26 * 1 + 13) != frame);

        QWidget* area = e.form()->PaintBox1;
        // The press alone clears the flags. The right button also puts a pellet back at (1, 20),
        // so the next save passes.
        send_mouse(area, QEvent::MouseButtonPress, centre(1, 20), Qt::RightButton);
        QVERIFY(e.flagged_cells().isEmpty());
        send_mouse(area, QEvent::MouseButtonRelease, centre(1, 20), Qt::RightButton);
        QVERIFY(e.save_level());
    }

    // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) and the two buttons walk the
    // strokes made with the mouse; loading a level forgets them.
    void undo_and_redo() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("two.niv"), {4, 6});
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        // The window must be exposed for key clicks to reach it.
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        open_level_file(e, path);
        // A freshly opened file has no history.
        QVERIFY(!e.form()->btn_undo->isEnabled());
        QVERIFY(!e.form()->btn_redo->isEnabled());
        QWidget* area = e.form()->PaintBox1;
        e.form()->picture_chooser->chosen_index = 6;
        send_mouse(area, QEvent::MouseButtonPress, centre(3, 3));
        send_mouse(area, QEvent::MouseMove, centre(3, 4));
        send_mouse(area, QEvent::MouseButtonRelease, centre(3, 4));
        const Grid painted = e.grid.cells;
        QCOMPARE(painted[3][4], int16_t(6));
        QCOMPARE(painted[3][22], int16_t(6));  // the mirror, in the same step
        // The press, the move and the release form one stroke, mirror included.
        QVERIFY(e.form()->btn_undo->isEnabled());

        // One undo takes back the whole stroke. The grid again equals the file, so it no longer
        // counts as modified.
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(4)));
        QVERIFY(!e.is_modified());
        QVERIFY(!e.form()->btn_undo->isEnabled());
        QVERIFY(e.form()->btn_redo->isEnabled());
        // Ctrl+Y redoes the stroke.
        QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.grid.cells, painted);
        QVERIFY(e.is_modified());
        e.form()->btn_undo->click();
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(4)));
        // Ctrl+Shift+Z also redoes the stroke.
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.grid.cells, painted);

        b.answer = QStringLiteral("no");
        e.form()->level_list->setCurrentIndex(1);
        // Answering no discards the redone stroke. Loading level 2 then empties both histories, so
        // Ctrl+Z changes nothing.
        e.load_level();
        QCOMPARE(e.current_level, uint16_t(2));
        QVERIFY(!e.form()->btn_undo->isEnabled());
        QVERIFY(!e.form()->btn_redo->isEnabled());
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(6)));
    }

    // A level whose rows are damaged in the file: its message, and the
    // list, the label and the grid all stay on the level shown.
    void damaged_level_changes_nothing() {
        Fixture b;
        QByteArray text =
            new_level_file_text(b.f.personal_levels_header, level_block(playable_level(4)));
        QByteArray damaged = level_block(playable_level(6));
        // Four bytes inside the second block's rows are overwritten with characters that are not
        // level codes.
        damaged.replace(5 * 55 + 10, 4, "x?;-");
        text += damaged;
        const QString path = b.write_text(QStringLiteral("damaged.niv"), text);
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        open_level_file(e, path);
        // The list still counts two levels; the damage shows only when level 2 is read.
        QCOMPARE(e.form()->level_list->count(), 2);
        e.form()->level_list->setCurrentIndex(1);
        e.load_level();
        QCOMPARE(b.messages, QStringList{b.text(37)});  // the level-file message
        QCOMPARE(e.current_level, uint16_t(1));
        // The list and the label go back to level 1.
        QCOMPARE(e.form()->level_list->currentIndex(), 0);
        QCOMPARE(e.form()->label_level->text(), e.level_word + QStringLiteral(" 1"));
        QCOMPARE(codes_of(e.grid.cells), codes_of(playable_level(4)));
    }

    // A saved set joins the recent level files (most recent first, by its
    // absolute path), so the game's level chooser offers it at once.
    void saved_file_joins_recents() {
        Fixture b;
        const QString old_file = b.level_file(QStringLiteral("old.niv"), {4});
        // An older file is already on the recent list.
        recent_files::add(b.d.path(), old_file);
        LevelEditor e(b.context());
        const QString path = b.file_folder.filePath(QStringLiteral("new.niv"));
        b.prepare(e, path);
        e.show();
        e.grid.cells = playable_level(6);
        QVERIFY(e.save_level());
        DataStore s(FILE_KEY_RECENT_FILES);
        // The recent list is kept in data/inf001.
        s.path = b.d.path() + QStringLiteral("data/inf001");
        const QList<QByteArray> lines =
            split_text(read_data_file(s, 0, {}, {}, false, true), QByteArrayLiteral("\r\n"));
        // The new file is first, by absolute path, and the older one follows.
        QCOMPARE(lines, (QList<QByteArray>{path.toUtf8(), old_file.toUtf8()}));
    }

    // Test play: the main window plays the level on the grid, saved or not;
    // a level that breaks the rules is refused like a save. Once the game
    // ends the editor comes back as it was.
    void test_play_of_the_level() {
        Fixture b;
        const QString path = b.level_file(QStringLiteral("one.niv"), {4});
        LevelEditor e(b.context());
        b.prepare(e);
        // Lets the main window reach this editor.
        level_editor = &e;
        e.show();
        open_level_file(e, path);
        // Hidden again before the main window opens the editor.
        e.hide();
        // Code 2 replaces the pellets at (1, 5) and, through the column mirror, at (1, 21). The
        // row mirror (15, 5) was already a wall.
        e.draw_cell(centre(1, 5).x(), centre(1, 5).y(), 2);  // unsaved, mirrored at 21
        const Grid tried_grid = e.grid.cells;
        bool refused = false;
        // Runs inside open_level_editor once the editor is shown. First a broken house is refused
        // like a save, leaving the editor visible with text 53. Then the grid is restored and the
        // button starts the game.
        QTimer::singleShot(0, &e, [&] {
            e.grid.cells[8][13] = 4;
            e.start_test_play();
            refused = e.isVisible() && b.messages == QStringList{b.text(53)};
            e.grid.cells = tried_grid;
            e.form()->btn_test_play->click();
        });
        // Returns once test play has started and the editor is hidden.
        b.f.open_level_editor();
        QVERIFY(refused);
        QVERIFY(!e.isVisible());
        QVERIFY(b.f.in_test_play());
        QVERIFY(b.f.loop_running());
        QCOMPARE(int(b.f.game().state().level_count), 1);
        // The level's 31 pellets minus the two covered by code 2 leave 29, which shows that the
        // unsaved grid is what gets played.
        QCOMPARE(b.f.game().state().pellets_left, 25 + 6 - 2);
        // With no levels file, the game plays the level from the editor rather than from disk.
        QVERIFY(b.f.levels_file.isEmpty());

        skip_banner(b.f);
        win_the_game(b.f);
        QCOMPARE(b.f.form()->Panel_Win->text(), b.text(119));
        // 4000 ms of game time end the test play.
        advance_game_time(b.f, 4000);  // no score table for a test game
        QVERIFY(!b.f.in_test_play());
        bool came_back = false;
        // A zero timer queued now runs only after the editor is shown again.
        QTimer::singleShot(0, &e, [&] {  // runs once the editor is back
            came_back = e.isVisible() && e.current_file == path && e.grid.cells == tried_grid &&
                        e.is_modified();
            e.done(0);
        });
        QTRY_VERIFY(came_back);
        QTRY_VERIFY(!e.isVisible());
        level_editor = nullptr;
        // Stops the game loop that test play started.
        b.f.stop_loop();
    }

    // The editor belongs to the main window; the main window's white
    // texts on black must not leak into it nor into its message boxes.
    void dark_texts_under_main_window() {
        Fixture b;
        // The main window is the editor's parent.
        LevelEditor e(b.context(), &b.f);
        b.prepare(e);
        b.f.show();
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        for (QLabel* text : {e.form()->label_file, e.form()->label_symmetry}) {
            // A qGray value below 100 out of 255 means dark text.
            QVERIFY2(qGray(text->palette().color(QPalette::WindowText).rgb()) < 100,
                     qPrintable(text->objectName()));
        }
        // The main window's own label keeps its yellow.
        QCOMPARE(b.f.form()->Label_Level->palette().color(QPalette::WindowText),
                 QColor(246, 237, 0));
    }

    void view_with_a_level() {
        Fixture b;
        // The built-in level 1 in a level file.
        QByteArray text = new_level_file_text(b.f.personal_levels_header, QByteArray());
        const QList<QByteArray> lines = built_in_levels().split('\n');
        for (int i = 1; i <= 17 && i < lines.size(); ++i) {
            text += lines[i] + '\n';
        }
        // When the text holds fewer than 31 + 17 line ends, a playable level is appended so the
        // file has a level to open.
        if (text.count('\n') < 31 + 17) {
            text += level_block(playable_level(4));
        }
        const QString path = b.write_text(QStringLiteral("view.niv"), text);
        LevelEditor e(b.context());
        b.prepare(e);
        e.show();
        open_level_file(e, path);
        const QImage view = e.grab().toImage();
        // If this environment variable is set, the grabbed picture is also saved to the path it
        // names; the checks below do not depend on it.
        const QString output = qEnvironmentVariable("GLOUTO_EDITOR_PNG");
        if (!output.isEmpty()) {
            view.save(output);
        }
        QCOMPARE(view.size(), QSize(740, 570));
        // The window background, above and to the right of the grid.
        QCOMPARE(view.pixelColor(700, 30), QColor(240, 240, 240));
        // At y = 64, above the grid, which starts at 85.
        QCOMPARE(view.pixelColor(400, 64), QColor(Qt::black));
        // x = 24 + 26 * 27 = 726 is the first pixel right of the last column, and y is three
        // pixels above the grid's bottom at 85 + 26 * 17 = 527. The colour there is mid grey.
        QCOMPARE(view.pixelColor(24 + 26 * 27, 85 + 26 * 17 - 3), QColor(128, 128, 128));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, with each *_data
// slot feeding rows to the test of the same name.
QTEST_MAIN(TestLevelEditor)
#include "test_level_editor.moc"
