// The game loop: one tick every delai_jeu milliseconds, driven by a precise
// repeating timer of the event loop, so window events, menus, keys, paints
// and the game's timers all run between two ticks and never inside one.
// Qt schedules a precise timer's next timeout one period after the one due,
// or one period after the start of a late tick: so a tick that comes late is
// followed at once by the next, lost time is not made up, and on-time ticks
// keep the exact period. The loop never spins: between ticks the process
// sleeps in the event loop.
#include <QFile>
#include <QTimer>
#include <chrono>

#include "main/main.h"
#include "threads/thread_chgmnt_fantomes.h"
#include "threads/thread_chgmt_glouto.h"

namespace {

// Debug-only channel for measuring the tick rhythm: when GLOUTO_TRACE_TICS
// names a file, the start time of every tick (microseconds of the monotonic
// clock), the period in force and whether the tick sent the frame to the
// screen are appended to it. Players never set it.
class TraceTics {
public:
    TraceTics() {
        const QByteArray chemin = qgetenv("GLOUTO_TRACE_TICS");
        if (!chemin.isEmpty()) {
            fichier_.setFileName(QString::fromLocal8Bit(chemin));
            if (!fichier_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                fichier_.setFileName(QString());
            }
        }
    }
    static int64_t maintenant_us() {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    bool active() const { return fichier_.isOpen(); }
    // One line per tick: its start, the period in force, and 1 when the tick
    // sent the frame to the screen.
    void noter(int64_t debut_us, int delai, bool envoi) {
        fichier_.write(QByteArray::number(qint64(debut_us)) + ' ' + QByteArray::number(delai) +
                       (envoi ? " 1\n" : " 0\n"));
        if (++lignes_ % 200 == 0) {
            fichier_.flush();
        }
    }
    void vider() {
        if (fichier_.isOpen()) {
            fichier_.flush();
        }
    }

private:
    QFile fichier_;
    int lignes_ = 0;
};

TraceTics& trace_tics() {
    static TraceTics trace;
    return trace;
}

}  // namespace

int64_t TForm1::maintenant_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TForm1::demarrer_boucle() {
    if (boucle_active) {
        return;
    }
    thread_bouche = std::make_unique<Thread_chgmt_glouto>(*this);
    thread_fantomes = std::make_unique<Thread_chgmnt_fantomes>(*this);
    boucle_active = std::make_unique<BoucleJeu>();
    boucle_active->prochain = maintenant_ms();
    if (!horloge_tics) {
        horloge_tics = new QTimer(this);
        horloge_tics->setTimerType(Qt::PreciseTimer);
        connect(horloge_tics, &QTimer::timeout, this, &TForm1::tic);
    }
    horloge_tics->start(delai_jeu);
}

void TForm1::arreter_boucle() {
    etat_partie = 2;
    if (horloge_tics) {
        horloge_tics->stop();
    }
    trace_tics().vider();
    if (boucle_active) {
        boucle_active.reset();
        thread_bouche.reset();
        thread_fantomes.reset();
    }
    // Rectangles the last ticks gathered still reach the screen.
    planifier_envoi();
}

void TForm1::tic() {
    // While a menu is open the game stands still.
    if (etat_partie != 0 || !boucle_active || !game_clock->running()) {
        return;
    }
    const int64_t t = maintenant_ms();
    boucle_active->prochain = t + delai_jeu;
    if (horloge_tics->interval() != delai_jeu) {
        horloge_tics->start(delai_jeu);  // the speed was changed during the game
    }
    const int64_t debut_us = trace_tics().active() ? TraceTics::maintenant_us() : 0;

    // Without a joystick, look for one now and then: one plugged in during
    // the game is picked up.
    if (joystick_present || (++boucle_active->tics_sans_joystick & 63) == 0) {
        pas_joystick();
    }
    if (attente_depart == 0) {
        if (aligne(glouto.x, glouto.y)) {
            manger_case();
        }
        if (attente_depart == 0 && etat_partie == 0) {
            pas_glouto();
        }
    }
    if (attente_depart == 0 && etat_partie == 0) {
        pas_fantomes();
    }
    // The frame is drawn on every tick, also when this tick ended the game.
    dessiner_image();
    const bool envoi = envoyer_ecran_si_du();
    if (trace_tics().active()) {
        trace_tics().noter(debut_us, delai_jeu, envoi);
    }
}

void TForm1::avancer_bouche() {
    int16_t image = image_bouche;
    if (sens_bouche == 0) {
        --image;
    } else if (sens_bouche == 1) {
        ++image;
    }
    if (image > 2) {
        image -= 2;
        sens_bouche = 0;
    } else if (image < 0) {
        image += 2;
        sens_bouche = 1;
    }
    image_bouche = image;
}

void TForm1::basculer_images_fantomes() {
    const int n = nb_fantomes;
    for (int i = 0; i < n && i < NB_FANTOMES_MAX; ++i) {
        fantomes[i].image = fantomes[i].image == 0 ? 1 : 0;
    }
}
