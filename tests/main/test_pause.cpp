// A game that stands still: the pause, a dialog opened from the menu and an
// open menu of the main window all stop the figures and the rule timers.
// Each timer keeps its remaining time and goes on from there afterwards, so
// an edible period or a power is not used up behind a panel or a menu.
#include <QDialog>
#include <QMenuBar>
#include <QtTest>
#include <functional>

#include "dossier_appli.h"
#include "main/main.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui_main.h"

namespace {

// The edible period's steady part and the mask's main period are shortened
// so that a hold longer than them stays short.
constexpr int SHORT_PERIOD_MS = 400;
constexpr int HOLD_MS = SHORT_PERIOD_MS + 300;
constexpr int MASK_ITEM = 5;

// The places of the glouto and the ghosts.
QList<QPoint> figures(const TForm1& f) {
    QList<QPoint> places{QPoint(f.glouto.x, f.glouto.y)};
    for (int i = 0; i < f.nb_fantomes; ++i) {
        places << QPoint(f.fantomes[i].x, f.fantomes[i].y);
    }
    return places;
}

}  // namespace

class TestPause : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
    }

    void init() {
        f = std::make_unique<TForm1>(nullptr, dossier.chemin());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->new_gameClick();
        f->TimerStartLevelTimer();
        // An edible period and the mask power, both in their first part.
        f->activer_grosse_pastille();
        f->Timer_fant_mangeables1->setInterval(SHORT_PERIOD_MS);
        // The mask item, lying under the glouto, is taken.
        const uint16_t column = uint16_t(f->glouto.x / f->taille_case);
        const uint16_t row = uint16_t(f->glouto.y / f->taille_case);
        f->option_col = column;
        f->option_lig = row;
        f->option_dessous = uint16_t(f->grille[row][column]);
        f->option_presente = 1;
        f->grille[row][column] = int16_t(f->code_premiere_option + MASK_ITEM);
        f->prendre_option(MASK_ITEM);
        QCOMPARE(int(f->etat_masque), 1);
        f->Timer_Glouto_Masque->setInterval(SHORT_PERIOD_MS);
        QTest::qWait(100);
        QCOMPARE(int(f->etat_partie.load()), 0);
    }
    void cleanup() {
        f->arreter_boucle();
        f.reset();
    }

    // Held by the pause key, by a dialog opened from the menu, or by an open
    // menu: nothing moves and no rule timer runs out, however long the hold.
    void hold_keeps_the_remaining_time_data() {
        QTest::addColumn<QString>("hold");
        QTest::addColumn<bool>("paused_after");
        QTest::newRow("pause") << "pause" << false;
        QTest::newRow("dialog from the menu") << "dialog" << true;
        QTest::newRow("open menu") << "menu" << false;
    }
    void hold_keeps_the_remaining_time() {
        QFETCH(QString, hold);
        QFETCH(bool, paused_after);

        const int edible_left = f->Timer_fant_mangeables1->remainingTime();
        const int mask_left = f->Timer_Glouto_Masque->remainingTime();
        QVERIFY(edible_left > 0 && mask_left > 0);
        bool checked = false;
        int edible_held = -1, mask_held = -1;
        const auto during_hold = [&] {
            const QList<QPoint> before = figures(*f);
            edible_held = f->Timer_fant_mangeables1->remainingTime();
            mask_held = f->Timer_Glouto_Masque->remainingTime();
            QTest::qWait(HOLD_MS);
            QCOMPARE(figures(*f), before);
            QCOMPARE(f->Timer_fant_mangeables1->remainingTime(), edible_held);
            QCOMPARE(f->Timer_Glouto_Masque->remainingTime(), mask_held);
            QVERIFY(f->Timer_fant_mangeables1->enabled());
            QVERIFY(!f->Timer_fant_mangeables2->enabled());
            QCOMPARE(int(f->etat_masque), 1);
            QCOMPARE(int(f->glouto.masque), 1);
            checked = true;
        };

        if (hold == "pause") {
            f->PauseClick();
            QCOMPARE(int(f->etat_partie.load()), 1);
            during_hold();
            f->PauseClick();
        } else if (hold == "dialog") {
            QDialog dialog(f.get());
            QTimer::singleShot(0, &dialog, [&] {
                during_hold();
                dialog.reject();
            });
            f->ouvrir_dialogue(&dialog);
        } else {
            QMenu* menu = f->form()->jeu;
            QMenuBar* bar = f->form()->menubar;
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            during_hold();
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        }
        QVERIFY(checked);
        QCOMPARE(int(f->etat_partie.load()), paused_after ? 1 : 0);
        if (paused_after) {
            f->PauseClick();
        }
        // On resume each timer goes on from where it stood: the time left is
        // what it was when the hold began (the few ms between the first
        // reading and the hold aside).
        QVERIFY(edible_held <= edible_left && edible_left - edible_held < 50);
        QVERIFY(f->Timer_fant_mangeables1->remainingTime() <= edible_held &&
                edible_held - f->Timer_fant_mangeables1->remainingTime() < 50);
        QVERIFY(mask_held <= mask_left && mask_left - mask_held < 50);
        QVERIFY(f->Timer_Glouto_Masque->remainingTime() <= mask_held &&
                mask_held - f->Timer_Glouto_Masque->remainingTime() < 50);

        // The game goes on: the figures move and both periods end.
        const QList<QPoint> before = figures(*f);
        QTRY_VERIFY(figures(*f) != before);
        QTRY_VERIFY_WITH_TIMEOUT(f->Timer_fant_mangeables2->enabled(), 2 * SHORT_PERIOD_MS);
        QTRY_VERIFY_WITH_TIMEOUT(f->etat_masque == 2, 2 * SHORT_PERIOD_MS);
    }

    // A command chosen from the open menu acts as it always has: Pause
    // pauses the game and shows its panel.
    void a_command_from_the_menu_still_acts() {
        QMenu* menu = f->form()->jeu;
        QMenuBar* bar = f->form()->menubar;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(f->form()->Pause).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(int(f->etat_partie.load()), 1);
        QVERIFY(f->form()->Panel_Pause->isVisible());
        QTest::qWait(HOLD_MS);
        QVERIFY(!f->Timer_fant_mangeables2->enabled());
        QCOMPARE(int(f->etat_masque), 1);
    }

private:
    DossierAppli dossier;
    std::unique_ptr<TForm1> f;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestPause t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_pause.moc"
