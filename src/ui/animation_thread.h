#pragma once
// An animation thread: while the game's state flag says a game loop runs
// (0), it calls its step every `delay` ms, the delay read afresh each time.
// The window runs two: one steps the glouto's mouth frame, the other flips
// the ghosts' body frames. A step touches no control and writes only frame
// fields (shared values). The thread starts running when created;
// destroying it joins it, which waits at most one sleep.
//
// These are standard threads rather than QThreads: their start and join are
// then plain pthread calls that ThreadSanitizer sees, where QThread::wait()
// synchronises through Qt's own futex-based primitives, invisible to it
// unless Qt itself is built with the sanitizer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "ui/shared_value.h"

class AnimationThread {
public:
    AnimationThread(std::function<void()> step, const SharedValue<uint16_t>& delay,
                    const SharedValue<uint8_t>& game_status);
    ~AnimationThread();
    AnimationThread(const AnimationThread&) = delete;
    AnimationThread& operator=(const AnimationThread&) = delete;

    // False once its loop has ended.
    bool running() const { return running_.load(); }

private:
    void run();

    std::function<void()> step_;
    const SharedValue<uint16_t>& delay_;
    const SharedValue<uint8_t>& game_status_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};
