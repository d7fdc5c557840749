#pragma once
// The game-over animation: a black ring closes in on the play area from the
// outside, one ring every 20 ms, then the dead glouto's picture appears in
// the middle. It draws into the frame image and shows it; it runs from the
// event loop, so the window stays responsive while it plays.
#include <QObject>
#include <QTimer>

class MainWindow;

class GameOverAnimation : public QObject {
public:
    explicit GameOverAnimation(MainWindow& form);

    void start();
    bool finished() const { return finished_; }

private:
    void draw_ring();

    MainWindow& form_;
    QTimer step_timer_;
    int a_ = 0, b_ = 0, final_inset_ = 0, inset_ = 0;
    bool finished_ = false;
};
