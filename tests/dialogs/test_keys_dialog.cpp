// The key and joystick dialog: key names, keys captured, saved and read
// back by the main window, the defaults, damaged files, cancelling, and
// joystick buttons captured from SDL's virtual joystick.
#include <SDL.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"
#include "store/text_numbers.h"
#include "ui_keys_dialog.h"
#include "ui_main_window.h"

namespace {

// A joystick with two axes and 32 buttons, plugged in for the object's life.
class VirtualJoystick {
public:
    // SDL_JoystickAttachVirtual returns a device index, or -1 when it fails. Opening that gives a
    // null joystick, which ok() reports, so a test stops at its first check instead of pressing
    // buttons on nothing.
    VirtualJoystick() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
        joystick = SDL_JoystickOpen(index);
        // The instance id is kept because device indices shift as joysticks come and go, while the
        // id stays tied to this joystick.
        instance = SDL_JoystickInstanceID(joystick);
    }
    ~VirtualJoystick() {
        // The device index is looked up again by instance id, since the index found in the
        // constructor may no longer point at this joystick.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickClose(joystick);
    }
    bool ok() const { return joystick != nullptr; }
    // Buttons counted from 1.
    void set_button(int n, bool pressed) {
        // SDL numbers buttons from 0, so set_button(5, true) presses SDL button 4.
        SDL_JoystickSetVirtualButton(joystick, n - 1, pressed ? 1 : 0);
    }

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;
};

// Eight lines in file order: left, up, right, down, keyboard pause, keyboard explosion, explosion
// button, pause button. Per key_names, 4116 is the right arrow, 4100 Return and 32 Space.
const QByteArray DEFAULTS = "4114\n4115\n4116\n4117\n4100\n32\n1\n2\n";

}  // namespace

class TestKeysDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        set_system_language_name_source([] { return QStringLiteral("français"); });
        // Messages are only logged as warnings here, so an unexpected one shows in the output
        // without failing a test by itself.
        toolkit::intercept_messages([](const toolkit::Message& m) { qWarning() << m.text; });
        // The hint keeps SDL from installing its own signal handlers when the subsystem starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL_InitSubSystem returns 0 on success; the joystick subsystem must be up before any
        // virtual joystick is attached.
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    }
    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    void without_file() {
        AppFolder d;
        GameWindows w(d.path());
        // With no clavier file the main window keeps DEFAULT_KEY_BINDINGS, and the dialog shows
        // their French names.
        QCOMPARE(w.f->key_bindings, DEFAULT_KEY_BINDINGS);
        const Ui::KeysDialog& c = *w.keyboard->form();
        QCOMPARE(c.Label_DLeft->text(), QStringLiteral("Flèche gauche"));
        QCOMPARE(c.Label_DUp->text(), QStringLiteral("Flèche haut"));
        QCOMPARE(c.Label_DRight->text(), QStringLiteral("Flèche droite"));
        QCOMPARE(c.Label_DDown->text(), QStringLiteral("Flèche bas"));
        QCOMPARE(c.Label_DPause1->text(), QStringLiteral("Entrée"));
        QCOMPARE(c.Label_DExplosion1->text(), QStringLiteral("Espace"));
        QCOMPARE(c.Label_DExplosion2->text(), QStringLiteral("Bouton 1"));
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 2"));
        // Saving without a change writes the bindings in force.
        w.keyboard->BitBtn_saveClick();
        QCOMPARE(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS), DEFAULTS);
    }

    void key_names_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << 65 << "A";
        QTest::newRow("right arrow") << int(Qt::Key_Right) << 0 << 4116 << "Flèche droite";
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << 4100 << "Entrée";
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << keypad << 4101 << "[Pavé num.] Entrée";
        QTest::newRow("keypad 4") << int(Qt::Key_4) << keypad << 52 << "[Pavé num.] 4";
        // The main-keyboard 4 gets the same stored code, 52, as the keypad 4, so the code cannot
        // tell them apart and its name is the keypad one.
        QTest::newRow("4 on the main keyboard") << int(Qt::Key_4) << 0 << 52 << "[Pavé num.] 4";
        // The keypad point stores 46 but is named as the keypad delete key.
        QTest::newRow("keypad point") << int(Qt::Key_Period) << keypad << 46 << "[Pavé num.] Suppr";
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32 << "Espace";
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << 4103 << "Suppr";
        QTest::newRow("end") << int(Qt::Key_End) << 0 << 4113 << "Fin";
        QTest::newRow("ctrl") << int(Qt::Key_Control) << 0 << 4129 << "CTRL";
        QTest::newRow("alt") << int(Qt::Key_Alt) << 0 << 4131 << "ALT";
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << 4097 << "TAB";
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 4144 << "F1";
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << 4153 << "F10";
        // Keys without a name of the game's own keep a readable one.
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 4112 << "HOME";
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 4155 << "F12";
    }
    void key_names() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(QString, name);
        AppFolder d;
        GameWindows w(d.path());
        // Keys held elsewhere or moving the focus are refused as bindings
        // (see refused_keys); their names still show for bindings read
        // from a file.
        const QKeyEvent key_press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // stored_code maps the event to the 16-bit code kept in the file, and key_name turns that
        // code back into the field text.
        QCOMPARE(int(keys::stored_code(key_press)), code);
        QCOMPARE(w.keyboard->key_name(uint16_t(code)), name);
    }

    // A key is taken only when no other action and no menu shortcut holds
    // it; a refused key leaves the field as it was and names its holder.
    void refused_keys_data() {
        QTest::addColumn<int>("field");  // binding index, 0 to 5
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("holder");  // "" when taken
        QTest::newRow("F2, new game") << 1 << int(Qt::Key_F2) << "@new_game";
        QTest::newRow("F1, help") << 1 << int(Qt::Key_F1) << "@glouto_help";
        QTest::newRow("F3, personal levels") << 0 << int(Qt::Key_F3) << "@new_game_personal_levels";
        QTest::newRow("F4, options") << 4 << int(Qt::Key_F4) << "@options";
        QTest::newRow("F5, pause menu") << 5 << int(Qt::Key_F5) << "@Pause";
        QTest::newRow("F10, end of game") << 3 << int(Qt::Key_F10) << "@end_game";
        QTest::newRow("left arrow for up") << 1 << int(Qt::Key_Left) << "#123";
        QTest::newRow("Return held by the pause") << 1 << int(Qt::Key_Return) << "#127";
        QTest::newRow("Space held by the explosion") << 0 << int(Qt::Key_Space) << "#128";
        QTest::newRow("up arrow for up again") << 1 << int(Qt::Key_Up) << "";
        QTest::newRow("F6, no menu item") << 1 << int(Qt::Key_F6) << "";
        QTest::newRow("A") << 2 << int(Qt::Key_A) << "";
        QTest::newRow("Ctrl alone") << 2 << int(Qt::Key_Control) << "";
    }
    void refused_keys() {
        QFETCH(int, field);
        QFETCH(int, key);
        QFETCH(QString, holder);
        AppFolder d;
        GameWindows w(d.path());
        w.keyboard->show();
        const QStringList& t = w.f->language_texts;
        // A holder starting with @ is a menu action's object name, compared by its text with the &
        // mnemonic marks removed. One starting with # is an index into the language texts.
        if (holder.startsWith('@')) {
            const auto* action = w.f->findChild<QAction*>(holder.mid(1));
            QVERIFY(action != nullptr);
            holder = action->text().remove('&');
        } else if (holder.startsWith('#')) {
            holder = t.value(holder.mid(1).toInt());
        }
        const Ui::KeysDialog& c = *w.keyboard->form();
        // The array order follows the binding indices 0 to 5: left, up, right, down, keyboard
        // pause, keyboard explosion.
        QLineEdit* const fields[] = {c.Label_DLeft, c.Label_DUp,     c.Label_DRight,
                                     c.Label_DDown, c.Label_DPause1, c.Label_DExplosion1};
        const QString before = fields[field]->text();
        QTest::keyClick(fields[field], Qt::Key(key));
        // The code comes from the key alone, without modifiers, which matches these rows since
        // none sends one.
        const uint16_t code = keys::stored_code(key);
        if (holder.isEmpty()) {
            QCOMPARE(fields[field]->text(), w.keyboard->key_name(code));
            // A taken key becomes the field's pending choice and its name replaces the field text,
            // with the refusal label left empty.
            QCOMPARE(w.keyboard->pending_choices()[field], code);
            QCOMPARE(c.Label_refusal->text(), QString());
            return;
        }
        QCOMPARE(fields[field]->text(), before);
        // A refused key leaves 0 as that field's pending choice.
        QCOMPARE(int(w.keyboard->pending_choices()[field]), 0);
        // The refusal is the key-taken text with the holder's name filled in. The next check fails
        // if the holder lookup gave an empty name.
        QCOMPARE(c.Label_refusal->text(), t.value(TEXT_KEY_TAKEN).arg(holder));
        QVERIFY(!holder.isEmpty() && c.Label_refusal->text().contains(holder));
        // The next key taken clears the refusal.
        QTest::keyClick(fields[field], Qt::Key_K);
        QCOMPARE(c.Label_refusal->text(), QString());
    }

    // Return is free for another action once the pause has another key.
    void freed_key() {
        AppFolder d;
        GameWindows w(d.path());
        w.keyboard->show();
        const Ui::KeysDialog& c = *w.keyboard->form();
        // Return is the keyboard pause's default, so up refuses it and its pending choice stays 0.
        QTest::keyClick(c.Label_DUp, Qt::Key_Return);
        QCOMPARE(int(w.keyboard->pending_choices()[1]), 0);
        // Once the pause takes P, Return is free and up stores 4100.
        QTest::keyClick(c.Label_DPause1, Qt::Key_P);
        QTest::keyClick(c.Label_DUp, Qt::Key_Return);
        QCOMPARE(int(w.keyboard->pending_choices()[1]), 4100);
        // The pause cannot take Return back: up holds it now.
        QTest::keyClick(c.Label_DPause1, Qt::Key_Return);
        // The pause keeps its pending P, stored as the code of 'P', 80, which the saved file shows
        // on its fifth line.
        QCOMPARE(int(w.keyboard->pending_choices()[4]), int('P'));
        w.keyboard->BitBtn_saveClick();
        QCOMPARE(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS),
                 QByteArray("4114\n4100\n4116\n4117\n80\n32\n1\n2\n"));
    }

    // Tab moves the focus from field to field and on to the buttons; it is
    // never bound, and the keyboard alone reaches Save.
    void tab_moves_the_focus() {
        AppFolder d;
        GameWindows w(d.path());
        KeysDialog& k = *w.keyboard;
        const Ui::KeysDialog& c = *k.form();
        k.show();
        // Focus only moves inside the active window, so the test waits for the dialog to become
        // active before setting focus.
        QVERIFY(QTest::qWaitForWindowActive(&k));
        c.Label_DLeft->setFocus();
        QTRY_VERIFY(c.Label_DLeft->hasFocus());
        QTest::keyClick(c.Label_DLeft, Qt::Key_X);
        // The key goes to whatever widget has the focus, as a real Tab would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.Label_DUp);
        QCOMPARE(c.Label_DLeft->text(), QStringLiteral("X"));
        // Tab moved the focus without becoming up's binding, so up's pending choice stays 0.
        QCOMPARE(int(k.pending_choices()[1]), 0);
        // Shift on its way to Shift+Tab is not bound either.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), c.Label_DLeft);
        QCOMPARE(int(k.pending_choices()[1]), 0);
        // At most 12 Tabs are pressed, so a focus chain that never reaches Save fails the next
        // check instead of looping forever.
        for (int i = 0; i < 12 && QApplication::focusWidget() != c.BitBtn_save; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), c.BitBtn_save);
        // Space on the focused Save button clicks it, hiding the dialog and writing X's code, 88,
        // as the first line.
        QTest::keyClick(c.BitBtn_save, Qt::Key_Space);
        QVERIFY(!k.isVisible());
        QCOMPARE(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS),
                 QByteArray("88\n4115\n4116\n4117\n4100\n32\n1\n2\n"));
    }

    // X for the explosion, then Space (freed) for left, Z for up, the
    // keypad's 4 for the pause: saved, used at once, and read again at the
    // next start.
    void capture_saved_and_read_back() {
        AppFolder d;
        GameWindows w(d.path());
        w.keyboard->show();
        const Ui::KeysDialog& c = *w.keyboard->form();
        // X is set for the explosion first so that Space, the explosion's default, is free when
        // left asks for it.
        QTest::keyClick(c.Label_DExplosion1, Qt::Key_X);
        QTest::keyClick(c.Label_DLeft, Qt::Key_Space);
        QTest::keyClick(c.Label_DUp, Qt::Key_Z);
        // The keypad 4 stores 52, the fifth line of the expected file.
        QTest::keyClick(c.Label_DPause1, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(c.Label_DLeft->text(), QStringLiteral("Espace"));
        QCOMPARE(c.Label_DUp->text(), QStringLiteral("Z"));
        QTest::mouseClick(c.BitBtn_save, Qt::LeftButton);
        QVERIFY(!w.keyboard->isVisible());

        const QByteArray expected = "32\n90\n4116\n4117\n52\n88\n1\n2\n";
        QCOMPARE(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS), expected);
        const std::array<uint16_t, 8> key_bindings{32, 90, 4116, 4117, 52, 88, 1, 2};
        QCOMPARE(w.f->key_bindings, key_bindings);
        // requested is cleared first so the Z press alone can set it to UP, showing the new
        // binding is in force without a restart.
        w.f->model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QTest::keyClick(w.f.get(), Qt::Key_Z);
        QCOMPARE(int(w.f->model_for_tests().setup_state().glouto.requested), int(UP));

        // A second main window reads the clavier file when it is built, as the game does at its
        // next start.
        MainWindow reloaded(nullptr, d.path());
        QCOMPARE(reloaded.key_bindings, key_bindings);
    }

    void damaged_file_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("key_bindings");
        // Lines missing from the end keep their defaults.
        QTest::newRow("a single line")
            << QByteArray("65\n") << QList<int>{65, 4115, 4116, 4117, 4100, 32, 1, 2};
        // Empty lines are skipped rather than counted, so 66 lands in the second binding.
        QTest::newRow("empty lines and CR LF")
            << QByteArray("65\r\n\r\n66\r\n") << QList<int>{65, 66, 4116, 4117, 4100, 32, 1, 2};
        // Each bad line still uses up its slot and keeps that slot's default: abc, 0 and 70000
        // fill slots 0 to 2 with 4114, 4115 and 4116, and 67 lands in the fourth slot.
        QTest::newRow("not a number, zero, too large")
            << QByteArray("abc\n0\n70000\n67\n")
            << QList<int>{4114, 4115, 4116, 67, 4100, 32, 1, 2};
    }
    void damaged_file() {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, key_bindings);
        AppFolder d;
        write_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS, text);
        MainWindow f(nullptr, d.path());
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(int(f.key_bindings[i]), key_bindings[i]);
        }
    }

    // A cancelled choice is forgotten.
    void cancel() {
        AppFolder d;
        GameWindows w(d.path());
        w.keyboard->show();
        const Ui::KeysDialog& c = *w.keyboard->form();
        QTest::keyClick(c.Label_DDown, Qt::Key_S);
        QCOMPARE(c.Label_DDown->text(), QStringLiteral("S"));
        QTest::mouseClick(c.BitBtn_close, Qt::LeftButton);
        QVERIFY(!w.keyboard->isVisible());
        QCOMPARE(c.Label_DDown->text(), QStringLiteral("Flèche bas"));
        QCOMPARE(w.f->key_bindings, DEFAULT_KEY_BINDINGS);
        QVERIFY(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS).isEmpty());
        w.keyboard->show();
        w.keyboard->BitBtn_saveClick();
        QCOMPARE(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS), DEFAULTS);
    }

    // Buttons held while a joystick field has the focus: the highest one is
    // kept. While the dialog is shown the game's pause button does nothing.
    void joystick_buttons() {
        VirtualJoystick m;
        QVERIFY(m.ok());
        AppFolder d;
        GameWindows w(d.path());
        KeysDialog& k = *w.keyboard;
        const Ui::KeysDialog& c = *k.form();
        k.show();
        QVERIFY(QTest::qWaitForWindowActive(&k));
        // Showing the dialog raises the main window's capture_joystick flag and starts the
        // dialog's capture timer.
        QCOMPARE(int(w.f->capture_joystick), 1);
        QVERIFY(k.Timer_capture_joystick->enabled());

        // Button 2 is the default pause button; with the flag up, the main window's pause timer
        // must emit no pauseRequested.
        QSignalSpy pause(w.f.get(), &MainWindow::pauseRequested);
        m.set_button(2, true);
        w.f->Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 0);
        m.set_button(2, false);

        // No joystick field has the focus: nothing is taken.
        c.Label_DLeft->setFocus();
        m.set_button(7, true);
        // The capture slot is called directly. Button 7 is held while a keyboard field has the
        // focus, so the pause button's field keeps its old value.
        k.Timer_capture_joystickTimer();
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 2"));
        m.set_button(7, false);

        c.Label_DPause2->setFocus();
        QTRY_VERIFY(c.Label_DPause2->hasFocus());
        m.set_button(3, true);
        m.set_button(5, true);
        // Buttons 3 and 5 are held together and 5 is kept. QTRY waits for the dialog's running
        // capture timer to poll the joystick.
        QTRY_COMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 5"));
        m.set_button(3, false);
        m.set_button(5, false);

        c.Label_DExplosion2->setFocus();
        QTRY_VERIFY(c.Label_DExplosion2->hasFocus());
        m.set_button(4, true);
        QTRY_COMPARE(c.Label_DExplosion2->text(), QStringLiteral("Bouton 4"));
        m.set_button(4, false);
        // Taking button 4 for the explosion leaves the pause's button 5 alone.
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 5"));

        // The explosion's button is refused for the pause, naming it.
        c.Label_DPause2->setFocus();
        QTRY_VERIFY(c.Label_DPause2->hasFocus());
        m.set_button(4, true);
        QTRY_COMPARE(
            c.Label_refusal->text(),
            w.f->language_texts.value(TEXT_BUTTON_TAKEN).arg(w.f->language_texts.value(128)));
        m.set_button(4, false);
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 5"));

        k.BitBtn_saveClick();
        // Binding 6 is the explosion's button and binding 7 the pause's, as the last two lines of
        // the file show.
        QCOMPARE(int(w.f->key_bindings[6]), 4);
        QCOMPARE(int(w.f->key_bindings[7]), 5);
        // After the save the flag is down and the capture timer stopped.
        QCOMPARE(int(w.f->capture_joystick), 0);
        QVERIFY(!k.Timer_capture_joystick->enabled());
        QCOMPARE(read_data(d.path() + "data/clavier", FILE_KEY_KEY_BINDINGS),
                 QByteArray("4114\n4115\n4116\n4117\n4100\n32\n4\n5\n"));
    }

    // Opened from the menu, modal; the joystick capture flag is up only
    // while it is shown.
    void opened_from_the_menu() {
        AppFolder d;
        GameWindows w(d.path());
        int capture_while_shown = -1;
        // The timer fires inside the modal showing started by the menu action. A non-modal dialog
        // records -2, so it shows apart from -1, which means the timer never fired.
        QTimer::singleShot(0, w.keyboard.get(), [&] {
            capture_while_shown = w.keyboard->isModal() ? w.f->capture_joystick : -2;
            w.keyboard->form()->BitBtn_close->click();
        });
        w.f->form()->Config_keys->trigger();
        QCOMPARE(capture_while_shown, 1);
        // Once the dialog is closed the flag is down again.
        QCOMPARE(int(w.f->capture_joystick), 0);
    }
};

int main(int argc, char** argv) {
    // Application is built before the test object so windows can be created in its slots.
    Application app(argc, argv);
    TestKeysDialog t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_keys_dialog.moc"
