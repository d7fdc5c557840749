#pragma once
// The two animation threads. Each runs while the game's state flag says a
// game loop runs (game_status 0): the mouth thread steps the glouto's mouth
// frame every mouth_delay ms, the ghost thread flips the ghosts' body frames
// every ghost_delay ms. They touch no control and write only those frame
// fields (shared values). Both start running when created; destroying one
// joins it, which waits at most one sleep.
//
// They are standard threads rather than QThreads: their start and join are
// then plain pthread calls that ThreadSanitizer sees, where QThread::wait()
// synchronises through Qt's own futex-based primitives, invisible to it
// unless Qt itself is built with the sanitizer.
#include <atomic>
#include <thread>

class MainWindow;

class MouthAnimationThread {
public:
    explicit MouthAnimationThread(MainWindow& form);
    ~MouthAnimationThread();
    MouthAnimationThread(const MouthAnimationThread&) = delete;
    MouthAnimationThread& operator=(const MouthAnimationThread&) = delete;

    // False once its loop has ended.
    bool running() const { return running_.load(); }

private:
    void run();

    MainWindow& form_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};
