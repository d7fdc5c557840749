// The joystick through SDL's virtual joysticks: probe and dead zone,
// directions, buttons that act once per press, the pause timer, a joystick
// plugged in or pulled out while the game runs.
#include <SDL.h>

#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app_folder.h"
#include "ui/main_window.h"
#include "platform/application.h"
#include "platform/joystick.h"
#include "platform/timer.h"
#include "platform/toolkit.h"

namespace {

// A joystick with two axes and 32 buttons, plugged in for the object's life.
class ManetteVirtuelle {
public:
    ManetteVirtuelle() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
        manette = SDL_JoystickOpen(index);
        instance = SDL_JoystickInstanceID(manette);
    }
    ~ManetteVirtuelle() { debrancher(); }
    bool ok() const { return manette != nullptr; }

    // SDL's signed axis values, -32768 to 32767.
    void axes(int x, int y) {
        SDL_JoystickSetVirtualAxis(manette, 0, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(manette, 1, static_cast<Sint16>(y));
    }
    // Buttons counted from 1.
    void bouton(int n, bool appuye) {
        SDL_JoystickSetVirtualButton(manette, n - 1, appuye ? 1 : 0);
    }
    void debrancher() {
        if (!manette) {
            return;
        }
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickClose(manette);
        manette = nullptr;
    }

private:
    SDL_Joystick* manette = nullptr;
    SDL_JoystickID instance = -1;
};

}  // namespace

class TestJoystick : public QObject {
    Q_OBJECT

private slots:
    // The test keeps SDL's joystick subsystem up, so virtual joysticks live
    // across the windows made and destroyed.
    void initTestCase() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
        QCOMPARE(SDL_NumJoysticks(), 0);
    }
    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    void sans_joystick_rien_n_est_lu() {
        TForm1 f(nullptr, dossier.chemin());
        QCOMPARE(int(f.joystick_present), 0);
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        QVERIFY(!f.pas_joystick());
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(NO_DIRECTION));
        QCOMPARE(pause.count(), 0);
    }

    void sonde() {
        ManetteVirtuelle m;
        QVERIFY(m.ok());
        TForm1 f(nullptr, dossier.chemin());
        QCOMPARE(int(f.joystick_present), 1);
        QCOMPARE(f.joystick_id, 0);
        // A quarter of the 0..65535 range from the centre.
        QCOMPARE(f.joy_x_min, 16383);
        QCOMPARE(f.joy_x_max, 49151);
        QCOMPARE(f.joy_y_min, 16383);
        QCOMPARE(f.joy_y_max, 49151);
    }

    // SDL's axes run from -32768 to 32767, the game's from 0 to 65535.
    void directions_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("demandee");
        QTest::newRow("centre") << 0 << 0 << int(NO_DIRECTION);
        QTest::newRow("gauche") << -32768 << 0 << int(LEFT);
        QTest::newRow("droite") << 32767 << 0 << int(RIGHT);
        QTest::newRow("haut") << 0 << -32768 << int(UP);
        QTest::newRow("bas") << 0 << 32767 << int(DOWN);
        QTest::newRow("diagonale bas gauche") << -32768 << 32767 << int(DOWN);
        QTest::newRow("diagonale haut droite") << 32767 << -32768 << int(UP);
        QTest::newRow("au bord gauche de la zone morte") << 16383 - 32768 << 0 << int(NO_DIRECTION);
        QTest::newRow("juste a gauche") << 16382 - 32768 << 0 << int(LEFT);
        QTest::newRow("au bord droit de la zone morte") << 49151 - 32768 << 0 << int(NO_DIRECTION);
        QTest::newRow("juste a droite") << 49152 - 32768 << 0 << int(RIGHT);
        QTest::newRow("juste en haut") << 0 << 16382 - 32768 << int(UP);
        QTest::newRow("juste en bas") << 0 << 49152 - 32768 << int(DOWN);
    }
    void directions() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, demandee);
        ManetteVirtuelle m;
        TForm1 f(nullptr, dossier.chemin());
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        m.axes(x, y);
        QVERIFY(f.pas_joystick());
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), demandee);
    }

    // Button numbers 1 to 32; any other binding acts on button 1.
    void bouton_bombe_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("bombes");
        QTest::newRow("bouton 1") << 1 << 1 << 1;
        QTest::newRow("bouton 5") << 5 << 5 << 1;
        QTest::newRow("bouton 32") << 32 << 32 << 1;
        QTest::newRow("un autre bouton") << 5 << 1 << 0;
        QTest::newRow("liaison 0") << 0 << 1 << 1;
        QTest::newRow("liaison 33") << 33 << 1 << 1;
        QTest::newRow("liaison 33, autre bouton") << 33 << 2 << 0;
    }
    void bouton_bombe() {
        QFETCH(int, liaison);
        QFETCH(int, bouton);
        QFETCH(int, bombes);
        ManetteVirtuelle m;
        TForm1 f(nullptr, dossier.chemin());
        f.touches[6] = static_cast<uint16_t>(liaison);
        f.touches[7] = 20;
        QSignalSpy bombe(&f, &TForm1::bombeDemandee);
        m.bouton(bouton, true);
        for (int i = 0; i < 10; ++i) {
            f.pas_joystick();
        }
        QCOMPARE(bombe.count(), bombes);
        QCOMPARE(f.dernier_bouton_bombe, bombes ? QString::number(liaison) : QString());
        m.bouton(bouton, false);
        f.pas_joystick();
        QCOMPARE(f.dernier_bouton_bombe, QString());
        m.bouton(bouton, true);
        f.pas_joystick();
        QCOMPARE(bombe.count(), 2 * bombes);
    }

    // The loop and the pause timer share the button's state: holding it
    // pauses once, releasing and pressing again resumes.
    void bouton_pause_une_fois_par_appui() {
        ManetteVirtuelle m;
        TForm1 f(nullptr, dossier.chemin());
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        m.bouton(2, true);
        f.pas_joystick();
        QCOMPARE(pause.count(), 1);
        QCOMPARE(f.dernier_bouton_pause, QString("2"));
        for (int i = 0; i < 5; ++i) {
            f.Timer_Joystick_PauseTimer();
            f.pas_joystick();
        }
        QCOMPARE(pause.count(), 1);
        m.bouton(2, false);
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(f.dernier_bouton_pause, QString());
        m.bouton(2, true);
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 2);
    }

    // During the level banner the press is noted but does not pause.
    void bouton_pause_pendant_le_bandeau() {
        ManetteVirtuelle m;
        TForm1 f(nullptr, dossier.chemin());
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        f.model_for_tests().setup_state().waiting_start = 1;
        m.bouton(2, true);
        f.pas_joystick();
        QCOMPARE(f.dernier_bouton_pause, QString("2"));
        f.model_for_tests().setup_state().waiting_start = 0;
        f.pas_joystick();
        QCOMPARE(pause.count(), 0);
    }

    // While the key dialog reads the joystick, the timer leaves the pause
    // button alone.
    void capture_par_le_dialogue() {
        ManetteVirtuelle m;
        TForm1 f(nullptr, dossier.chemin());
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        f.capture_joystick = 1;
        m.bouton(2, true);
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 0);
        QCOMPARE(f.dernier_bouton_pause, QString());
        f.capture_joystick = 0;
        f.Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 1);
    }

    void le_minuteur_lit_le_bouton_pause() {
        ManetteVirtuelle m;
        TForm1 f(nullptr, dossier.chemin());
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        f.Timer_Joystick_Pause->setEnabled(true);
        m.bouton(2, true);
        QTRY_COMPARE(pause.count(), 1);
        QTest::qWait(150);
        QCOMPARE(pause.count(), 1);
        m.bouton(2, false);
        QTRY_COMPARE(f.dernier_bouton_pause, QString());
        m.bouton(2, true);
        QTRY_COMPARE(pause.count(), 2);
        f.Timer_Joystick_Pause->setEnabled(false);
    }

    void branche_puis_debranche_en_cours_de_jeu() {
        TForm1 f(nullptr, dossier.chemin());
        QCOMPARE(int(f.joystick_present), 0);
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        f.pas_joystick();
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(NO_DIRECTION));

        auto m = std::make_unique<ManetteVirtuelle>();
        m->axes(32767, 0);
        f.pas_joystick();
        QCOMPARE(int(f.joystick_present), 1);
        QCOMPARE(f.joy_x_max, 49151);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(RIGHT));

        m.reset();
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QVERIFY(!f.pas_joystick());
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(NO_DIRECTION));

        // Plugged in again.
        ManetteVirtuelle autre;
        autre.axes(0, -32768);
        QVERIFY(f.pas_joystick());
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(UP));
    }

private:
    DossierAppli dossier;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    // A message box would wait for a click: show its text in the log.
    toolkit::intercepter_messages([](const toolkit::Message& m) { qWarning() << m.texte; });
    TestJoystick t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_joystick.moc"
