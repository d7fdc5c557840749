// Drawing: status-bar digits and hearts, the frame composition and the
// rectangles sent to the screen on one tick.
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/toolkit.h"
#include "ui/main_window.h"
#include "ui/status_bar.h"
#include "ui_main_window.h"

namespace {

// The cell size in pixels. The expected rectangles below, such as grid cell {3, 4} landing at
// (104, 78), work out with it at 26, the same width as the test strips.
constexpr int T = CELL_SIZE;

// A strip of `frames` 26 x 26 frames (plus `margin` columns on the left),
// frame i filled with a colour that names it.
QColor frame_colour(int i) {
    // The red channel encodes the frame number: frame 6 gets red 65, which drawn_frame turns back
    // into (65 - 5) / 10 = 6. Green and blue stay fixed, so any frame up to 25 keeps red within
    // 255.
    return QColor(10 * i + 5, 200, 100);
}
QImage strip(int frames, int margin = 0) {
    // The image starts black, so any margin columns on the left stay black. Frame i begins at x =
    // margin + 26 * i.
    QImage img(margin + 26 * frames, 26, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int i = 0; i < frames; ++i) {
        p.fillRect(margin + 26 * i, 0, 26, 26, frame_colour(i));
    }
    return img;
}
int drawn_frame(const QImage& frame, int x, int y) {
    // Reads the centre of the 26-pixel square whose corner is (x, y). A one-column margin in the
    // strip only moves a frame by a pixel, so the centre still falls inside that frame.
    const QColor c = frame.pixelColor(x + 13, y + 13);
    return (c.red() - 5) / 10;
}

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Every test starts with toolkit messages going to a handler that does nothing with them.
        toolkit::intercept_messages([](const toolkit::Message&) {});
    }

    void digits_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QList<int>>("expected");
        const int V = BLANK_DIGIT;
        // Leading places are filled with BLANK_DIGIT. An over-long value keeps its leading digits,
        // so 123456789 in seven places shows 1234567, and 100 in two places shows 1, 0.
        QTest::newRow("score 1234") << 1234 << 7 << QList<int>{V, V, V, 1, 2, 3, 4};
        QTest::newRow("level 7") << 7 << 2 << QList<int>{V, 7};
        QTest::newRow("score 0") << 0 << 7 << QList<int>{V, V, V, V, V, V, 0};
        QTest::newRow("exactly full") << 9876543 << 7 << QList<int>{9, 8, 7, 6, 5, 4, 3};
        QTest::newRow("too long keeps first digits")
            << 123456789 << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("level 100 in two places") << 100 << 2 << QList<int>{1, 0};
    }
    void digits() {
        QFETCH(int, value);
        QFETCH(int, digits);
        QFETCH(QList<int>, expected);
        QCOMPARE(lcd_digits(value, digits), expected);
    }

    void hearts() {
        // Hearts are 25 pixels apart and centred in the width. For three hearts the first is at
        // (211 - 25 * 3) / 2 = 68, then 93 and 118. Zero hearts gives an empty list.
        QCOMPARE(heart_positions(211, 21, 3), (QList<int>{68, 93, 118}));
        QCOMPARE(heart_positions(211, 21, 0), QList<int>{});
        QCOMPARE(heart_positions(211, 21, 7).first(), (211 - 25 * 7) / 2);
    }

    void facing_indexes() {
        // Maps down, up, left and right to 0 to 3, and no direction to 0. The glouto and ghost
        // strips below are indexed by this value.
        QCOMPARE(facing_index(DOWN), 0);
        QCOMPARE(facing_index(UP), 1);
        QCOMPARE(facing_index(LEFT), 2);
        QCOMPARE(facing_index(RIGHT), 3);
        QCOMPARE(facing_index(NO_DIRECTION), 0);
    }

    // The lives box shows at most seven hearts, whatever count it is given.
    void an_eighth_life_is_not_drawn() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.load_graphics();
        const auto lives_box = [&f](int lives) {
            // The lambda writes the life count straight into the model state and paints the lives
            // box into a fresh 211 x 24 image, so the images for two counts can be compared pixel
            // by pixel.
            f.model_for_tests().setup_state().lives = static_cast<uint16_t>(lives);
            QImage target(211, 24, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&target);
            f.PaintBox_LivesPaint(p);
            p.end();
            return target;
        };
        QVERIFY(lives_box(6) != lives_box(7));
        QCOMPARE(lives_box(8), lives_box(7));
    }

    void the_score_shows_as_lcd_digits() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.load_graphics();
        QImage target(98, 21, QImage::Format_ARGB32_Premultiplied);
        // The magenta fill makes any place the number did not draw differ from a digit image.
        target.fill(Qt::magenta);
        {
            QPainter p(&target);
            f.write_lcd_number(p, 1234, 7);
        }
        const QImage blank = f.lcd_images[BLANK_DIGIT].toImage().convertToFormat(target.format());
        const QImage four = f.lcd_images[4].toImage().convertToFormat(target.format());
        QVERIFY(!blank.isNull() && !four.isNull());
        // Digits are 10 pixels wide at a 14-pixel pitch. Place 0 is at x 0, place 2 at 28, and
        // place 6 at 84. For 1234 in seven places, places 0 to 2 are blank and place 6 holds the
        // 4.
        QCOMPARE(target.copy(0, 0, 10, 21), blank);
        QCOMPARE(target.copy(28, 0, 10, 21), blank);
        QCOMPARE(target.copy(84, 0, 10, 21), four);
    }

    void a_stopped_glouto_faces_where_it_was_going() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        // Twelve frames: three mouth frames for each facing index. The expected frame is 3 *
        // facing + mouth.
        f.glouto_strip = strip(12);
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 52;
        g.y = 26;
        g.direction = NO_DIRECTION;
        g.last_direction = LEFT;
        for (int mouth = 0; mouth < 3; ++mouth) {
            f.mouth_frame = mouth;
            f.draw_frame();
            // With no direction, last_direction LEFT (facing 2) sets the frame, so mouth 0 to 2
            // gives frames 6, 7 and 8.
            QCOMPARE(drawn_frame(f.frame_image, 52, 26), 6 + mouth);
        }
        g.direction = UP;
        f.mouth_frame = 1;
        f.draw_frame();
        // Once the glouto moves UP (facing 1), that direction wins: 3 * 1 + mouth 1 = 4.
        QCOMPARE(drawn_frame(f.frame_image, 52, 26), 3 + 1);
    }

    void ghosts_face_down_during_the_banner() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        for (auto& img : f.ghost_strips) {
            // Nine frames per ghost: two body frames for each facing index, plus frame 8. Every
            // colour gets the same strip, so ghost 1's colour 3 does not change which frame is
            // read.
            img = strip(9, 1);
        }
        GameState& s = f.model_for_tests().setup_state();
        s.ghost_count = 2;
        s.ghosts[0].x = 260;
        s.ghosts[0].y = 182;
        s.ghosts[0].direction = RIGHT;
        f.ghost_frames[0] = 1;
        s.ghosts[1].x = 286;
        s.ghosts[1].y = 182;
        s.ghosts[1].direction = LEFT;
        s.ghosts[1].colour = 3;
        s.waiting_start = true;
        f.draw_frame();
        // While waiting_start is set, both ghosts face down (facing 0), so ghost 0 shows 2 * 0 +
        // body frame 1 = 1 and ghost 1 shows 0.
        QCOMPARE(drawn_frame(f.frame_image, 260, 182), 1);  // down, body frame 1
        QCOMPARE(drawn_frame(f.frame_image, 286, 182), 0);
        s.waiting_start = false;
        f.draw_frame();
        QCOMPARE(drawn_frame(f.frame_image, 260, 182), 2 * 3 + 1);  // right
        QCOMPARE(drawn_frame(f.frame_image, 286, 182), 2 * 2);      // left
        s.glouto.dead = true;
        f.draw_frame();
        // While the glouto is dead, the ghost shows frame 8, whatever its direction and body
        // frame.
        QCOMPARE(drawn_frame(f.frame_image, 260, 182), 8);  // while the glouto dies
    }

    // Each figure that changed sends its square one pixel wider; a frame
    // where nothing changed sends nothing. The power pellets go to the
    // screen when they blink, those eaten never.
    void rectangles_sent_on_a_tick() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        GameState& s = f.model_for_tests().setup_state();
        s.glouto.x = 26;
        s.glouto.y = 26;
        s.ghost_count = 4;
        for (int i = 0; i < 4; ++i) {
            s.ghosts[i].x = int16_t(260 + 26 * i);
            s.ghosts[i].y = 208;
        }
        // The first draw_frame records each figure's place and frame. The second draw sends only
        // the figures that changed since then.
        f.draw_frame();
        s.glouto.x = 27;  // one pixel on; the ghosts show another body frame
        for (auto& image : f.ghost_frames) {
            image = 1;
        }
        f.draw_frame();
        // Each changed figure sends its new 26-pixel square widened by one pixel on every side.
        // The glouto at (27, 26) gives (26, 25, 28, 28), and ghost 0 at (260, 208) gives (259,
        // 207, 28, 28). The glouto's old square at x 26 needs no rectangle of its own, because the
        // widened one already starts at 26.
        const QList<QRect> expected = {QRect(26, 25, 28, 28), QRect(259, 207, 28, 28),
                                       QRect(285, 207, 28, 28), QRect(311, 207, 28, 28),
                                       QRect(337, 207, 28, 28)};
        QCOMPARE(f.sent_rects, expected);
        f.draw_frame();
        // A third draw with nothing changed sends no rectangles.
        QCOMPARE(f.sent_rects, QList<QRect>{});

        s.grid[3][4] = cell::POWER_PELLET;
        s.grid[13][22] = cell::CORRIDOR;  // eaten: not refreshed
        s.grid[13][4] = cell::POWER_PELLET;
        // Cells are {row, column}, so {3, 4} is drawn at x 4 * 26 = 104, y 3 * 26 = 78, and {13,
        // 4} at (104, 338).
        s.power_pellet_cells = {{3, 4}, {13, 22}, {13, 4}};
        // Cleared first, so the check below sees only what draw_power_pellets adds. The eaten cell
        // {13, 22} adds nothing.
        f.pending_rects.clear();
        f.draw_power_pellets();
        QCOMPARE(f.pending_rects, (QList<QRect>{QRect(104, 78, 26, 26), QRect(104, 338, 26, 26)}));
    }

    // A figure standing on a cell that was redrawn (a power pellet's blink)
    // is drawn again over it, though it did not change.
    void a_figure_on_a_redrawn_cell_stays_visible() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.load_cell_bitmaps();
        f.glouto_strip = strip(12);
        GameState& s = f.model_for_tests().setup_state();
        s.glouto.x = 4 * T;
        s.glouto.y = 3 * T;
        s.grid[3][4] = cell::POWER_PELLET;
        s.power_pellet_cells = {{3, 4}};
        f.draw_frame();
        const QImage before = f.frame_image.copy(4 * T, 3 * T, T, T);
        // The pellet redraw paints over the glouto's cell, so the glouto is no longer visible in
        // the frame image there.
        f.draw_power_pellets();
        QVERIFY(f.frame_image.copy(4 * T, 3 * T, T, T) != before);  // the pellet over the glouto
        f.draw_frame();
        // The following draw_frame paints the glouto again, although it did not move, so the cell
        // matches what it was before.
        QCOMPARE(f.frame_image.copy(4 * T, 3 * T, T, T), before);
    }

    // A jump through a tunnel leaves a square the wider new square does not
    // cover: it is wiped and sent once.
    void the_cell_left_through_the_tunnel_is_refreshed_once() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.maze_image.fill(Qt::darkBlue);
        f.frame_image.fill(Qt::red);
        Glouto& g = f.model_for_tests().setup_state().glouto;
        // x 676 is the last cell of the row before the jump to x 0. The squares are too far apart
        // for the new widened square to cover the old one.
        g.x = 676;
        g.y = 208;
        f.draw_frame();
        f.frame_image.fill(Qt::red);  // what the glouto left there
        g.x = 0;
        f.draw_frame();
        // The old square is sent exactly once, after being wiped back to the maze colour (dark
        // blue). The next draw does not send it again.
        QCOMPARE(f.sent_rects.count(QRect(676, 208, 26, 26)), 1);
        QCOMPARE(f.frame_image.pixelColor(680, 210), QColor(Qt::darkBlue));
        f.draw_frame();
        QCOMPARE(f.sent_rects.count(QRect(676, 208, 26, 26)), 0);
    }

    void the_maze_replaces_the_old_place() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.maze_image.fill(Qt::darkBlue);
        f.frame_image.fill(Qt::red);
        f.glouto_strip = strip(12);
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 100;
        g.y = 100;
        f.draw_frame();
        // Before the move, the glouto's own pixels cover (110, 110).
        QVERIFY(f.frame_image.pixelColor(110, 110) != QColor(Qt::darkBlue));
        g.x = 26;
        g.y = 26;
        f.draw_frame();
        QCOMPARE(f.frame_image.pixelColor(110, 110), QColor(Qt::darkBlue));
        // After the move the old place shows the maze again. The first recorded figure now holds
        // the glouto's new corner.
        QCOMPARE(f.drawn_figures.front().place, QPoint(26, 26));
    }

    // The power pellets still on the board show the frame the model says,
    // in the maze and the frame; frame 0 is the dim flash, frame 1 the
    // pellet as the maze draws it. An eaten one is left alone.
    void power_pellets_blink() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.load_cell_bitmaps();
        const QColor background(255, 0, 255);
        f.frame_image.fill(background);
        f.maze_image.fill(background);
        GameState& s = f.model_for_tests().setup_state();
        s.grid[2][3] = cell::POWER_PELLET;
        s.grid[10][20] = cell::CORRIDOR;  // eaten
        s.power_pellet_cells = {{2, 3}, {10, 20}};
        const QRect full_cell(3 * T, 2 * T, T, T);
        const QRect eaten_cell(20 * T, 10 * T, T, T);
        // Crops frame n of the power pellet strip, converted to RGB32 so it compares with the
        // other RGB32 crops.
        const auto image = [&f](int n) {
            return f.power_pellet_strip.copy(n * T, 0, T, T).convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY(image(0) != image(1));
        const auto brightness = [](const QImage& im) {
            qint64 sum = 0;
            for (int y = 0; y < im.height(); ++y) {
                for (int x = 0; x < im.width(); ++x) {
                    sum += qGray(im.pixel(x, y));
                }
            }
            return sum;
        };
        // Frame 0 is the dimmer one: its summed grey level is below frame 1's.
        QVERIFY(brightness(image(0)) < brightness(image(1)));
        const QImage tile = f.cell_bitmaps[1].toImage().convertToFormat(QImage::Format_RGB32);
        // Each frame is written to both the maze image and the frame image. The loop ends on frame
        // 1, whose image matches the maze's own power-pellet tile, cell_bitmaps[1].
        for (int frame : {0, 1, 0, 1}) {
            s.power_pellet_frame = static_cast<uint8_t>(frame);
            f.draw_power_pellets();
            QCOMPARE(f.frame_image.copy(full_cell), image(frame));
            QCOMPARE(f.maze_image.copy(full_cell), image(frame));
        }
        QCOMPARE(f.frame_image.copy(full_cell), tile);
        QImage expected_image(T, T, QImage::Format_RGB32);
        expected_image.fill(background);
        // The eaten cell keeps the magenta fill in both images: nothing was drawn there.
        QCOMPARE(f.frame_image.copy(eaten_cell), expected_image);
        QCOMPARE(f.maze_image.copy(eaten_cell), expected_image);
    }

    // A changed cell is drawn as the grid holds it: an eaten cell black, a
    // bonus item in the frame the model shows, a tile given back as itself.
    void a_changed_cell_is_redrawn() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.load_cell_bitmaps();
        f.load_graphics();
        GameState& s = f.model_for_tests().setup_state();
        const QRect area(5 * T, 4 * T, T, T);
        const auto shown = [&] {
            return f.maze_image.copy(area).convertToFormat(QImage::Format_RGB32);
        };
        const auto expected_image = [](const QPixmap& image, int frame) {
            return image.toImage().copy(frame * T, 0, T, T).convertToFormat(QImage::Format_RGB32);
        };
        s.grid[4][5] = cell::CORRIDOR;
        f.draw_cell(4, 5);
        QImage black(T, T, QImage::Format_RGB32);
        black.fill(Qt::black);
        // An eaten cell, held as CORRIDOR, is drawn black.
        QCOMPARE(shown(), black);
        s.grid[4][5] = cell::FIRST_ITEM + STAR;
        for (int frame : {0, 1, 2}) {
            s.item.frame = static_cast<uint8_t>(frame);
            f.draw_cell(4, 5);
            // A bonus item is drawn from its strip at item.frame, at 26-pixel steps. The frame
            // image gets the same pixels as the maze image.
            QCOMPARE(shown(), expected_image(f.item_images[STAR], frame));
            QCOMPARE(f.frame_image.copy(area).convertToFormat(QImage::Format_RGB32), shown());
        }
        s.grid[4][5] = cell::PELLET;
        f.draw_cell(4, 5);
        // A pellet cell is drawn as cell_bitmaps[0]. The redrawn cell's area is also among the
        // rectangles sent.
        QCOMPARE(shown(), expected_image(f.cell_bitmaps[0], 0));
        QVERIFY(f.sent_rects.contains(area));
    }

    // A pop-up is centred over the ghost's square, three pixels low, and
    // rises a pixel a step; the next frame wipes where it was.
    void popups_rise_and_are_wiped() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        const QSize size = f.points_image.size();
        QVERIFY(!size.isEmpty());
        const Popup popup{100, 60, 4};
        // The rectangle is the image centred in the cell, moved 3 pixels down, then raised one
        // pixel per step. With 4 steps it ends one pixel above centre.
        QCOMPARE(f.popup_rect(popup),
                 QRect(100 + (T - size.width()) / 2, 60 + (T - size.height()) / 2 + 3 - 4,
                       size.width(), size.height()));
        f.maze_image.fill(Qt::darkBlue);
        f.frame_image.fill(Qt::darkBlue);
        GameState& s = f.model_for_tests().setup_state();
        s.popups[0] = Popup{100, 60, 0};
        s.popup_count = 1;
        f.draw_frame();
        const QRect before = f.popup_rect(s.popups[0]);
        QVERIFY(f.frame_image.copy(before) != f.maze_image.copy(before));
        // With popup_count at zero, the pop-up is no longer drawn. The next frame copies the maze
        // back over its last rectangle and sends that rectangle.
        s.popup_count = 0;  // finished
        f.draw_frame();
        QCOMPARE(f.frame_image.copy(before), f.maze_image.copy(before));
        QVERIFY(f.sent_rects.contains(before));
    }

    void layout() {
        QTemporaryDir d;
        MainWindow f(nullptr, d.path());
        f.resize(752, 584);
        f.lay_out_window();
        auto* ui = f.form();
        // The 702 x 442 game area is centred across: (752 - 702) / 2 = 25. Down the window, the
        // 76-pixel info panel and the game area split the 66 spare pixels and are raised by 12, so
        // the panel is at y 21 and the game at 97.
        QCOMPARE(ui->PaintBox_Game->x(), (752 - 702) / 2);
        QCOMPARE(ui->PaintBox_Game->y(), (584 - 442 - 76) / 2 + 76 - 12);
        QCOMPARE(ui->Panel_Game_Info->y(), (584 - 442 - 76) / 2 - 12);
        // The panel's bottom edge meets the game area's top edge.
        QCOMPARE(ui->Panel_Game_Info->y() + 76 + 12, ui->PaintBox_Game->y() + 12);
        // screen_rect follows the game area's position and size.
        QCOMPARE(f.screen_rect, QRect(ui->PaintBox_Game->pos(), QSize(702, 442)));
        // The intro panel takes the whole window, and the lost panel matches the window size.
        QCOMPARE(ui->Panel_Intro->geometry(), QRect(0, 0, 752, 584));
        QCOMPARE(ui->Panel_Lost->size(), QSize(752, 584));
    }
};

QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
