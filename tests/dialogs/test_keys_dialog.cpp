// The key and joystick dialog: key names, keys captured, saved and read
// back by the main window, the defaults, damaged files, cancelling, and
// joystick buttons captured from SDL's virtual joystick.
#include <SDL.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"
#include "store/text_numbers.h"
#include "ui_keys_dialog.h"
#include "ui_main_window.h"

namespace {

// A joystick with two axes and 32 buttons, plugged in for the object's life.
class ManetteVirtuelle {
public:
    ManetteVirtuelle() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
        manette = SDL_JoystickOpen(index);
        instance = SDL_JoystickInstanceID(manette);
    }
    ~ManetteVirtuelle() {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
        SDL_JoystickClose(manette);
    }
    bool ok() const { return manette != nullptr; }
    // Buttons counted from 1.
    void bouton(int n, bool appuye) {
        SDL_JoystickSetVirtualButton(manette, n - 1, appuye ? 1 : 0);
    }

private:
    SDL_Joystick* manette = nullptr;
    SDL_JoystickID instance = -1;
};

const QByteArray DEFAUTS = "4114\n4115\n4116\n4117\n4100\n32\n1\n2\n";

}  // namespace

class TestTouches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        remplacer_nom_langue_systeme([] { return QStringLiteral("français"); });
        toolkit::intercepter_messages([](const toolkit::Message& m) { qWarning() << m.texte; });
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    }
    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    void sans_fichier() {
        DossierAppli d;
        Fenetres w(d.chemin());
        QCOMPARE(w.f->touches, TOUCHES_DEFAUT);
        const Ui::TFormClavier& c = *w.clavier->form();
        QCOMPARE(c.Label_DGauche->text(), QStringLiteral("Flèche gauche"));
        QCOMPARE(c.Label_DHaut->text(), QStringLiteral("Flèche haut"));
        QCOMPARE(c.Label_DDroite->text(), QStringLiteral("Flèche droite"));
        QCOMPARE(c.Label_DBas->text(), QStringLiteral("Flèche bas"));
        QCOMPARE(c.Label_DPause1->text(), QStringLiteral("Entrée"));
        QCOMPARE(c.Label_DExplosion1->text(), QStringLiteral("Espace"));
        QCOMPARE(c.Label_DExplosion2->text(), QStringLiteral("Bouton 1"));
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 2"));
        // Saving without a change writes the bindings in force.
        w.clavier->BitBtn_enregistrerClick();
        QCOMPARE(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER), DEFAUTS);
    }

    void noms_des_touches_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("nom");
        const int pave = Qt::KeypadModifier;
        QTest::newRow("lettre") << int(Qt::Key_A) << 0 << 65 << "A";
        QTest::newRow("flèche droite") << int(Qt::Key_Right) << 0 << 4116 << "Flèche droite";
        QTest::newRow("entrée") << int(Qt::Key_Return) << 0 << 4100 << "Entrée";
        QTest::newRow("entrée du pavé")
            << int(Qt::Key_Enter) << pave << 4101 << "[Pavé num.] Entrée";
        QTest::newRow("4 du pavé") << int(Qt::Key_4) << pave << 52 << "[Pavé num.] 4";
        QTest::newRow("4 du clavier") << int(Qt::Key_4) << 0 << 52 << "[Pavé num.] 4";
        QTest::newRow("point du pavé") << int(Qt::Key_Period) << pave << 46 << "[Pavé num.] Suppr";
        QTest::newRow("espace") << int(Qt::Key_Space) << 0 << 32 << "Espace";
        QTest::newRow("suppr") << int(Qt::Key_Delete) << 0 << 4103 << "Suppr";
        QTest::newRow("fin") << int(Qt::Key_End) << 0 << 4113 << "Fin";
        QTest::newRow("ctrl") << int(Qt::Key_Control) << 0 << 4129 << "CTRL";
        QTest::newRow("alt") << int(Qt::Key_Alt) << 0 << 4131 << "ALT";
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << 4097 << "TAB";
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 4144 << "F1";
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << 4153 << "F10";
        // Keys without a name of the game's own keep a readable one.
        QTest::newRow("origine") << int(Qt::Key_Home) << 0 << 4112 << "HOME";
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 4155 << "F12";
    }
    void noms_des_touches() {
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(int, code);
        QFETCH(QString, nom);
        DossierAppli d;
        Fenetres w(d.chemin());
        // Keys held elsewhere or moving the focus are refused as bindings
        // (see touches_refusees); their names still show for bindings read
        // from a file.
        const QKeyEvent evenement(QEvent::KeyPress, touche, Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(int(keys::stored_code(evenement)), code);
        QCOMPARE(w.clavier->nom_touche(uint16_t(code)), nom);
    }

    // A key is taken only when no other action and no menu shortcut holds
    // it; a refused key leaves the field as it was and names its holder.
    void touches_refusees_data() {
        QTest::addColumn<int>("champ");  // binding index, 0 to 5
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("detenteur");  // "" when taken
        QTest::newRow("F2, new game") << 1 << int(Qt::Key_F2) << "@new_game";
        QTest::newRow("F1, help") << 1 << int(Qt::Key_F1) << "@aide_glouto";
        QTest::newRow("F3, personal levels") << 0 << int(Qt::Key_F3) << "@new_game_niv_persos";
        QTest::newRow("F4, options") << 4 << int(Qt::Key_F4) << "@options";
        QTest::newRow("F5, pause menu") << 5 << int(Qt::Key_F5) << "@Pause";
        QTest::newRow("F10, end of game") << 3 << int(Qt::Key_F10) << "@fin_du_jeu";
        QTest::newRow("left arrow for up") << 1 << int(Qt::Key_Left) << "#123";
        QTest::newRow("Return held by the pause") << 1 << int(Qt::Key_Return) << "#127";
        QTest::newRow("Space held by the explosion") << 0 << int(Qt::Key_Space) << "#128";
        QTest::newRow("up arrow for up again") << 1 << int(Qt::Key_Up) << "";
        QTest::newRow("F6, no menu item") << 1 << int(Qt::Key_F6) << "";
        QTest::newRow("A") << 2 << int(Qt::Key_A) << "";
        QTest::newRow("Ctrl alone") << 2 << int(Qt::Key_Control) << "";
    }
    void touches_refusees() {
        QFETCH(int, champ);
        QFETCH(int, touche);
        QFETCH(QString, detenteur);
        DossierAppli d;
        Fenetres w(d.chemin());
        w.clavier->show();
        const QStringList& t = w.f->textes_langue;
        if (detenteur.startsWith('@')) {
            const auto* action = w.f->findChild<QAction*>(detenteur.mid(1));
            QVERIFY(action != nullptr);
            detenteur = action->text().remove('&');
        } else if (detenteur.startsWith('#')) {
            detenteur = t.value(detenteur.mid(1).toInt());
        }
        const Ui::TFormClavier& c = *w.clavier->form();
        QLineEdit* const champs[] = {c.Label_DGauche, c.Label_DHaut,   c.Label_DDroite,
                                     c.Label_DBas,    c.Label_DPause1, c.Label_DExplosion1};
        const QString avant = champs[champ]->text();
        QTest::keyClick(champs[champ], Qt::Key(touche));
        const uint16_t code = keys::stored_code(touche);
        if (detenteur.isEmpty()) {
            QCOMPARE(champs[champ]->text(), w.clavier->nom_touche(code));
            QCOMPARE(w.clavier->choix()[champ], code);
            QCOMPARE(c.Label_refus->text(), QString());
            return;
        }
        QCOMPARE(champs[champ]->text(), avant);
        QCOMPARE(int(w.clavier->choix()[champ]), 0);
        QCOMPARE(c.Label_refus->text(), t.value(TEXT_KEY_TAKEN).arg(detenteur));
        QVERIFY(!detenteur.isEmpty() && c.Label_refus->text().contains(detenteur));
        // The next key taken clears the refusal.
        QTest::keyClick(champs[champ], Qt::Key_K);
        QCOMPARE(c.Label_refus->text(), QString());
    }

    // Return is free for another action once the pause has another key.
    void touche_liberee() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.clavier->show();
        const Ui::TFormClavier& c = *w.clavier->form();
        QTest::keyClick(c.Label_DHaut, Qt::Key_Return);
        QCOMPARE(int(w.clavier->choix()[1]), 0);
        QTest::keyClick(c.Label_DPause1, Qt::Key_P);
        QTest::keyClick(c.Label_DHaut, Qt::Key_Return);
        QCOMPARE(int(w.clavier->choix()[1]), 4100);
        // The pause cannot take Return back: up holds it now.
        QTest::keyClick(c.Label_DPause1, Qt::Key_Return);
        QCOMPARE(int(w.clavier->choix()[4]), int('P'));
        w.clavier->BitBtn_enregistrerClick();
        QCOMPARE(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER),
                 QByteArray("4114\n4100\n4116\n4117\n80\n32\n1\n2\n"));
    }

    // Tab moves the focus from field to field and on to the buttons; it is
    // never bound, and the keyboard alone reaches Save.
    void tab_deplace_le_focus() {
        DossierAppli d;
        Fenetres w(d.chemin());
        TFormClavier& k = *w.clavier;
        const Ui::TFormClavier& c = *k.form();
        k.show();
        QVERIFY(QTest::qWaitForWindowActive(&k));
        c.Label_DGauche->setFocus();
        QTRY_VERIFY(c.Label_DGauche->hasFocus());
        QTest::keyClick(c.Label_DGauche, Qt::Key_X);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.Label_DHaut);
        QCOMPARE(c.Label_DGauche->text(), QStringLiteral("X"));
        QCOMPARE(int(k.choix()[1]), 0);
        // Shift on its way to Shift+Tab is not bound either.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), c.Label_DGauche);
        QCOMPARE(int(k.choix()[1]), 0);
        for (int i = 0; i < 12 && QApplication::focusWidget() != c.BitBtn_enregistrer; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), c.BitBtn_enregistrer);
        QTest::keyClick(c.BitBtn_enregistrer, Qt::Key_Space);
        QVERIFY(!k.isVisible());
        QCOMPARE(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER),
                 QByteArray("88\n4115\n4116\n4117\n4100\n32\n1\n2\n"));
    }

    // X for the explosion, then Space (freed) for left, Z for up, the
    // keypad's 4 for the pause: saved, used at once, and read again at the
    // next start.
    void capture_enregistree_et_relue() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.clavier->show();
        const Ui::TFormClavier& c = *w.clavier->form();
        QTest::keyClick(c.Label_DExplosion1, Qt::Key_X);
        QTest::keyClick(c.Label_DGauche, Qt::Key_Space);
        QTest::keyClick(c.Label_DHaut, Qt::Key_Z);
        QTest::keyClick(c.Label_DPause1, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(c.Label_DGauche->text(), QStringLiteral("Espace"));
        QCOMPARE(c.Label_DHaut->text(), QStringLiteral("Z"));
        QTest::mouseClick(c.BitBtn_enregistrer, Qt::LeftButton);
        QVERIFY(!w.clavier->isVisible());

        const QByteArray attendu = "32\n90\n4116\n4117\n52\n88\n1\n2\n";
        QCOMPARE(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER), attendu);
        const std::array<uint16_t, 8> touches{32, 90, 4116, 4117, 52, 88, 1, 2};
        QCOMPARE(w.f->touches, touches);
        w.f->model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QTest::keyClick(w.f.get(), Qt::Key_Z);
        QCOMPARE(int(w.f->model_for_tests().setup_state().glouto.requested), int(UP));

        TForm1 relu(nullptr, d.chemin());
        QCOMPARE(relu.touches, touches);
    }

    void fichier_abime_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QList<int>>("touches");
        QTest::newRow("une seule ligne")
            << QByteArray("65\n") << QList<int>{65, 4115, 4116, 4117, 4100, 32, 1, 2};
        QTest::newRow("lignes vides et CR LF")
            << QByteArray("65\r\n\r\n66\r\n") << QList<int>{65, 66, 4116, 4117, 4100, 32, 1, 2};
        QTest::newRow("pas un nombre, zéro, trop grand")
            << QByteArray("abc\n0\n70000\n67\n")
            << QList<int>{4114, 4115, 4116, 67, 4100, 32, 1, 2};
    }
    void fichier_abime() {
        QFETCH(QByteArray, texte);
        QFETCH(QList<int>, touches);
        DossierAppli d;
        ecrire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER, texte);
        TForm1 f(nullptr, d.chemin());
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(int(f.touches[i]), touches[i]);
        }
    }

    // A cancelled choice is forgotten.
    void annuler() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.clavier->show();
        const Ui::TFormClavier& c = *w.clavier->form();
        QTest::keyClick(c.Label_DBas, Qt::Key_S);
        QCOMPARE(c.Label_DBas->text(), QStringLiteral("S"));
        QTest::mouseClick(c.BitBtn_close, Qt::LeftButton);
        QVERIFY(!w.clavier->isVisible());
        QCOMPARE(c.Label_DBas->text(), QStringLiteral("Flèche bas"));
        QCOMPARE(w.f->touches, TOUCHES_DEFAUT);
        QVERIFY(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER).isEmpty());
        w.clavier->show();
        w.clavier->BitBtn_enregistrerClick();
        QCOMPARE(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER), DEFAUTS);
    }

    // Buttons held while a joystick field has the focus: the highest one is
    // kept. While the dialog is shown the game's pause button does nothing.
    void boutons_de_manette() {
        ManetteVirtuelle m;
        QVERIFY(m.ok());
        DossierAppli d;
        Fenetres w(d.chemin());
        TFormClavier& k = *w.clavier;
        const Ui::TFormClavier& c = *k.form();
        k.show();
        QVERIFY(QTest::qWaitForWindowActive(&k));
        QCOMPARE(int(w.f->capture_joystick), 1);
        QVERIFY(k.Timer_capture_joystick->enabled());

        QSignalSpy pause(w.f.get(), &TForm1::pauseDemandee);
        m.bouton(2, true);
        w.f->Timer_Joystick_PauseTimer();
        QCOMPARE(pause.count(), 0);
        m.bouton(2, false);

        // No joystick field has the focus: nothing is taken.
        c.Label_DGauche->setFocus();
        m.bouton(7, true);
        k.Timer_capture_joystickTimer();
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 2"));
        m.bouton(7, false);

        c.Label_DPause2->setFocus();
        QTRY_VERIFY(c.Label_DPause2->hasFocus());
        m.bouton(3, true);
        m.bouton(5, true);
        QTRY_COMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 5"));
        m.bouton(3, false);
        m.bouton(5, false);

        c.Label_DExplosion2->setFocus();
        QTRY_VERIFY(c.Label_DExplosion2->hasFocus());
        m.bouton(4, true);
        QTRY_COMPARE(c.Label_DExplosion2->text(), QStringLiteral("Bouton 4"));
        m.bouton(4, false);
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 5"));

        // The explosion's button is refused for the pause, naming it.
        c.Label_DPause2->setFocus();
        QTRY_VERIFY(c.Label_DPause2->hasFocus());
        m.bouton(4, true);
        QTRY_COMPARE(
            c.Label_refus->text(),
            w.f->textes_langue.value(TEXT_BUTTON_TAKEN).arg(w.f->textes_langue.value(128)));
        m.bouton(4, false);
        QCOMPARE(c.Label_DPause2->text(), QStringLiteral("Bouton 5"));

        k.BitBtn_enregistrerClick();
        QCOMPARE(int(w.f->touches[6]), 4);
        QCOMPARE(int(w.f->touches[7]), 5);
        QCOMPARE(int(w.f->capture_joystick), 0);
        QVERIFY(!k.Timer_capture_joystick->enabled());
        QCOMPARE(lire_donnee(d.chemin() + "data/clavier", CLE_CLAVIER),
                 QByteArray("4114\n4115\n4116\n4117\n4100\n32\n4\n5\n"));
    }

    // Opened from the menu, modal; the joystick capture flag is up only
    // while it is shown.
    void ouvert_par_le_menu() {
        DossierAppli d;
        Fenetres w(d.chemin());
        int pendant = -1;
        QTimer::singleShot(0, w.clavier.get(), [&] {
            pendant = w.clavier->isModal() ? w.f->capture_joystick : -2;
            w.clavier->form()->BitBtn_close->click();
        });
        w.f->form()->Config_clavier->trigger();
        QCOMPARE(pendant, 1);
        QCOMPARE(int(w.f->capture_joystick), 0);
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestTouches t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_keys_dialog.moc"
