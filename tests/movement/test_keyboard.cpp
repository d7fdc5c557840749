// Keys: Qt's key codes to the stored codes, the bindings, key repeat, and
// keys typed at the window.
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include "app_folder.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    // Qt's special keys move into a small range: Key_Left (0x01000012) becomes 0x1012 = 4114, and
    // AltGr (0x01001103) becomes 0x1103. Letters, digits and Latin-1 keys keep their Qt value.
    void translation_data() {
        QTest::addColumn<int>("qt");
        QTest::addColumn<int>("stored");
        QTest::newRow("left") << int(Qt::Key_Left) << 4114;
        QTest::newRow("up") << int(Qt::Key_Up) << 4115;
        QTest::newRow("right") << int(Qt::Key_Right) << 4116;
        QTest::newRow("down") << int(Qt::Key_Down) << 4117;
        QTest::newRow("return") << int(Qt::Key_Return) << 4100;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 4101;
        QTest::newRow("space") << int(Qt::Key_Space) << 32;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 4096;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 4097;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 4103;
        QTest::newRow("end") << int(Qt::Key_End) << 4113;
        QTest::newRow("ctrl") << int(Qt::Key_Control) << 4129;
        QTest::newRow("alt") << int(Qt::Key_Alt) << 4131;
        QTest::newRow("F1") << int(Qt::Key_F1) << 4144;
        QTest::newRow("F10") << int(Qt::Key_F10) << 4153;
        QTest::newRow("A") << int(Qt::Key_A) << 65;
        // A lower-case letter gives the code of its capital: 'a' (97) gives 65.
        QTest::newRow("lower-case a") << int('a') << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << 90;
        QTest::newRow("4") << int(Qt::Key_4) << 52;
        QTest::newRow("period") << int(Qt::Key_Period) << 46;
        QTest::newRow("e acute") << int(Qt::Key_Eacute) << 0xC9;
        QTest::newRow("AltGr") << int(Qt::Key_AltGr) << 0x1103;
        // Key_unknown and 0 both give 0.
        QTest::newRow("unknown") << int(Qt::Key_unknown) << 0;
        QTest::newRow("none") << 0 << 0;
    }
    void translation() {
        QFETCH(int, qt);
        QFETCH(int, stored);
        QCOMPARE(int(keys::stored_code(qt)), stored);
    }

    // The keypad gives the code of the same key on the main keyboard.
    void keypad() {
        // The modifier is dropped: keypad 4 gives 52 like the main 4, and Shift+B gives 66 like B.
        const QKeyEvent keypad_four(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier, "4");
        QCOMPARE(int(keys::stored_code(keypad_four)), 52);
        const QKeyEvent keypad_left(QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier);
        QCOMPARE(int(keys::stored_code(keypad_left)), 4114);
        const QKeyEvent shift_b(QEvent::KeyPress, Qt::Key_B, Qt::ShiftModifier, "B");
        QCOMPARE(int(keys::stored_code(shift_b)), 66);
    }

    void bindings_data() {
        QTest::addColumn<QList<int>>("key_bindings");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("key_code");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("pauses");
        QTest::addColumn<int>("bombs");
        // Indices 0 to 3 are left, up, right and down; 4 is pause and 5 is bomb. Indices 6 and 7
        // hold joystick buttons and are not reached by keys.
        const QList<int> defaults{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
        const QList<int> letters{81, 90, 68, 83, 80, 66, 1, 2};  // Q Z D S P B
        QTest::newRow("left") << defaults << 0 << 4114 << int(LEFT) << 0 << 0;
        QTest::newRow("up") << defaults << 0 << 4115 << int(UP) << 0 << 0;
        QTest::newRow("right") << defaults << 0 << 4116 << int(RIGHT) << 0 << 0;
        QTest::newRow("down") << defaults << 0 << 4117 << int(DOWN) << 0 << 0;
        QTest::newRow("pause") << defaults << 0 << 4100 << int(NO_DIRECTION) << 1 << 0;
        // A non-zero waiting_start blocks the pause but not the bomb.
        QTest::newRow("pause under the banner")
            << defaults << 1 << 4100 << int(NO_DIRECTION) << 0 << 0;
        QTest::newRow("bomb") << defaults << 0 << 32 << int(NO_DIRECTION) << 0 << 1;
        QTest::newRow("bomb under the banner")
            << defaults << 1 << 32 << int(NO_DIRECTION) << 0 << 1;
        QTest::newRow("unbound key") << defaults << 0 << 65 << int(NO_DIRECTION) << 0 << 0;
        // Keypad Enter, 4101, differs from Return, 4100, so it is unbound.
        QTest::newRow("keypad Enter") << defaults << 0 << 4101 << int(NO_DIRECTION) << 0 << 0;
        QTest::newRow("letters: Z") << letters << 0 << 90 << int(UP) << 0 << 0;
        QTest::newRow("letters: P") << letters << 0 << 80 << int(NO_DIRECTION) << 1 << 0;
        // Once the directions are rebound to letters, the arrows do nothing.
        QTest::newRow("letters: arrow") << letters << 0 << 4114 << int(NO_DIRECTION) << 0 << 0;
        // The first binding that matches acts.
        QTest::newRow("Space on left and bomb")
            << QList<int>{32, 4115, 4116, 4117, 4100, 32, 1, 2} << 0 << 32 << int(LEFT) << 0 << 0;
        // Return is bound to both pause and bomb. The pause is blocked under the banner, so the
        // bomb binding acts and fires once.
        QTest::newRow("Return on pause and bomb, banner")
            << QList<int>{4114, 4115, 4116, 4117, 4100, 4100, 1, 2} << 1 << 4100
            << int(NO_DIRECTION) << 0 << 1;
    }
    void bindings() {
        QFETCH(QList<int>, key_bindings);
        QFETCH(int, waiting);
        QFETCH(int, key_code);
        QFETCH(int, requested);
        QFETCH(int, pauses);
        QFETCH(int, bombs);
        MainWindow f(nullptr, folder.path());
        for (int i = 0; i < 8; ++i) {
            f.key_bindings[i] = static_cast<uint16_t>(key_bindings[i]);
        }
        f.model_for_tests().setup_state().waiting_start = static_cast<uint8_t>(waiting);
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        QSignalSpy bomb(&f, &MainWindow::bombRequested);
        // FormKeyDown takes a stored code, not a Qt key.
        f.FormKeyDown(key_code);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), requested);
        QCOMPARE(pause.count(), pauses);
        QCOMPARE(bomb.count(), bombs);
    }

    // Directions are taken whatever the game is doing.
    void a_direction_is_kept_outside_the_game() {
        MainWindow f(nullptr, folder.path());
        // Even with game_status at 1, the direction is stored.
        f.game_status = 1;
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        f.FormKeyDown(4116);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(RIGHT));
    }

    // Holding a direction asks again for the same thing; holding the pause
    // or bomb key acts once.
    void auto_repeat() {
        MainWindow f(nullptr, folder.path());
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        QSignalSpy bomb(&f, &MainWindow::bombRequested);
        // sendEvent delivers synchronously. The last argument is Qt's auto-repeat flag.
        const auto send_key = [&f](Qt::Key key, bool repeated) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
            QCoreApplication::sendEvent(&f, &e);
        };
        send_key(Qt::Key_Return, false);
        // Repeated Return events add no pause.
        send_key(Qt::Key_Return, true);
        send_key(Qt::Key_Return, true);
        QCOMPARE(pause.count(), 1);
        send_key(Qt::Key_Space, false);
        send_key(Qt::Key_Space, true);
        QCOMPARE(bomb.count(), 1);

        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        send_key(Qt::Key_Up, false);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(UP));
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;  // taken by the glouto
        // The repeat asks again for UP after the glouto took the first request.
        send_key(Qt::Key_Up, true);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(UP));
        // A fresh press, not a repeat, pauses again.
        send_key(Qt::Key_Return, false);
        QCOMPARE(pause.count(), 2);
    }

    // Keys typed on the shown window reach the bindings, arrows included,
    // while the menu bar and its shortcuts are there.
    void keys_typed_on_the_window() {
        MainWindow f(nullptr, folder.path());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Key clicks go to the focused widget, so the test waits until the window holds focus.
        f.activateWindow();
        QTRY_VERIFY(f.hasFocus());
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        for (const auto& [key, direction] :
             {std::pair{Qt::Key_Left, LEFT}, std::pair{Qt::Key_Down, DOWN},
              std::pair{Qt::Key_Right, RIGHT}, std::pair{Qt::Key_Up, UP}}) {
            // The click is sent to the window handle rather than straight to the widget, so it
            // takes the window's path, shortcuts included.
            QTest::keyClick(f.windowHandle(), key);
            QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(direction));
        }
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QCOMPARE(pause.count(), 1);
    }

private:
    // Every test's MainWindow is given this folder's path.
    AppFolder folder;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    // A message box would wait for a click: show its text in the log.
    toolkit::intercept_messages([](const toolkit::Message& m) { qWarning() << m.text; });
    TestKeys t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_keyboard.moc"
