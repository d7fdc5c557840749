// The tick timer. The game ticks every game_delay milliseconds of game time;
// the window wakes once per display frame and runs the ticks of that frame
// in one go, then draws and sends the frame once: at 10 ms a tick, two ticks
// every 20 ms; at 6 ms, three every 18 ms; at 11 ms and slower, one tick
// per wake. While nothing moves (the level banner, a death, the end
// sequences) it wakes every 40 ms, which is as often as the pictures then
// change (the ghosts' body frames). Each wake advances the game model by
// the ticks it runs, so the game's timing is that of the ticks whatever
// their grouping.
//
// The wake timer is a precise repeating timer of the event loop, so window
// events, menus, keys and paints all run between two wakes and never inside
// one. Qt schedules a precise timer's next timeout one period after the one
// due, or one period after the start of a late wake: so a wake that comes
// late is followed at once by the next, lost time is not made up, and
// on-time wakes keep the exact period. The loop never spins: between wakes
// the process sleeps in the event loop.
//
// The timer runs while the model has something timed to do (a game played,
// a death or an end sequence); it stops while the game is paused and once
// the game is over. An open menu holds the game clock: wakes then skip.
#include <QFile>
#include <QTimer>
#include <chrono>

#include "ui/animation_thread.h"
#include "ui/main_window.h"

namespace {

// Debug-only channel for measuring the tick rhythm: when GLOUTO_TRACE_TICKS
// names a file, the start time of every tick (microseconds of the monotonic
// clock), the period in force and whether the tick sent the frame to the
// screen are appended to it. Players never set it.
class TickTrace {
public:
    TickTrace() {
        const QByteArray path = qgetenv("GLOUTO_TRACE_TICKS");
        if (!path.isEmpty()) {
            file_.setFileName(QString::fromLocal8Bit(path));
            if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                file_.setFileName(QString());
            }
        }
    }
    static int64_t now_us() {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    bool active() const { return file_.isOpen(); }
    // One line per wake: its start, the tick period in force, 1 when the
    // wake sent the frame to the screen, and the ticks it ran.
    void record(int64_t start_us, int delay, bool sent, int ticks) {
        file_.write(QByteArray::number(qint64(start_us)) + ' ' + QByteArray::number(delay) +
                    (sent ? " 1 " : " 0 ") + QByteArray::number(ticks) + '\n');
        if (++lines_ % 200 == 0) {
            file_.flush();
        }
    }
    void flush() {
        if (file_.isOpen()) {
            file_.flush();
        }
    }

private:
    QFile file_;
    int lines_ = 0;
};

TickTrace& tick_trace() {
    static TickTrace trace;
    return trace;
}

}  // namespace

int64_t MainWindow::now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int MainWindow::ticks_per_wake() const {
    const GameState& s = model.state();
    const bool moving = s.phase == Phase::Playing && !s.waiting_start;
    const int period = moving ? FRAME_PERIOD_MS : IDLE_PERIOD_MS;
    return std::max(1, period / std::max<int>(1, game_delay));
}

void MainWindow::start_loop() {
    if (!tick_timer) {
        tick_timer = new QTimer(this);
        tick_timer->setTimerType(Qt::PreciseTimer);
        connect(tick_timer, &QTimer::timeout, this, &MainWindow::tick);
    }
    const int period = ticks_per_wake() * game_delay;
    if (!tick_timer->isActive() || tick_timer->interval() != period) {
        tick_timer->start(period);
    }
}

void MainWindow::stop_loop() {
    if (tick_timer) {
        tick_timer->stop();
    }
    tick_trace().flush();
    // Rectangles the last ticks gathered still reach the screen.
    schedule_flush();
}

bool MainWindow::loop_running() const {
    return tick_timer != nullptr && tick_timer->isActive();
}

void MainWindow::follow_phase() {
    const Phase phase = model.state().phase;
    const uint8_t status = phase == Phase::Playing ? 0 : phase == Phase::Paused ? 1 : 2;
    if (status != game_status.load()) {
        game_status = status;
        // The threads end by themselves once the flag leaves 0; destroying
        // one waits for that.
        mouth_thread.reset();
        ghost_thread.reset();
        if (status == 0) {
            mouth_thread = std::make_unique<AnimationThread>([this] { step_mouth(); }, mouth_delay,
                                                             game_status);
            ghost_thread = std::make_unique<AnimationThread>([this] { toggle_ghost_frames(); },
                                                             ghost_delay, game_status);
        }
    }
    if (model.time_to_next_event() >= 0) {
        start_loop();
    } else {
        stop_loop();
    }
}

void MainWindow::tick() {
    // While a menu is open the game stands still.
    if (!game_clock->running()) {
        return;
    }
    const int64_t start_us = tick_trace().active() ? TickTrace::now_us() : 0;
    // The speed may have changed during the game: the ticks from now on
    // follow it.
    model.set_tick_ms(game_delay);
    // As many ticks as the timer's period holds (it follows the phase from
    // the next wake on).
    const int ticks = std::max(1, tick_timer->interval() / std::max<int>(1, game_delay));

    // Without a joystick, look for one now and then: one plugged in during
    // the game is picked up.
    if (model.state().phase == Phase::Playing &&
        (joystick_present || (++ticks_without_joystick & 31) == 0)) {
        joystick_step();
    }
    model.advance(int64_t(ticks) * model.tick_ms());
    handle_report(model.take_report());
    // The frame is drawn on every wake of a level being played, also when
    // this wake ended the game; the closing circle and the end panels own
    // the play area.
    const Phase phase = model.state().phase;
    if (phase == Phase::Playing || phase == Phase::Dying) {
        draw_frame();
    }
    const bool sent = !pending_rects.isEmpty();
    flush_screen();
    if (tick_trace().active()) {
        tick_trace().record(start_us, game_delay, sent, ticks);
    }
    follow_phase();
}

void MainWindow::step_mouth() {
    int16_t image = mouth_frame;
    if (mouth_direction == 0) {
        --image;
    } else if (mouth_direction == 1) {
        ++image;
    }
    if (image > 2) {
        image -= 2;
        mouth_direction = 0;
    } else if (image < 0) {
        image += 2;
        mouth_direction = 1;
    }
    mouth_frame = image;
}

void MainWindow::toggle_ghost_frames() {
    for (SharedValue<uint16_t>& image : ghost_frames) {
        image = image == 0 ? 1 : 0;
    }
}
