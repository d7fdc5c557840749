#pragma once
// The game's clock: game time in milliseconds, which runs only while nothing
// holds the game. The pause holds it, and so does an open menu of the main
// window; it runs again once every hold is released. The rule timers (edible
// period, powers, bonus items, banners, explosions) count on it, so a hold
// leaves each of them its remaining time and they go on from there.
#include <QElapsedTimer>
#include <QObject>
#include <cstdint>

class GameClock : public QObject {
    Q_OBJECT

public:
    // Why the game stands still; holds of different kinds add up.
    enum class Hold : uint8_t { Pause = 1, Menu = 2 };

    explicit GameClock(QObject* parent = nullptr);

    // Real milliseconds since the clock was made, less the time it was held.
    qint64 now() const;
    bool running() const { return holds_ == 0; }
    bool held(Hold hold) const { return (holds_ & uint8_t(hold)) != 0; }
    // Holding twice for the same reason is one hold; releasing a reason that
    // does not hold changes nothing.
    void hold(Hold hold);
    void release(Hold hold);

signals:
    void stopped();
    void started();

private:
    QElapsedTimer real_;
    qint64 held_for_ = 0;    // real time spent held before the current hold
    qint64 held_since_ = 0;  // real time at which the current hold began
    uint8_t holds_ = 0;
};
