#include "platform/timer.h"

Timer::Timer(QObject* parent, int interval, bool enabled) : QObject(parent), interval_(interval) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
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

void Timer::arm() {
    timer_.stop();
    if (interval_ > 0) {
        timer_.start(interval_);
    }
}

void Timer::fire() {
    if (enabled_) {
        emit timeout();
    }
}
