#include "ui/ghost_animation_thread.h"

#include "ui/main_window.h"

GhostAnimationThread::GhostAnimationThread(MainWindow& form) : form_(form) {
    start();
}

GhostAnimationThread::~GhostAnimationThread() {
    wait();
}

void GhostAnimationThread::run() {
    while (form_.game_status.load() == 0) {
        form_.toggle_ghost_frames();
        QThread::msleep(form_.ghost_delay.load());
    }
}
