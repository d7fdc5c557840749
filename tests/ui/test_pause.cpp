// A game that stands still: the pause, a dialog opened from the menu and an
// open menu of the main window all stop the game time the window gives the
// model, so the figures and the timed rules stand still. Each timed rule
// keeps its remaining time and goes on from there afterwards, so an edible
// period or a power is not used up behind a panel or a menu.
#include <QDialog>
#include <QMenuBar>
#include <QtTest>
#include <functional>

#include "app_folder.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"
#include "ui_main_window.h"
#include "window_game.h"

namespace {

constexpr int HOLD_MS = 700;

// The places of the glouto and the ghosts.
QList<QPoint> figures(const MainWindow& f) {
    const GameState& s = f.game().state();
    QList<QPoint> places{QPoint(s.glouto.x, s.glouto.y)};
    for (int i = 0; i < s.ghost_count; ++i) {
        places << QPoint(s.ghosts[i].x, s.ghosts[i].y);
    }
    return places;
}

// Game time left on a timed rule.
int64_t left(const MainWindow& f, const GameTimer& timer) {
    return timer.deadline() - f.game().now();
}

}  // namespace

class TestPause : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercept_messages([](const toolkit::Message&) {});
    }

    void init() {
        f = std::make_unique<MainWindow>(nullptr, folder.path());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->new_gameClick();
        skip_banner(*f);
        // An edible period and the mask power, both in their first part.
        GameModel& m = f->model_for_tests();
        m.power_pellet_eaten();
        GameState& s = m.setup_state();
        const int row = s.glouto.y / CELL_SIZE, column = s.glouto.x / CELL_SIZE;
        s.item.present = true;
        s.item.row = int16_t(row);
        s.item.column = int16_t(column);
        s.item.under = s.grid[row][column];
        s.grid[row][column] = int16_t(cell::FIRST_ITEM + MASK);
        m.take_item(MASK);
        f->follow_model();
        QCOMPARE(int(s.glouto.mask), int(POWER_ON));
        QVERIFY(m.timers().edible.armed() && m.timers().mask.armed());
        QTest::qWait(100);
        QCOMPARE(int(f->game_status.load()), 0);
    }
    void cleanup() {
        f->abandon_game();
        f.reset();
    }

    // Held by the pause key, by a dialog opened from the menu, or by an open
    // menu: the window gives the model no time, so nothing moves and no
    // timed rule runs out, however long the hold.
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
        const GameModel::Timers& timers = f->game().timers();
        bool checked = false;
        int64_t edible_held = -1, mask_held = -1;
        const auto during_hold = [&] {
            const QList<QPoint> before = figures(*f);
            const int64_t time = f->game().now();
            edible_held = left(*f, timers.edible);
            mask_held = left(*f, timers.mask);
            QVERIFY(edible_held > 0 && mask_held > 0);
            QTest::qWait(HOLD_MS);
            QCOMPARE(figures(*f), before);
            QCOMPARE(f->game().now(), time);
            QCOMPARE(left(*f, timers.edible), edible_held);
            QCOMPARE(left(*f, timers.mask), mask_held);
            QVERIFY(!timers.edible_warning.armed());
            QCOMPARE(int(f->game().state().glouto.mask), int(POWER_ON));
            checked = true;
        };

        if (hold == "pause") {
            f->PauseClick();
            QCOMPARE(int(f->game_status.load()), 1);
            during_hold();
            f->PauseClick();
        } else if (hold == "dialog") {
            QDialog dialog(f.get());
            QTimer::singleShot(0, &dialog, [&] {
                during_hold();
                dialog.reject();
            });
            f->open_dialog(&dialog);
        } else {
            QMenu* menu = f->form()->game_menu;
            QMenuBar* bar = f->form()->menubar;
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(menu->menuAction()).center());
            QTRY_VERIFY(menu->isVisible());
            during_hold();
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        }
        QVERIFY(checked);
        QCOMPARE(int(f->game_status.load()), paused_after ? 1 : 0);
        if (paused_after) {
            f->PauseClick();
        }
        // The game goes on from where it stood: the figures move and the
        // timed rules count down again.
        const QList<QPoint> before = figures(*f);
        QTRY_VERIFY(figures(*f) != before);
        QVERIFY(left(*f, timers.edible) < edible_held);
        QVERIFY(left(*f, timers.mask) < mask_held);
    }

    // A command chosen from the open menu acts as it always has: Pause
    // pauses the game and shows its panel.
    void a_command_from_the_menu_still_acts() {
        QMenu* menu = f->form()->game_menu;
        QMenuBar* bar = f->form()->menubar;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(f->form()->Pause).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(int(f->game_status.load()), 1);
        QCOMPARE(f->game().state().phase, Phase::Paused);
        QVERIFY(f->form()->Panel_Pause->isVisible());
        const int64_t time = f->game().now();
        QTest::qWait(HOLD_MS);
        QCOMPARE(f->game().now(), time);
        QCOMPARE(int(f->game().state().glouto.mask), int(POWER_ON));
    }

private:
    AppFolder folder;
    std::unique_ptr<MainWindow> f;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestPause t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_pause.moc"
