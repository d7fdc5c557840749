#pragma once
// The two animation threads. Each runs while the game's state flag says a
// game loop runs (game_status 0): the mouth thread steps the glouto's mouth
// frame every mouth_delay ms, the ghost thread flips the ghosts' body frames
// every ghost_delay ms. They touch no control and write only those frame
// fields (shared values). Both start running when created; destroying one
// waits for its loop to end, which takes at most one sleep.
#include <QThread>

class MainWindow;

class MouthAnimationThread : public QThread {
public:
    explicit MouthAnimationThread(MainWindow& form);
    ~MouthAnimationThread() override;

protected:
    void run() override;

private:
    MainWindow& form_;
};
