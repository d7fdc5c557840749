#include "ui/mouth_animation_thread.h"

#include "ui/main_window.h"

MouthAnimationThread::MouthAnimationThread(MainWindow& form) : form_(form) {
    start();
}

MouthAnimationThread::~MouthAnimationThread() {
    wait();
}

void MouthAnimationThread::run() {
    while (form_.game_status.load() == 0) {
        form_.step_mouth();
        QThread::msleep(form_.mouth_delay.load());
    }
}
