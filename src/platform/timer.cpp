/*
 * Wraps a QTimer that either repeats on its own in real time or, once a clock is set, is re-armed
 * single-shot toward a deadline kept in clock time. setEnabled, setInterval and setClock all go
 * through arm(), which stops the QTimer and, with a clock, sets the deadline before schedule()
 * starts the QTimer for the time left. fire() checks that deadline, moves it on and only then
 * emits timeout. The clock's stopped signal stops the QTimer and its started signal calls
 * schedule() with the deadline unchanged, so held time is not counted.
 */
#include "platform/timer.h"

#include <algorithm>

Timer::Timer(QObject* parent, int interval, bool enabled) : QObject(parent), interval_(interval) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
    // enabled_ starts false, so false here does nothing and true arms the first countdown.
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        arm();
    } else {
        timer_.stop();
    }
}

void Timer::setInterval(int interval) {
    if (interval == interval_) {
        return;
    }
    interval_ = interval;
    if (enabled_) {
        arm();
    }
}

void Timer::restart() {
    setEnabled(false);
    setEnabled(true);
}

void Timer::setClock(GameClock* clock) {
    if (clock_) {
        // Without this the old clock's started and stopped signals would still stop or re-arm this
        // timer.
        disconnect(clock_, nullptr, this, nullptr);
    }
    clock_ = clock;
    // With a clock each wait is armed for the time left to the deadline.
    timer_.setSingleShot(clock != nullptr);
    if (clock) {
        connect(clock, &GameClock::stopped, this, [this] { timer_.stop(); });
        connect(clock, &GameClock::started, this, &Timer::schedule);
    }
    if (enabled_) {
        arm();
    }
}

int Timer::remainingTime() const {
    if (!enabled_ || interval_ <= 0) {
        return -1;
    }
    if (!clock_) {
        return timer_.remainingTime();
    }
    // Reads 0 rather than a negative value when the deadline has passed but the timeout has not
    // yet been handled.
    return int(std::max<qint64>(0, deadline_ - clock_->now()));
}

void Timer::arm() {
    timer_.stop();
    if (interval_ <= 0) {
        return;
    }
    if (!clock_) {
        timer_.start(interval_);
        return;
    }
    deadline_ = clock_->now() + interval_;
    schedule();
}

void Timer::schedule() {
    timer_.stop();
    // While the clock is held nothing is armed; the clock's started signal calls this again.
    if (clock_ && enabled_ && interval_ > 0 && clock_->running()) {
        timer_.start(int(std::max<qint64>(0, deadline_ - clock_->now())));
    }
}

void Timer::fire() {
    if (!enabled_) {
        return;
    }
    if (clock_) {
        if (!clock_->running()) {
            return;
        }
        const qint64 now = clock_->now();
        if (now < deadline_) {
            schedule();  // woke before the deadline
            return;
        }
        // The next deadline keeps the rhythm; time lost by a late timeout
        // is not made up.
        deadline_ += interval_;
        // For example, with interval 100 and deadline 1000, a timeout handled at 1250 moves the
        // deadline to 1100, which has passed, so it becomes 1350 and only one timeout is emitted.
        if (deadline_ <= now) {
            deadline_ = now + interval_;
        }
        schedule();
    }
    // Without a clock the QTimer repeats by itself, so nothing needs re-arming.
    emit timeout();
}
