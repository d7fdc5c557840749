#pragma once
// A timed rule of the game, counting game time (milliseconds of the model's
// own clock, which advances only while the game runs). Its semantics are
// those the rules are written for:
//
//  - enabling an enabled timer, or giving it the interval it has, changes
//    nothing (the countdown goes on);
//  - enabling a disabled timer, or giving an enabled timer a different
//    interval, starts the countdown anew with the full (new) interval;
//  - after a timeout the next one comes one interval later, unless the
//    handler disabled the timer (it then fired once);
//  - an interval of 0 never fires.
//
// The timer only keeps its deadline; the model's scheduler asks each timer
// whether it is due and fires it.
#include <cstdint>

class GameTimer {
public:
    explicit GameTimer(int interval = 1000) : interval_(interval) {}

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    void set_enabled(bool enabled, int64_t now);
    void set_interval(int interval, int64_t now);
    // Disabled then enabled: the full interval starts again.
    void restart(int64_t now);

    // Whether the timer fires at or before `time`, and when.
    bool due_by(int64_t time) const { return armed() && deadline_ <= time; }
    int64_t deadline() const { return deadline_; }
    bool armed() const { return enabled_ && interval_ > 0; }
    // Called by the scheduler as the timer fires: the next deadline.
    void fired() { deadline_ += interval_; }

private:
    int interval_;
    bool enabled_ = false;
    int64_t deadline_ = 0;
};
