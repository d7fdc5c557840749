/*
 * Steps the glouto's mouth frame on its own thread while game_status stays 0, sleeping mouth_delay
 * ms between steps.
 */
#include "ui/mouth_animation_thread.h"

#include <chrono>

#include "ui/main_window.h"

MouthAnimationThread::MouthAnimationThread(MainWindow& form)
    : form_(form), thread_([this] { run(); }) {}

MouthAnimationThread::~MouthAnimationThread() {
    // Blocks until game_status leaves 0 and the current sleep ends.
    thread_.join();
}

void MouthAnimationThread::run() {
    while (form_.game_status.load() == 0) {
        form_.step_mouth();
        std::this_thread::sleep_for(std::chrono::milliseconds(form_.mouth_delay.load()));
    }
    running_.store(false);
}
