/*
 * Game time is the real time since construction less every span the clock was held; only the first
 * hold and the last release move the bookkeeping and emit a signal.
 */
#include "platform/game_clock.h"

GameClock::GameClock(QObject* parent) : QObject(parent) {
    real_.start();
}

qint64 GameClock::now() const {
    // While held, the time is frozen: held at real 5000 ms after 1000 ms of earlier holds, now()
    // stays at 4000.
    return (running() ? real_.elapsed() : held_since_) - held_for_;
}

void GameClock::hold(Hold hold) {
    if (held(hold)) {
        return;
    }
    const bool was_running = running();
    holds_ |= uint8_t(hold);
    if (was_running) {
        held_since_ = real_.elapsed();
        emit stopped();
    }
}

void GameClock::release(Hold hold) {
    if (!held(hold)) {
        return;
    }
    holds_ &= uint8_t(~uint8_t(hold));
    if (running()) {
        held_for_ += real_.elapsed() - held_since_;
        emit started();
    }
}
