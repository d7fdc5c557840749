// The options dialog: the file it writes and reads back, the language
// applied to every window at once, the speed, the sounds, the difficulty
// message, cancelling, and its opening from the menu.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"
#include "ui_about_dialog.h"
#include "ui_keys_dialog.h"
#include "ui_main_window.h"
#include "ui_message_box.h"
#include "ui_options_dialog.h"

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        set_system_language_name_source([] { return QStringLiteral("français"); });
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m; });
    }
    void init() { messages.clear(); }

    void saved_then_read_back_data() {
        // language, difficulty and sounds are control indexes; position is the speed slider's
        // value from 0 to 8.
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<QByteArray>("file");
        // The file holds the language code, the difficulty, the slider position and the sounds,
        // joined by CRLF with none after the last.
        QTest::newRow("German, hard, slowest, muted")
            << 2 << 2 << 0 << 1 << QByteArray("DE\r\n2\r\n0\r\n1");
        QTest::newRow("French, beginner, fastest")
            << 0 << 0 << 8 << 0 << QByteArray("FR\r\n0\r\n8\r\n0");
        QTest::newRow("English, normal") << 1 << 1 << 4 << 0 << QByteArray("EN\r\n1\r\n4\r\n0");
    }
    void saved_then_read_back() {
        QFETCH(int, language);
        QFETCH(int, difficulty);
        QFETCH(int, position);
        QFETCH(int, sounds);
        QFETCH(QByteArray, file);
        AppFolder d;
        GameWindows w(d.path());
        OptionsDialog& o = *w.options;
        // FormShow loads the file into the controls, so the values are set after it to be the ones
        // saved.
        o.FormShow();
        o.form()->ComboBox_language->setCurrentIndex(language);
        o.choose_difficulty(difficulty);
        o.form()->TrackBar1->setValue(position);
        o.choose_sounds(sounds);
        o.BitBtn_saveClick();

        QCOMPARE(read_data(d.path() + "data/inf002", FILE_KEY_OPTIONS), file);
        // The delay is 14 minus the slider position, so position 0 gives 14 and position 8 gives
        // 6.
        QCOMPARE(w.f->game_delay, uint16_t(14 - position));
        QCOMPARE(w.f->sound_choice, uint16_t(sounds));

        // The main window reads the same values back at its next game.
        w.f->game_delay = 0;
        w.f->read_options();
        QCOMPARE(w.f->language_code, QString::fromLatin1(file.left(2)));
        QCOMPARE(w.f->difficulty, QString::number(difficulty));
        QCOMPARE(w.f->game_delay, uint16_t(14 - position));
        QCOMPARE(w.f->sound_choice, uint16_t(sounds));

        // A dialog opened afterwards shows what the file holds.
        OptionsDialog other(options_context(*w.f));
        // The fresh dialog's controls are first set to other values, so matching values after
        // FormShow can only come from the file.
        other.form()->ComboBox_language->setCurrentIndex(language == 0 ? 1 : 0);
        other.choose_difficulty(difficulty == 1 ? 0 : 1);
        other.FormShow();
        QCOMPARE(other.form()->ComboBox_language->currentIndex(), language);
        QCOMPARE(other.difficulty_index(), difficulty);
        QCOMPARE(other.form()->TrackBar1->value(), position);
        QCOMPARE(other.sounds_index(), sounds);
    }

    void without_file_shows_the_game_language() {
        AppFolder d;
        GameWindows w(d.path());
        // With no options file, FormShow takes the language from the main window's code, here DE
        // shown as deutsch. The other controls keep normal difficulty, position 4 and sounds 0.
        w.f->language_code = QStringLiteral("DE");
        w.options->FormShow();
        QCOMPARE(w.options->form()->ComboBox_language->currentText(), QStringLiteral("deutsch"));
        QCOMPARE(w.options->difficulty_index(), 1);
        QCOMPARE(w.options->form()->TrackBar1->value(), 4);
        QCOMPARE(w.options->form()->LabelInfoSpeed->text(), QStringLiteral("0"));
        QCOMPARE(w.options->sounds_index(), 0);
    }

    // Values the game never writes leave the controls as they were.
    void damaged_file() {
        AppFolder d;
        GameWindows w(d.path());
        // XX is no listed code, 7 no difficulty index and fast no number, so each leaves its
        // control alone; only the sounds value 1 is applied.
        write_data(d.path() + "data/inf002", FILE_KEY_OPTIONS, "XX\r\n7\r\nfast\r\n1");
        w.options->FormShow();
        QCOMPARE(w.options->form()->ComboBox_language->currentIndex(), 0);
        QCOMPARE(w.options->difficulty_index(), 1);
        QCOMPARE(w.options->form()->TrackBar1->value(), 4);
        QCOMPARE(w.options->sounds_index(), 1);
    }

    void speed_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("delay");
        // The info label shows the position minus 4 with a sign, and 0 at the normal position;
        // e.g. position 6 gives +2 and a delay of 14 - 6 = 8.
        QTest::newRow("slowest") << 0 << "-4" << 14;
        QTest::newRow("one step below normal") << 3 << "-1" << 11;
        QTest::newRow("normal") << 4 << "0" << 10;
        QTest::newRow("two steps above") << 6 << "+2" << 8;
        QTest::newRow("fastest") << 8 << "+4" << 6;
    }
    void speed() {
        QFETCH(int, position);
        QFETCH(QString, info);
        QFETCH(int, delay);
        AppFolder d;
        GameWindows w(d.path());
        w.options->FormShow();
        w.options->form()->TrackBar1->setValue(position);
        QCOMPARE(w.options->form()->LabelInfoSpeed->text(), info);
        w.options->BitBtn_saveClick();
        QCOMPARE(int(w.f->game_delay), delay);
    }

    // The running game ticks at the new speed as soon as it resumes.
    void speed_during_a_game() {
        AppFolder d;
        GameWindows w(d.path());
        w.f->new_gameClick();
        // toggle_pause moves the running game from status 0 to 1 before the options are saved.
        w.f->toggle_pause();
        QCOMPARE(w.f->game_status.load(), uint8_t(1));
        w.options->FormShow();
        w.options->form()->TrackBar1->setValue(0);
        w.options->BitBtn_saveClick();
        w.f->toggle_pause();
        QCOMPARE(w.f->game_status.load(), uint8_t(0));
        // The tick clock: the window's own running precise timer.
        QTimer* clock = nullptr;
        // The tick clock is taken as a direct child timer of the main window that is both precise
        // and active; if several match, the last one is kept.
        for (QTimer* t : w.f->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (t->timerType() == Qt::PreciseTimer && t->isActive()) {
                clock = t;
            }
        }
        QVERIFY(clock != nullptr);
        // QTRY waits because the new interval only reaches the clock once the game resumes; 14 is
        // the delay for position 0.
        QTRY_COMPARE(clock->interval(), 14);
        w.f->stop_loop();
    }

    void language_change() {
        AppFolder d;
        GameWindows w(d.path());
        QCOMPARE(w.f->language_code, QStringLiteral("FR"));
        QCOMPARE(w.f->form()->options->text(), QStringLiteral("Options"));
        w.options->FormShow();
        // Index 2 is German, as the DE row of saved_then_read_back shows.
        w.options->form()->ComboBox_language->setCurrentIndex(2);
        w.options->BitBtn_saveClick();

        QCOMPARE(w.f->language_code, QStringLiteral("DE"));
        const QStringList& t = w.f->language_texts;
        // The checks compare with the main window's own text list, so they test where each text
        // goes rather than fixed German words.
        QCOMPARE(t.value(3), QStringLiteral("Optionen"));
        // Every window shows the German texts at once.
        QCOMPARE(w.f->form()->options->text(), t.value(3));
        QCOMPARE(w.f->form()->game_menu->title(), t.value(0));
        QCOMPARE(w.f->form()->Config_keys->text(), t.value(120));
        QCOMPARE(w.msgbox->form()->BtnYes->text(), t.value(34));
        QCOMPARE(w.editor->windowTitle(), t.value(21));
        QCOMPARE(w.chooser->windowTitle(), t.value(82));
        QCOMPARE(w.scores->windowTitle(), t.value(85));
        QCOMPARE(w.about->windowTitle(), t.value(116));
        QCOMPARE(w.options->windowTitle(), t.value(3));
        QCOMPARE(w.options->form()->RadioGroup_difficulty->title(), t.value(70));
        QCOMPARE(w.options->form()->Label_Very_Fast->text(), t.value(102));
        QCOMPARE(w.options->form()->BitBtn_close->text(), t.value(36));
        QCOMPARE(w.keyboard->windowTitle(), t.value(121));
        QCOMPARE(w.keyboard->form()->Label_DLeft->text(), t.value(129));
        // The help follows the language.
        QVERIFY(w.f->help_file.endsWith(QStringLiteral("help/glouto_de.hlp")));
        // The list of languages is never translated.
        QCOMPARE(w.options->form()->ComboBox_language->itemText(0), QStringLiteral("français"));
    }

    // Saving with the language shown reloads no texts.
    void same_language_reloads_nothing() {
        AppFolder d;
        GameWindows w(d.path());
        w.options->FormShow();
        // The marker put in the loaded texts survives the save, so an unchanged language reloads
        // nothing, while the file below is still written.
        w.f->language_texts[3] = QStringLiteral("marker");
        w.options->BitBtn_saveClick();
        QCOMPARE(w.f->language_texts.value(3), QStringLiteral("marker"));
        QCOMPARE(w.f->form()->options->text(), QStringLiteral("Options"));
        QCOMPARE(read_data(d.path() + "data/inf002", FILE_KEY_OPTIONS),
                 QByteArray("FR\r\n1\r\n4\r\n0"));
    }

    void difficulty_message_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("message");
        // Per the row names, status 1 is a paused game and 2 no game; only a changed difficulty
        // during a paused game brings the message.
        QTest::newRow("game paused, difficulty changed") << 1 << 2 << true;
        QTest::newRow("game paused, same difficulty") << 1 << 1 << false;
        QTest::newRow("no game, difficulty changed") << 2 << 0 << false;
    }
    void difficulty_message() {
        QFETCH(int, state);
        QFETCH(int, difficulty);
        QFETCH(bool, message);
        AppFolder d;
        GameWindows w(d.path());
        // The status is set directly instead of starting a game, so no game loop runs and none
        // needs stopping.
        w.f->game_status = static_cast<uint8_t>(state);
        w.options->FormShow();
        w.options->choose_difficulty(difficulty);
        w.options->BitBtn_saveClick();
        QCOMPARE(messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(messages[0].text, w.f->language_texts.value(68));
            QCOMPARE(messages[0].title, w.f->language_texts.value(29));
        }
        // The difficulty reaches the game at the next game only.
        QCOMPARE(w.f->difficulty, QStringLiteral("1"));
    }

    void cancel_changes_nothing() {
        AppFolder d;
        GameWindows w(d.path());
        // The file is written after the windows exist; every change below is then dropped with the
        // close button.
        write_data(d.path() + "data/inf002", FILE_KEY_OPTIONS, "FR\r\n1\r\n4\r\n0");
        w.options->show();
        w.options->form()->ComboBox_language->setCurrentIndex(1);
        w.options->form()->TrackBar1->setValue(8);
        w.options->choose_sounds(1);
        QTest::mouseClick(w.options->form()->BitBtn_close, Qt::LeftButton);
        QVERIFY(!w.options->isVisible());
        QCOMPARE(read_data(d.path() + "data/inf002", FILE_KEY_OPTIONS),
                 QByteArray("FR\r\n1\r\n4\r\n0"));
        QCOMPARE(w.f->language_code, QStringLiteral("FR"));
        // Closing without saving leaves the delay at 10, the value for position 4, and the sounds
        // choice at 0.
        QCOMPARE(w.f->game_delay, uint16_t(10));
        QCOMPARE(w.f->sound_choice, uint16_t(0));
        // The next opening shows the file again.
        w.options->show();
        QCOMPARE(w.options->form()->TrackBar1->value(), 4);
        QCOMPARE(w.options->sounds_index(), 0);
        w.options->hide();
    }

    // A key pressed on a button acts as its click.
    void key_on_a_button() {
        AppFolder d;
        GameWindows w(d.path());
        w.options->show();
        w.options->choose_sounds(1);
        // The key goes straight to the Save button, which hides the dialog and applies sounds 1 as
        // a mouse click would.
        QTest::keyClick(w.options->form()->BitBtn_save, Qt::Key_S);
        QVERIFY(!w.options->isVisible());
        QCOMPARE(w.f->sound_choice, uint16_t(1));
    }

    // The menu pauses a running game; it stays paused after the dialog.
    void opened_from_the_menu() {
        AppFolder d;
        GameWindows w(d.path());
        w.f->new_gameClick();
        QCOMPARE(w.f->game_status.load(), uint8_t(0));
        bool seen = false;
        // The zero timer fires inside the modal showing that trigger starts; it records that the
        // dialog is visible and modal, then closes it so trigger returns.
        QTimer::singleShot(0, w.options.get(), [&] {
            seen = w.options->isVisible() && w.options->isModal();
            w.options->form()->BitBtn_close->click();
        });
        w.f->form()->options->trigger();
        QVERIFY(seen);
        // The menu paused the game, and closing the dialog does not resume it.
        QCOMPARE(w.f->game_status.load(), uint8_t(1));
        // stop_loop ends the game loop before the windows are destroyed.
        w.f->stop_loop();
    }

private:
    QList<toolkit::Message> messages;
};

int main(int argc, char** argv) {
    // Application comes first so widgets can be made in the test slots.
    Application app(argc, argv);
    TestOptions t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_options_dialog.moc"
