#include "ui/ghost_animation_thread.h"

#include "ui/main_window.h"

Thread_chgmnt_fantomes::Thread_chgmnt_fantomes(TForm1& form) : form_(form) {
    start();
}

Thread_chgmnt_fantomes::~Thread_chgmnt_fantomes() {
    wait();
}

void Thread_chgmnt_fantomes::run() {
    while (form_.etat_partie.load() == 0) {
        form_.basculer_images_fantomes();
        QThread::msleep(form_.delai_fantomes.load());
    }
}
