#include "ui/mouth_animation_thread.h"

#include "ui/main_window.h"

Thread_chgmt_glouto::Thread_chgmt_glouto(TForm1& form) : form_(form) {
    start();
}

Thread_chgmt_glouto::~Thread_chgmt_glouto() {
    wait();
}

void Thread_chgmt_glouto::run() {
    while (form_.etat_partie.load() == 0) {
        form_.avancer_bouche();
        QThread::msleep(form_.delai_bouche.load());
    }
}
