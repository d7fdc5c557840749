// A timed rule's countdown on game time.
#include "model/game_timer.h"

void GameTimer::set_enabled(bool enabled, int64_t now) {
    // Setting the state the timer already has keeps the countdown going; any real change restarts
    // the deadline from now.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    deadline_ = now + interval_;
}

void GameTimer::set_interval(int interval, int64_t now) {
    if (interval == interval_) {
        return;
    }
    interval_ = interval;
    deadline_ = now + interval_;
}

// Unlike set_enabled, this always restarts the countdown, even on an enabled timer.
void GameTimer::restart(int64_t now) {
    enabled_ = true;
    deadline_ = now + interval_;
}
