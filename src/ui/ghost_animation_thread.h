#pragma once
// The ghost animation thread; see mouth_animation_thread.h.
#include <atomic>
#include <thread>

class MainWindow;

class GhostAnimationThread {
public:
    explicit GhostAnimationThread(MainWindow& form);
    ~GhostAnimationThread();
    GhostAnimationThread(const GhostAnimationThread&) = delete;
    GhostAnimationThread& operator=(const GhostAnimationThread&) = delete;

    // False once its loop has ended.
    bool running() const { return running_.load(); }

private:
    void run();

    MainWindow& form_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};
