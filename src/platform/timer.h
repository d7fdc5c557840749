#pragma once
// A game timer with the semantics the game's timed rules are written for:
//
//  - setting the enabled flag or the interval to the value it already has
//    changes nothing (the countdown goes on);
//  - enabling a disabled timer, or giving an enabled timer a different
//    interval, starts the countdown anew with the full (new) interval;
//  - a handler that disables its own timer fires once;
//  - an interval of 0 never fires.
//
// A timer given the game's clock counts game time: while the clock is held
// the timer stands still, keeping its remaining time, and goes on from there
// when the clock runs again. Without a clock it counts real time.
//
// QTimer alone does not give the first rule: its setInterval() restarts a
// running timer even for an equal value. The handler runs from the event
// loop on the GUI thread, so it never runs inside a game tick or another
// handler.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/game_clock.h"

class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr, int interval = 1000, bool enabled = false);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int interval);
    // Disabled then enabled: the full interval starts again.
    void restart();
    // Counts on `clock` from now on (nullptr: real time); a running
    // countdown starts anew.
    void setClock(GameClock* clock);
    // Milliseconds left before the next timeout, in the time the timer
    // counts; -1 when it is disabled or its interval is 0.
    int remainingTime() const;

signals:
    void timeout();

private:
    void arm();
    // With a clock: waits for the deadline while the clock runs.
    void schedule();
    void fire();

    QTimer timer_;
    int interval_;
    bool enabled_ = false;
    QPointer<GameClock> clock_;
    qint64 deadline_ = 0;  // game time of the next timeout, with a clock
};
