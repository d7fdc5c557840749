// The joystick through SDL's virtual joysticks: probe and dead zone,
// directions, buttons that act once per press, the pause timer, a joystick
// plugged in or pulled out while the game runs.
#include <SDL.h>

#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app_folder.h"
#include "platform/application.h"
#include "platform/joystick.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"

namespace {

// A joystick with two axes and 32 buttons, plugged in for the object's life.
class VirtualJoystick {
public:
    VirtualJoystick() {
        // Attaches a virtual device with 2 axes, 32 buttons and no hats, then opens it by the
        // device index that the attach returns. If the attach fails it returns -1, the open yields
        // null, and ok() reports false.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
        joystick = SDL_JoystickOpen(index);
        // The instance ID is kept because device indices shift as joysticks come and go. unplug()
        // uses it to find the device's current index.
        instance = SDL_JoystickInstanceID(joystick);
    }
    ~VirtualJoystick() { unplug(); }
    bool ok() const { return joystick != nullptr; }

    // SDL's signed axis values, -32768 to 32767.
    void axes(int x, int y) {
        // The cast keeps 16 bits, so callers stay within -32768..32767. SDL value v reads as v +
        // 32768 on the game's 0..65535 scale: -32768 gives 0, and 32767 gives 65535.
        SDL_JoystickSetVirtualAxis(joystick, 0, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick, 1, static_cast<Sint16>(y));
    }
    // Buttons counted from 1.
    void button(int n, bool pressed) {
        // SDL counts buttons from 0, so button(1, ...) sets SDL button 0.
        SDL_JoystickSetVirtualButton(joystick, n - 1, pressed ? 1 : 0);
    }
    // Calling this twice does nothing the second time: the null check returns early. That lets a
    // test unplug early and still let the destructor run.
    void unplug() {
        if (!joystick) {
            return;
        }
        // The index from the attach may no longer be valid after other devices were detached, so
        // the device is looked up by its instance ID.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickClose(joystick);
        // Clearing the pointer makes later unplug() calls return at once and makes ok() false.
        joystick = nullptr;
    }

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instance = -1;
};

}  // namespace

// Each test builds its own MainWindow in the shared folder. A joystick attached before the window
// exists is found when the window is constructed.
class TestJoystick : public QObject {
    Q_OBJECT

private slots:
    // The test keeps SDL's joystick subsystem up, so virtual joysticks live
    // across the windows made and destroyed.
    void initTestCase() {
        // Keeps SDL from installing its own SIGINT/SIGTERM handlers. The hint must be set before
        // the subsystem starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
        // No real device may be attached, so the virtual joystick is device 0 and joystick_id 0
        // holds.
        QCOMPARE(SDL_NumJoysticks(), 0);
    }
    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    void nothing_is_read_without_a_joystick() {
        MainWindow f(nullptr, folder.path());
        QCOMPARE(int(f.joystick_present), 0);
        // Reset first, so that any write by the step or the timer would show.
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        QVERIFY(!f.joystick_step());
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(NO_DIRECTION));
        QCOMPARE(pause.count(), 0);
    }

    void probe() {
        VirtualJoystick m;
        QVERIFY(m.ok());
        MainWindow f(nullptr, folder.path());
        QCOMPARE(int(f.joystick_present), 1);
        // The virtual device is the only joystick, so it is device 0.
        QCOMPARE(f.joystick_id, 0);
        // A quarter of the 0..65535 range from the centre.
        QCOMPARE(f.joy_x_min, 16383);
        // 3 * 65535 / 4 = 49151.25, rounded down to 49151. Likewise 65535 / 4 = 16383.75 gives
        // 16383.
        QCOMPARE(f.joy_x_max, 49151);
        QCOMPARE(f.joy_y_min, 16383);
        QCOMPARE(f.joy_y_max, 49151);
    }

    // SDL's axes run from -32768 to 32767, the game's from 0 to 65535.
    void directions_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("requested");
        QTest::newRow("centre") << 0 << 0 << int(NO_DIRECTION);
        QTest::newRow("left") << -32768 << 0 << int(LEFT);
        QTest::newRow("right") << 32767 << 0 << int(RIGHT);
        QTest::newRow("up") << 0 << -32768 << int(UP);
        QTest::newRow("down") << 0 << 32767 << int(DOWN);
        // When both axes are past the dead zone, the vertical direction wins: down-left gives DOWN
        // and up-right gives UP.
        QTest::newRow("diagonal down left") << -32768 << 32767 << int(DOWN);
        QTest::newRow("diagonal up right") << 32767 << -32768 << int(UP);
        // -16385 reads as 16383, equal to joy_x_min, and still gives no direction, so the bounds
        // belong to the dead zone. One step further, 16382, gives LEFT.
        QTest::newRow("left edge of the dead zone") << 16383 - 32768 << 0 << int(NO_DIRECTION);
        QTest::newRow("just past it to the left") << 16382 - 32768 << 0 << int(LEFT);
        // 49151 is the upper bound and stays inside; 49152 is outside and gives RIGHT.
        QTest::newRow("right edge of the dead zone") << 49151 - 32768 << 0 << int(NO_DIRECTION);
        QTest::newRow("just past it to the right") << 49152 - 32768 << 0 << int(RIGHT);
        // The y axis uses the same bounds: 16382 is up and 49152 is down.
        QTest::newRow("just past it upwards") << 0 << 16382 - 32768 << int(UP);
        QTest::newRow("just past it downwards") << 0 << 49152 - 32768 << int(DOWN);
    }
    void directions() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, requested);
        VirtualJoystick m;
        MainWindow f(nullptr, folder.path());
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        m.axes(x, y);
        // The step returns true when a joystick was read.
        QVERIFY(f.joystick_step());
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), requested);
    }

    // Button numbers 1 to 32; any other binding acts on button 1.
    void bomb_button_data() {
        QTest::addColumn<int>("binding");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("bombs");
        QTest::newRow("button 1") << 1 << 1 << 1;
        QTest::newRow("button 5") << 5 << 5 << 1;
        QTest::newRow("button 32") << 32 << 32 << 1;
        // With binding 5, button 1 is just another button. Button 1 acts only when the binding is
        // outside 1..32, as in the 0 and 33 rows.
        QTest::newRow("another button") << 5 << 1 << 0;
        QTest::newRow("binding 0") << 0 << 1 << 1;
        QTest::newRow("binding 33") << 33 << 1 << 1;
        QTest::newRow("binding 33, another button") << 33 << 2 << 0;
    }
    void bomb_button() {
        QFETCH(int, binding);
        QFETCH(int, button);
        QFETCH(int, bombs);
        VirtualJoystick m;
        MainWindow f(nullptr, folder.path());
        // Index 6 holds the bomb button. Index 7 is set to 20, a button no row presses, so the
        // "binding 33, another button" row pressing button 2 triggers nothing else.
        f.key_bindings[6] = static_cast<uint16_t>(binding);
        f.key_bindings[7] = 20;
        QSignalSpy bomb(&f, &MainWindow::bombRequested);
        m.button(button, true);
        // Ten steps with the button held must still give one bomb per press.
        for (int i = 0; i < 10; ++i) {
            f.joystick_step();
        }
        QCOMPARE(bomb.count(), bombs);
        // The text is the binding, not the button pressed. For binding 33, button 1 fires and the
        // text is "33".
        QCOMPARE(f.last_bomb_button, bombs ? QString::number(binding) : QString());
        m.button(button, false);
        // Releasing clears the note, so the next press counts again.
        f.joystick_step();
        QCOMPARE(f.last_bomb_button, QString());
        m.button(button, true);
        f.joystick_step();
        // A second press gives a second bomb: 2 in total, or still 0 for the rows that never fire.
        QCOMPARE(bomb.count(), 2 * bombs);
    }

    // The loop and the pause timer share the button's state: holding it
    // pauses once, releasing and pressing again resumes.
    void pause_button_once_per_press() {
        VirtualJoystick m;
        MainWindow f(nullptr, folder.path());
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        m.button(2, true);
        f.joystick_step();
        QCOMPARE(pause.count(), 1);
        QCOMPARE(f.last_pause_button, QString("2"));
        for (int i = 0; i < 5; ++i) {
            // The timer and the loop take turns while the button is held. Neither pauses again,
            // because both see last_pause_button already set.
            f.Timer_Joystick_PauseTimer();
            f.joystick_step();
        }
        QCOMPARE(pause.count(), 1);
        m.button(2, false);
        // The timer alone sees the release and clears the note.
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(f.last_pause_button, QString());
        m.button(2, true);
        // The timer alone raises the second pause, without a joystick_step.
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 2);
    }

    // During the level banner the press is noted but does not pause.
    void pause_button_during_the_banner() {
        VirtualJoystick m;
        MainWindow f(nullptr, folder.path());
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        // A non-zero waiting_start stands for the banner. The press is recorded in
        // last_pause_button without pausing.
        f.model_for_tests().setup_state().waiting_start = 1;
        m.button(2, true);
        f.joystick_step();
        QCOMPARE(f.last_pause_button, QString("2"));
        f.model_for_tests().setup_state().waiting_start = 0;
        // The button is still held and already noted, so ending the banner does not pause.
        f.joystick_step();
        QCOMPARE(pause.count(), 0);
    }

    // While the key dialog reads the joystick, the timer leaves the pause
    // button alone.
    void capture_by_the_dialog() {
        VirtualJoystick m;
        MainWindow f(nullptr, folder.path());
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        // While capture_joystick is set, the timer does not even record the press. That is why the
        // still-held button pauses once capture ends.
        f.capture_joystick = 1;
        m.button(2, true);
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 0);
        QCOMPARE(f.last_pause_button, QString());
        f.capture_joystick = 0;
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 1);
    }

    void the_timer_reads_the_pause_button() {
        VirtualJoystick m;
        MainWindow f(nullptr, folder.path());
        QSignalSpy pause(&f, &MainWindow::pauseRequested);
        // The real timer runs here, driven by the event loop that QTRY_COMPARE spins.
        f.Timer_Joystick_Pause->setEnabled(true);
        m.button(2, true);
        QTRY_COMPARE(pause.count(), 1);
        // 150 ms of timer ticks with the button held must add no pause.
        QTest::qWait(150);
        QCOMPARE(pause.count(), 1);
        m.button(2, false);
        QTRY_COMPARE(f.last_pause_button, QString());
        m.button(2, true);
        QTRY_COMPARE(pause.count(), 2);
        f.Timer_Joystick_Pause->setEnabled(false);
    }

    void plugged_in_then_out_during_a_game() {
        MainWindow f(nullptr, folder.path());
        QCOMPARE(int(f.joystick_present), 0);
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        // With nothing plugged in, the step leaves the request untouched.
        f.joystick_step();
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(NO_DIRECTION));

        auto m = std::make_unique<VirtualJoystick>();
        m->axes(32767, 0);
        // The step probes the new device: joystick_present becomes 1 and the bounds are computed
        // before the axes are read.
        f.joystick_step();
        QCOMPARE(int(f.joystick_present), 1);
        QCOMPARE(f.joy_x_max, 49151);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(RIGHT));

        // Destroying the wrapper unplugs the device.
        m.reset();
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        // After the device is gone, the step returns false and writes no direction.
        QVERIFY(!f.joystick_step());
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(NO_DIRECTION));

        // Plugged in again.
        VirtualJoystick replugged;
        // The new device has a new instance ID. The next step finds it and reads its axes.
        replugged.axes(0, -32768);
        QVERIFY(f.joystick_step());
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(UP));
    }

private:
    AppFolder folder;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    // A message box would wait for a click: show its text in the log.
    toolkit::intercept_messages([](const toolkit::Message& m) { qWarning() << m.text; });
    TestJoystick t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_joystick.moc"
