// The tick timer. The game ticks every delai_jeu milliseconds of game time;
// the window wakes once per display frame and runs the ticks of that frame
// in one go, then draws and sends the frame once: at 10 ms a tick, two ticks
// every 20 ms; at 6 ms, three every 18 ms; at 11 ms and slower, one tick
// per wake. While nothing moves (the level banner, a death, the end
// sequences) it wakes every 40 ms, which is as often as the pictures then
// change (the ghosts' body frames). Each wake advances the game model by
// the ticks it runs, so the game's timing is that of the ticks whatever
// their grouping.
//
// The wake timer is a precise repeating timer of the event loop, so window
// events, menus, keys and paints all run between two wakes and never inside
// one. Qt schedules a precise timer's next timeout one period after the one
// due, or one period after the start of a late wake: so a wake that comes
// late is followed at once by the next, lost time is not made up, and
// on-time wakes keep the exact period. The loop never spins: between wakes
// the process sleeps in the event loop.
//
// The timer runs while the model has something timed to do (a game played,
// a death or an end sequence); it stops while the game is paused and once
// the game is over. An open menu holds the game clock: wakes then skip.
#include <QFile>
#include <QTimer>
#include <chrono>

#include "ui/main_window.h"
#include "ui/ghost_animation_thread.h"
#include "ui/mouth_animation_thread.h"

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
    // One line per wake: its start, the tick period in force, 1 when the
    // wake sent the frame to the screen, and the ticks it ran.
    void noter(int64_t debut_us, int delai, bool envoi, int tics) {
        fichier_.write(QByteArray::number(qint64(debut_us)) + ' ' + QByteArray::number(delai) +
                       (envoi ? " 1 " : " 0 ") + QByteArray::number(tics) + '\n');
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

int TForm1::tics_par_reveil() const {
    const GameState& s = model.state();
    const bool bouge = s.phase == Phase::Playing && !s.waiting_start;
    const int periode = bouge ? PERIODE_IMAGE_MS : PERIODE_CALME_MS;
    return std::max(1, periode / std::max<int>(1, delai_jeu));
}

void TForm1::demarrer_boucle() {
    if (!horloge_tics) {
        horloge_tics = new QTimer(this);
        horloge_tics->setTimerType(Qt::PreciseTimer);
        connect(horloge_tics, &QTimer::timeout, this, &TForm1::tic);
    }
    const int periode = tics_par_reveil() * delai_jeu;
    if (!horloge_tics->isActive() || horloge_tics->interval() != periode) {
        horloge_tics->start(periode);
    }
}

void TForm1::arreter_boucle() {
    if (horloge_tics) {
        horloge_tics->stop();
    }
    trace_tics().vider();
    // Rectangles the last ticks gathered still reach the screen.
    planifier_envoi();
}

bool TForm1::boucle_en_cours() const {
    return horloge_tics != nullptr && horloge_tics->isActive();
}

void TForm1::suivre_phase() {
    const Phase phase = model.state().phase;
    const uint8_t etat = phase == Phase::Playing ? 0 : phase == Phase::Paused ? 1 : 2;
    if (etat != etat_partie.load()) {
        etat_partie = etat;
        // The threads end by themselves once the flag leaves 0; destroying
        // one waits for that.
        thread_bouche.reset();
        thread_fantomes.reset();
        if (etat == 0) {
            thread_bouche = std::make_unique<Thread_chgmt_glouto>(*this);
            thread_fantomes = std::make_unique<Thread_chgmnt_fantomes>(*this);
        }
    }
    if (model.time_to_next_event() >= 0) {
        demarrer_boucle();
    } else {
        arreter_boucle();
    }
}

void TForm1::tic() {
    // While a menu is open the game stands still.
    if (!game_clock->running()) {
        return;
    }
    const int64_t debut_us = trace_tics().active() ? TraceTics::maintenant_us() : 0;
    // The speed may have changed during the game: the ticks from now on
    // follow it.
    model.set_tick_ms(delai_jeu);
    // As many ticks as the timer's period holds (it follows the phase from
    // the next wake on).
    const int tics = std::max(1, horloge_tics->interval() / std::max<int>(1, delai_jeu));

    // Without a joystick, look for one now and then: one plugged in during
    // the game is picked up.
    if (model.state().phase == Phase::Playing &&
        (joystick_present || (++tics_sans_joystick & 31) == 0)) {
        pas_joystick();
    }
    model.advance(int64_t(tics) * model.tick_ms());
    handle_report(model.take_report());
    // The frame is drawn on every wake of a level being played, also when
    // this wake ended the game; the closing circle and the end panels own
    // the play area.
    const Phase phase = model.state().phase;
    if (phase == Phase::Playing || phase == Phase::Dying) {
        dessiner_image();
    }
    const bool envoi = !a_envoyer.isEmpty();
    vider_ecran();
    if (trace_tics().active()) {
        trace_tics().noter(debut_us, delai_jeu, envoi, tics);
    }
    suivre_phase();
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
    for (SharedValue<uint16_t>& image : images_fantomes) {
        image = image == 0 ? 1 : 0;
    }
}
