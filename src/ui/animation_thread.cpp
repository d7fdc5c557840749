/*
 * Starts the step loop on its own standard thread when constructed, and joins that thread when
 * destroyed.
 */
#include "ui/animation_thread.h"

#include <chrono>

AnimationThread::AnimationThread(std::function<void()> step, const SharedValue<uint16_t>& delay,
                                 const SharedValue<uint8_t>& game_status)
    : step_(std::move(step)),
      delay_(delay),
      game_status_(game_status),
      thread_([this] { run(); }) {}

AnimationThread::~AnimationThread() {
    thread_.join();
}

void AnimationThread::run() {
    while (game_status_.load() == 0) {
        step_();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_.load()));
    }
    running_.store(false);
}
