// What reaches the play area on the screen: the rectangles sent are painted
// from the frame, a rectangle the screen already shows is not painted again
// (nor the panel lying over it), and while the tick timer runs its ticks send
// the gathered rectangles.
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "app_folder.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"
#include "ui_main_window.h"
#include "widgets/text_panel.h"
#include "window_game.h"

namespace {

// Counts the paint events a widget receives and gathers what they painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    QRegion painted;
    void reset() {
        count = 0;
        painted = QRegion();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

// The play area as the screen shows it (the window's backing store).
QImage screen_image(MainWindow& f) {
    QWidget* pb = f.form()->PaintBox_Game;
    const QPoint o = pb->mapTo(&f, QPoint(0, 0));
    return f.screen()
        ->grabWindow(f.winId(), o.x(), o.y(), pb->width(), pb->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows the frame everywhere but under `covered`.
bool screen_shows_frame(MainWindow& f, const QRect& covered = QRect()) {
    const QImage seen = screen_image(f);
    if (seen.size() != f.frame_image.size()) {
        return false;
    }
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (!covered.contains(x, y) && seen.pixel(x, y) != f.frame_image.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Lets the posted paints happen.
void wait_for_paints() {
    QTest::qWait(40);
}

}  // namespace

class TestScreen : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercept_messages([](const toolkit::Message&) {});
    }

    void the_screen_shows_the_frame_after_a_game() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.new_gameClick();
        skip_banner(f);
        f.model_for_tests().setup_state().glouto.requested = RIGHT;
        QTest::qWait(400);
        f.model_for_tests().setup_state().glouto.requested = LEFT;
        QTest::qWait(400);
        QVERIFY(!f.form()->Panel_Level->isVisible());
        f.stop_loop();
        wait_for_paints();
        QVERIFY(f.pending_rects.isEmpty());
        QVERIFY(screen_shows_frame(f));
    }

    void an_area_already_shown_is_not_repainted() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* ui = f.form();
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 260;
        g.y = 208;
        g.direction = RIGHT;
        f.model_for_tests().setup_state().ghost_count = 0;
        // A panel over half the glouto, as the level banner lies over the
        // ghosts.
        const QRect under_panel(QPoint(273, 150), ui->Panel_Level->size());
        ui->Panel_Level->move(
            ui->PaintBox_Game->mapTo(ui->Panel_Level->parentWidget(), under_panel.topLeft()));
        ui->Panel_Level->show();
        ui->Panel_Level->raise();
        ui->Panel_Intro->hide();
        ui->PaintBox_Game->show();
        f.draw_frame();
        f.flush_screen();
        wait_for_paints();

        PaintCounter play_area(ui->PaintBox_Game), panel(ui->Panel_Level);
        // The same frame again: nothing changed, nothing is sent or painted.
        f.draw_frame();
        QVERIFY(f.sent_rects.isEmpty());
        f.flush_screen();
        wait_for_paints();
        QCOMPARE(play_area.count, 0);
        QCOMPARE(panel.count, 0);

        // The glouto one pixel on: its old and new squares are painted, and
        // the panel over them.
        g.x = 261;
        f.draw_frame();
        f.flush_screen();
        wait_for_paints();
        QVERIFY(play_area.count >= 1);
        QVERIFY(panel.count >= 1);
        QVERIFY(QRect(259, 207, 29, 28).contains(play_area.painted.boundingRect()));
        QVERIFY(screen_shows_frame(f, under_panel));

        // Back where it was: that frame was shown before, but the screen now
        // shows the moved glouto, so it is painted again.
        play_area.reset();
        g.x = 260;
        f.draw_frame();
        f.flush_screen();
        wait_for_paints();
        QVERIFY(play_area.count >= 1);
        QVERIFY(screen_shows_frame(f, under_panel));
    }

    // A square wholly under the level banner is not painted while the
    // banner shows; when it goes, the screen shows the frame under it.
    void nothing_is_painted_under_the_banner() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* ui = f.form();
        ui->Panel_Intro->hide();
        ui->PaintBox_Game->show();
        ui->Panel_Level->show();
        ui->Panel_Level->raise();
        wait_for_paints();
        const QRect panel(
            ui->PaintBox_Game->mapFrom(ui->Panel_Level->parentWidget(), ui->Panel_Level->pos()),
            ui->Panel_Level->size());
        const QRect beneath(panel.center() - QPoint(13, 13), QSize(26, 26));
        const QRect beside(panel.right() + 30, panel.top(), 26, 26);
        PaintCounter play_area(ui->PaintBox_Game);
        QPainter(&f.frame_image).fillRect(beneath, Qt::red);
        QPainter(&f.frame_image).fillRect(beside, Qt::green);
        f.send_to_screen(beneath);
        f.send_to_screen(beside);
        f.flush_screen();
        wait_for_paints();
        QCOMPARE(play_area.painted, QRegion(beside));

        ui->Panel_Level->hide();
        wait_for_paints();
        QVERIFY(screen_shows_frame(f));
    }

    void ticks_send_while_the_loop_runs() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.form()->Panel_Intro->hide();
        f.form()->PaintBox_Game->show();
        PaintCounter play_area(f.form()->PaintBox_Game);
        wait_for_paints();
        play_area.reset();

        // A loop whose first tick is a minute away.
        f.game_delay = 60000;
        f.start_loop();
        const QRect a(52, 52, 26, 26);
        QPainter(&f.frame_image).fillRect(a, Qt::red);
        f.send_to_screen(a);
        wait_for_paints();
        QCOMPARE(play_area.count, 0);  // left to the next tick
        QCOMPARE(f.pending_rects, QList<QRect>{a});
        f.flush_screen();  // as the next wake does
        wait_for_paints();
        QCOMPARE(play_area.painted, QRegion(a));

        // Rectangles gathered when the loop stops still reach the screen.
        play_area.reset();
        const QRect b(130, 52, 26, 26);
        QPainter(&f.frame_image).fillRect(b, Qt::green);
        f.send_to_screen(b);
        f.stop_loop();
        QTRY_COMPARE(play_area.painted, QRegion(b));
        QVERIFY(screen_shows_frame(f));
    }

    void the_panel_is_drawn_once_per_text() {
        TextPanel p;
        p.resize(300, 90);
        p.setAlignment(Qt::AlignCenter);
        p.setFont(QFont(p.font().family(), 26, QFont::Bold));
        p.setText(QStringLiteral("Level 1"));
        const QPixmap first = p.image();
        QCOMPARE(p.image().cacheKey(), first.cacheKey());

        const QImage img = first.toImage();
        QCOMPARE(img.size(), QSize(300, 90));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);                   // round corner
        QCOMPARE(img.pixelColor(150, 0), QColor(246, 237, 0));  // yellow border
        QCOMPARE(img.pixelColor(10, 45), QColor(Qt::black));    // black inside
        bool has_text = false;
        for (int x = 60; x < 240 && !has_text; ++x) {
            has_text = img.pixelColor(x, 45).red() > 128;
        }
        QVERIFY(has_text);

        p.setText(QStringLiteral("Level 2"));
        QVERIFY(p.image().cacheKey() != first.cacheKey());
        p.resize(200, 90);
        QCOMPARE(p.image().size(), QSize(200, 90));
    }
};

QTEST_MAIN(TestScreen)
#include "test_screen.moc"
