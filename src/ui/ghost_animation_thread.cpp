/*
 * A thread that flips the window's ghost frames every ghost_delay milliseconds while game_status
 * stays 0; the destructor joins the thread, so it waits for that loop to end.
 */
#include "ui/ghost_animation_thread.h"

#include <chrono>

#include "ui/main_window.h"

GhostAnimationThread::GhostAnimationThread(MainWindow& form)
    : form_(form), thread_([this] { run(); }) {}

GhostAnimationThread::~GhostAnimationThread() {
    thread_.join();
}

void GhostAnimationThread::run() {
    while (form_.game_status.load() == 0) {
        form_.toggle_ghost_frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(form_.ghost_delay.load()));
    }
    running_.store(false);
}
