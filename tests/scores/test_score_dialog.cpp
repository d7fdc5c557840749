// The score dialog: the table shown, the place a final score earns, name
// entry and saving (built-in score file and personal level files), reset,
// change of mode during an entry, the congratulation, and the end of a game
// handing its score over.
#include <QtTest>
#include <string>

#include "levels/level_file.h"
#include "platform/toolkit.h"
#include "score_windows.h"
#include "store/scores.h"
#include "ui_message_box.h"
#include "ui_score_dialog.h"

namespace {

// One score line is "name TAB score TAB date", with the date as ddMMyyyy, the same format today()
// produces.
QByteArray entry(const char* name, int score, const char* date = "01012006") {
    return QByteArray(name) + '\t' + QByteArray::number(score) + '\t' + date;
}

// A built-in table: mode 1 holds `mode1`, modes 0 and 2 one entry each.
QByteArray table(const QList<int>& mode1) {
    QByteArray b = "Meilleurs scores - test\r\n";
    b += entry("Zero", 50) + "\r\n";
    for (int p = 2; p <= 10; ++p) {
        b += "-\r\n";
    }
    for (int p = 1; p <= 10; ++p) {
        b += (p <= mode1.size() ? entry(("One" + std::to_string(p)).c_str(), mode1[p - 1])
                                : QByteArray("-")) +
             "\r\n";
    }
    b += entry("Two", 70) + "\r\n";
    for (int p = 2; p <= 10; ++p) {
        b += "-\r\n";
    }
    return b;
}

// Saved entries carry the current date, so expected lines are built with this value. A run across
// midnight could see the date change.
QString today() {
    return QDate::currentDate().toString("ddMMyyyy");
}

}  // namespace

class TestScoreDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void init() { messages.clear(); }

    // Without a score file the dialog shows the built-in set with "-" names and seven-zero scores.
    void without_score_file() {
        ScoreWindows w;
        ScoreDialog& s = *w.scores;
        const Ui::ScoreDialog& ui = *s.form();
        QCOMPARE(ui.Label_Level->text(), QString("Glouto 2005"));
        QCOMPARE(ui.Name1->text(), QString("-"));
        QCOMPARE(ui.Score10->text(), QString("0000000"));
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QVERIFY(!ui.BitBtn_Save->isVisibleTo(&s));
        QVERIFY(ui.BitBtn_Close->isVisibleTo(&s));
        // Nothing to save without an entry under way.
        QVERIFY(!s.save_scores(false));
        QVERIFY(!QFile::exists(w.path("data/inf003")));

        // The first finished game earns place 1 and the save creates the file.
        QCOMPARE(s.prepare_high_score(QString(), "2", 0), 1);
        QCOMPARE(ui.ComboBox_Mode->currentIndex(), 2);
        ui.New_best_score->setText("Ana");
        QVERIFY(s.save_scores(false));
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        QCOMPARE(l.size(), 31);
        QCOMPARE(l[0], score_header());
        QCOMPARE(l[21], "Ana\t0\t" + today().toLatin1());
        QCOMPARE(l.count("-"), 29);
        QCOMPARE(ui.Name1->text(), QString("Ana"));
        QCOMPARE(ui.Score1->text(), QString("0000000"));
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QVERIFY(ui.BitBtn_Close->isVisibleTo(&s));
    }

    void place_and_entry() {
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, table({900, 700, 300}), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        const Ui::ScoreDialog& ui = *s.form();

        // 800 falls between 900 and 700, so it earns place 2 of mode 1.
        QCOMPARE(s.prepare_high_score(QString(), "1", 800), 2);
        QCOMPARE(ui.ComboBox_Mode->currentIndex(), 1);
        QCOMPARE(int(s.new_rank), 2);
        QCOMPARE(int(s.entry_mode), 1);
        QVERIFY(ui.New_best_score->isVisibleTo(&s));
        // The name field is placed one 20 px row below Name1, on the row of place 2, and shows
        // text 95 as its prompt.
        QCOMPARE(ui.New_best_score->y(), ui.Name1->y() + 20);
        QCOMPARE(ui.New_best_score->text(), w.form.language_texts.value(95));
        QCOMPARE(ui.New_best_score2->y(), 29);
        QCOMPARE(ui.New_best_score2->text(), QString("0000800"));
        QVERIFY(ui.BitBtn_Save->isVisibleTo(&s));
        QVERIFY(!ui.BitBtn_Close->isVisibleTo(&s));
        // The places from the new one down are shown one row lower.
        // Taken and free places are padded alike.
        QCOMPARE(ui.Name1->text(), QString("One1"));
        QCOMPARE(ui.Score1->text(), QString("0000900"));
        QCOMPARE(ui.Name3->text(), QString("One2"));
        QCOMPARE(ui.Score3->text(), QString("0000700"));
        QCOMPARE(ui.Score4->text(), QString("0000300"));
        QCOMPARE(ui.Name5->text(), QString("-"));
        QCOMPARE(ui.Score5->text(), QString("0000000"));

        ui.New_best_score->setText("Neo");
        // Return in the name field saves, just as the save button does.
        QTest::keyClick(ui.New_best_score, Qt::Key_Return);
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QCOMPARE(ui.Name2->text(), QString("Neo"));
        QCOMPARE(ui.Score2->text(), QString("0000800"));
        const QList<QByteArray> before = block_lines(table({900, 700, 300}));
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        QCOMPARE(l.mid(0, 12), before.mid(0, 12));
        QCOMPARE(l[12], "Neo\t800\t" + today().toLatin1());
        QCOMPARE(l.mid(13, 7), before.mid(12, 7));
        QCOMPARE(l[20], QByteArray("-"));
        QCOMPARE(l.mid(21), before.mid(21));
    }

    void score_without_place_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("rank");
        // A score equal to all ten stored scores does not beat them and earns no place (0), while
        // 501 beats them all and earns place 1.
        QTest::newRow("equal to all ten") << 500 << 0;
        QTest::newRow("one more") << 501 << 1;
    }
    void score_without_place() {
        QFETCH(int, score);
        QFETCH(int, rank);
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, table(QList<int>(10, 500)), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(QString(), "1", score), rank);
        QCOMPARE(s.form()->New_best_score->isVisibleTo(&s), rank != 0);
    }

    void name_required_data() {
        QTest::addColumn<QString>("name");
        // A null name leaves the field's prompt text in place. Both the prompt and a blank name
        // are refused with text 96, the entry stays open and the file is unchanged.
        QTest::newRow("prompt left") << QString();
        QTest::newRow("blank") << QString("   ");
    }
    void name_required() {
        QFETCH(QString, name);
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, table({900}), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(QString(), "1", 100), 2);
        if (!name.isNull()) {
            s.form()->New_best_score->setText(name);
        }
        QVERIFY(!s.save_scores(false));
        QCOMPARE(messages, QStringList({w.form.language_texts.value(96)}));
        QVERIFY(s.form()->New_best_score->isVisibleTo(&s));
        QCOMPARE(w.read("data/inf003", FILE_KEY_SCORES, true), table({900}));
    }

    // The scores go into the level file itself: 300 falls between 400 and 200 in mode 0, so it
    // earns place 2.
    void table_of_a_personal_file() {
        ScoreWindows w;
        QList<QByteArray> scores;
        scores << entry("Pia", 400) << entry("Rob", 200);
        const QString path = w.write_level_file("my levels.niv", 3, scores);
        const QByteArray levels = ScoreWindows::level_rows(3);
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(path, "0", 300), 2);
        QCOMPARE(s.form()->Label_Level->text(), QString("my levels.niv"));
        s.form()->New_best_score->setText("Me");
        QVERIFY(s.save_scores(false));

        const QByteArray text =
            load_level_file_text(FILE_KEY_LEVELS, path, w.form.personal_levels_header);
        // The saved file uses "\r\n" line ends, though write_level_file wrote "\n".
        QVERIFY(text.contains("\r\n"));
        const QList<QByteArray> l = block_lines(text);
        QCOMPARE(l[0], w.form.personal_levels_header);
        QCOMPARE(l[1], entry("Pia", 400));
        QCOMPARE(l[2], "Me\t300\t" + today().toLatin1());
        QCOMPARE(l[3], entry("Rob", 200));
        QCOMPARE(l.mid(4, 27), QList<QByteArray>(27, "-"));
        // The levels follow untouched, in order.
        QCOMPARE(l.mid(31), block_lines(levels));
        QCOMPARE(l.size(), 31 + 3 * 17);
        // The built-in table was not touched.
        QVERIFY(w.read("data/inf003", FILE_KEY_SCORES, true).isEmpty());
    }

    // A file whose header is not the personal-levels header earns place 0 and raises message 62,
    // and its bytes are left exactly as they were.
    void unreadable_personal_file() {
        ScoreWindows w;
        w.write("not a level.niv", FILE_KEY_LEVELS, "something else\n-\n");
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(w.path("not a level.niv"), "1", 999), 0);
        QCOMPARE(messages, QStringList({w.form.language_texts.value(62)}));
        QCOMPARE(w.read("not a level.niv", FILE_KEY_LEVELS), QByteArray("something else\n-\n"));
    }

    void reset_to_zero_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // Mode 1 is selected first because the reset applies only to the mode shown.
    void reset_to_zero() {
        QFETCH(bool, yes);
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, table({900, 700}), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        s.form()->ComboBox_Mode->setCurrentIndex(1);
        QString question;
        // The timer answers the question box while the reset button's click is waiting for an
        // answer.
        QTimer::singleShot(0, &w.msgbox, [&] {
            question = w.msgbox.form()->Label1->text();
            (yes ? w.msgbox.form()->BtnYes : w.msgbox.form()->BtnNo)->click();
        });
        s.form()->BitBtn_Init->click();
        const QStringList& t = w.form.language_texts;
        // French sets the mark off with a no-break space, so it never wraps
        // alone onto a line of its own.
        QCOMPARE(question, t.value(94) + " " + t.value(87).toLower() +
                               (w.form.language_code == "FR" ? "\u00A0?" : "?"));
        // The question is text 94 followed by text 87 in lower case, under the title text 61.
        QCOMPARE(w.msgbox.windowTitle(), t.value(61));
        const QList<QByteArray> before = block_lines(table({900, 700}));
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        if (!yes) {
            QCOMPARE(l, before);
            QCOMPARE(s.form()->Name1->text(), QString("One1"));
            return;
        }
        QCOMPARE(l.mid(0, 11), before.mid(0, 11));
        QCOMPARE(l.mid(11, 10), QList<QByteArray>(10, "-"));
        QCOMPARE(l.mid(21), before.mid(21));
        QCOMPARE(s.form()->Name1->text(), QString("-"));
        QCOMPARE(s.form()->Score2->text(), QString("0000000"));
        QVERIFY(messages.isEmpty());
    }

    void mode_change_during_entry_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("save first") << "yes";
        QTest::newRow("drop the entry") << "no";
        QTest::newRow("cancel") << "cancel";
    }
    void mode_change_during_entry() {
        QFETCH(QString, answer);
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, table({900}), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        const Ui::ScoreDialog& ui = *s.form();
        // 1000 beats 900, so the entry is for place 1 of mode 1 while the name is still unsaved.
        QCOMPARE(s.prepare_high_score(QString(), "1", 1000), 1);
        ui.New_best_score->setText("Eva");
        QTimer::singleShot(0, &w.msgbox, [&] {
            QPushButton* b = answer == "yes"  ? w.msgbox.form()->BtnYes
                             : answer == "no" ? w.msgbox.form()->BtnNo
                                              : w.msgbox.form()->BtnCancel;
            b->click();
        });
        // Changing the mode while an entry is open asks whether to save it. Cancel puts the box
        // back to mode 1 and keeps the entry open. Yes and no both switch to mode 2, which shows
        // "Two" in first place.
        ui.ComboBox_Mode->setCurrentIndex(2);
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        if (answer == "cancel") {
            QCOMPARE(ui.ComboBox_Mode->currentIndex(), 1);
            QVERIFY(ui.New_best_score->isVisibleTo(&s));
            QCOMPARE(l, block_lines(table({900})));
            return;
        }
        QCOMPARE(ui.ComboBox_Mode->currentIndex(), 2);
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QCOMPARE(ui.Name1->text(), QString("Two"));
        if (answer == "yes") {
            // Saved in the mode it was earned in.
            QCOMPARE(l[11], "Eva\t1000\t" + today().toLatin1());
            QCOMPARE(l[12], entry("One1", 900));
            QCOMPARE(l[21], entry("Two", 70));
        } else {
            QCOMPARE(l, block_lines(table({900})));
        }
    }

    void congratulations_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("rank_text");
        QTest::newRow("FR first") << "FR" << 1 << "@90";
        QTest::newRow("FR third") << "FR" << 3 << "3@91";
        QTest::newRow("EN first") << "EN" << 1 << "1";
        QTest::newRow("DE tenth") << "DE" << 10 << "10";
    }
    void congratulations() {
        QFETCH(QString, language);
        QFETCH(int, rank);
        QFETCH(QString, rank_text);
        ScoreWindows w;
        QList<int> mode1;
        // rank − 1 places are filled with 1000, so a score of 10 lands exactly at `rank`.
        for (int p = 1; p < rank; ++p) {
            mode1 << 1000;
        }
        w.write("data/inf003", FILE_KEY_SCORES, table(mode1), true);
        w.reload();
        w.form.language_code = language;
        const QStringList& t = w.form.language_texts;
        // For FR, first place reads text 90 alone and later places read the number followed by
        // text 91. Other languages show only the number.
        rank_text.replace("@90", t.value(90)).replace("@91", t.value(91));
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(QString(), "1", 10), rank);
        s.show();
        // The congratulation appears when the dialog is shown. It is text 92, the rank text and
        // text 93, followed by "!" (with a no-break space before it in French), and the name field
        // gets the focus.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages[0], t.value(92) + " " + rank_text + " " + t.value(93) +
                                  (language == "FR" ? "\u00A0!" : "!"));
        QCOMPARE(QApplication::focusWidget(), s.form()->New_best_score);
        s.hide();
    }

    void closing_returns_to_built_in_table() {
        ScoreWindows w;
        const QString path = w.write_level_file("p.niv", 1, {entry("Pia", 400)});
        ScoreDialog& s = *w.scores;
        // Setting shown_level_file and calling show_scores displays a personal file's table
        // without an entry under way.
        s.shown_level_file = path;
        s.show_scores();
        QCOMPARE(s.form()->Name1->text(), QString("Pia"));
        s.show();
        // Closing returns the dialog to the built-in table, so the next opening starts from it.
        s.form()->BitBtn_Close->click();
        QVERIFY(!s.isVisible());
        QCOMPARE(s.shown_level_file, QString());
        QCOMPARE(s.form()->Label_Level->text(), QString("Glouto 2005"));
        QCOMPARE(s.form()->Name1->text(), QString("-"));
    }

    void end_of_game() {
        ScoreWindows w;
        // Difficulty "1" with no levels file makes the end of a game use mode 1 of the built-in
        // table.
        w.form.difficulty = "1";
        w.form.levels_file.clear();

        // A score below the table's: nothing opens.
        w.write("data/inf003", FILE_KEY_SCORES, table(QList<int>(10, 900)), true);
        w.reload();
        // The final score is set in the game state that offer_high_score reads.
        w.form.model_for_tests().setup_state().score = 10;
        // 10 is below all ten 900s, so no dialog opens and no message appears.
        w.form.offer_high_score();
        QVERIFY(messages.isEmpty());
        QVERIFY(w.scores->form()->New_best_score->isHidden());

        // A score that earns place 2: the dialog opens for the name.
        w.write("data/inf003", FILE_KEY_SCORES, table({900, 700}), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        w.form.model_for_tests().setup_state().score = 800;
        bool opened = false;
        // The timer fires inside offer_high_score while the dialog is open. It records that the
        // dialog was open, saves a name and closes the dialog so the call can return.
        QTimer::singleShot(0, &s, [&] {
            opened = s.isVisible();
            s.form()->New_best_score->setText("End");
            s.form()->BitBtn_Save->click();
            s.form()->BitBtn_Close->click();
        });
        w.form.offer_high_score();
        QVERIFY(opened);
        QVERIFY(!s.isVisible());
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        QCOMPARE(l[12], "End\t800\t" + today().toLatin1());
        QCOMPARE(l[13], entry("One2", 700));
    }

private:
    // Filled by the message hook installed in initTestCase and emptied by init before each test.
    QStringList messages;
};

// QTEST_MAIN supplies main, which runs every private slot. The .moc include provides the
// meta-object code for this Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestScoreDialog)
#include "test_score_dialog.moc"
