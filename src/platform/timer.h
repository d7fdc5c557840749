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
// QTimer alone does not give the first rule: its setInterval() restarts a
// running timer even for an equal value. The handler runs from the event
// loop on the GUI thread, so it never runs inside a game tick or another
// handler.
#include <QObject>
#include <QTimer>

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

signals:
    void timeout();

private:
    void arm();
    void fire();

    QTimer timer_;
    int interval_;
    bool enabled_ = false;
};
