// Drawing: the maze image, the frame image, the status bar and the layout.
//
// Three pixel surfaces, all 702 x 442: maze_image holds the tiles of the
// level as eaten so far; frame_image (the frame) holds the maze plus the figures;
// PaintBox_Game is the screen. Everything drawn comes from the game model's
// state; the tiles change on its events. Each frame wipes the figures that
// changed (moved, or show another picture) by copying the maze back over the
// squares they were last drawn on, draws them at their new places and sends
// only their small rectangles to the screen: send_to_screen gathers them, and
// once per display frame flush_screen asks the play area to repaint them from
// the frame. A figure that did not change is neither drawn nor sent, so a
// frame where nothing changed costs no repaint.
//
// Sprite strips are rows of 26 x 26 frames. The glouto strips hold
// 3 x facing + mouth frame (facings down, up, left, right); the ghost strips
// have a one-pixel left margin, then 2 x facing + body frame, and frame 8
// shown while the glouto dies; the edible, blinking and eyes strips have the
// same layout without frame 8; the explosion strip holds 9 frames from x = 0.
// Each strip is also kept as a column of its frames (strip_columns),
// which the ticks read: a frame's rows then lie next to each other.
#include <QFont>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "platform/paint_box.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"
#include "ui/pixel_copy.h"
#include "ui/screen_areas.h"
#include "ui/status_bar.h"
#include "ui_main_window.h"

namespace {

const char* const CELL_RESOURCE_NAMES[12] = {
    "pellet",    "power_pellet", "empty_cell", "ghost_house_cell", "wall_yellow", "wall_blue",
    "wall_grey", "wall_mauve",   "wall_red",   "wall_turquoise",   "wall_green",  "wall_orange"};

const char* const ITEM_RESOURCE_NAMES[7] = {"item_cup",      "item_heart", "item_star",
                                            "item_hammer",   "item_bomb",  "item_mask",
                                            "item_invisible"};

// The death strip has 12 frames; later frames show the glouto gone.
constexpr int DEATH_FRAMES = 12;

QImage resource_image(const QString& name) {
    return QImage(toolkit::picture_path(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void MainWindow::load_sprite_strips() {
    glouto_strip = resource_image("glouto");
    glouto_masked_strip = resource_image("glouto_masked");
    glouto_invisible_strip = resource_image("glouto_invisible");
    glouto_death_strip = resource_image("glouto_dying");
    for (int i = 0; i < 5; ++i) {
        ghost_strips[i] = resource_image(QStringLiteral("ghost%1").arg(i));
    }
    // Edible, edible and blinking, eyes going home, blown up by a bomb.
    const char* const ghost_state_names[4] = {"ghost_edible", "ghost_edible_blinking", "ghost_eyes",
                                              "ghost_explosion"};
    for (int i = 0; i < 4; ++i) {
        ghost_died_strips[i] = resource_image(ghost_state_names[i]);
    }
    strip_columns.clear();
    auto column = [this](const QImage& strip, int margin) {
        strip_columns.emplace_back(&strip, pixels::FrameColumn(strip, CELL_SIZE, margin));
    };
    for (const QImage* strip : {&glouto_strip, &glouto_masked_strip, &glouto_invisible_strip,
                                &glouto_death_strip, &ghost_died_strips[3]}) {
        column(*strip, 0);
    }
    for (const QImage& strip : ghost_strips) {
        column(strip, 1);
    }
    for (int i = 0; i < 3; ++i) {
        column(ghost_died_strips[i], 1);
    }
    power_pellet_strip = resource_image("power_pellet_frames");
    points_image = resource_image("points");
    ui->Image_Win->setPixmap(toolkit::load_picture("game_won"));
    ui->Image_All_Ghosts->setPixmap(toolkit::load_picture("all_ghosts"));
    ui->Img_Logo->setPixmap(toolkit::load_picture("logo"));

    ui->PaintBox_Game->setPaintHandler(
        [this](QPainter& p, const QRect& area) { PaintBox_GamePaint(p, area); });
    ui->PaintBox_Score->setPaintHandler([this](QPainter& p, const QRect&) {
        p.fillRect(ui->PaintBox_Score->rect(), Qt::black);
        write_lcd_number(p, model.state().score, 7);
    });
    ui->PaintBox_Level->setPaintHandler([this](QPainter& p, const QRect&) {
        p.fillRect(ui->PaintBox_Level->rect(), Qt::black);
        write_lcd_number(p, model.state().level, 2);
    });
    ui->PaintBox_Lives->setPaintHandler(
        [this](QPainter& p, const QRect&) { PaintBox_LivesPaint(p); });
    ui->PaintBox_Bombs->setPaintHandler(
        [this](QPainter& p, const QRect&) { PaintBox_BombsPaint(p); });
}

void MainWindow::load_cell_bitmaps() {
    if (cell_resource_names.isEmpty()) {
        for (int code = 0; code < 12; ++code) {
            cell_resource_names << QString::fromLatin1(CELL_RESOURCE_NAMES[code]);
            cell_display_names << language_texts.value(41 + code);
        }
    }
    for (int code = 0; code < 12 && code < cell_resource_names.size(); ++code) {
        if (cell_bitmaps[code].isNull()) {
            cell_bitmaps[code] = toolkit::load_picture(cell_resource_names[code]);
        }
    }
}

void MainWindow::load_graphics() {
    if (graphics_loaded != 0) {
        return;
    }
    graphics_loaded = 1;
    heart_image = toolkit::load_picture("life");
    for (int i = 0; i < 10; ++i) {
        lcd_images[i] = toolkit::load_picture(QStringLiteral("lcd_%1").arg(i));
    }
    lcd_images[BLANK_DIGIT] = toolkit::load_picture("lcd_blank");
    for (int i = 0; i < 7; ++i) {
        item_images[i] = toolkit::load_picture(ITEM_RESOURCE_NAMES[i]);
    }
    bomb_image = toolkit::load_picture("bomb");
    dead_glouto_image = toolkit::load_picture("game_over");
}

void MainWindow::free_graphics(bool close_midi) {
    if (graphics_loaded != 1) {
        return;
    }
    graphics_loaded = 0;
    lcd_images = {};
    item_images = {};
    bomb_image = QPixmap();
    dead_glouto_image = QPixmap();
    if (close_midi) {
        midi_command(QStringLiteral("CLOSE soundLost2"));
        midi_command(QStringLiteral("CLOSE soundWin"));
    }
}

void MainWindow::draw_grid(QImage& image) {
    const Grid& grid = model.state().grid;
    QPainter p(&image);
    for (int row = 0; row < MAZE_ROWS; ++row) {
        for (int column = 0; column < MAZE_COLUMNS; ++column) {
            const int code = grid[row][column];
            const QPoint corner(column * CELL_SIZE, row * CELL_SIZE);
            if (code >= 0 && code < 12 && !cell_bitmaps[code].isNull()) {
                p.drawPixmap(corner, cell_bitmaps[code]);
            } else {
                p.fillRect(QRect(corner, QSize(CELL_SIZE, CELL_SIZE)), Qt::black);
            }
        }
    }
}

void MainWindow::draw_cell(int row, int column) {
    const GameState& s = model.state();
    if (row < 0 || row >= MAZE_ROWS || column < 0 || column >= MAZE_COLUMNS) {
        return;
    }
    const int code = s.grid[row][column];
    const QRect area(column * CELL_SIZE, row * CELL_SIZE, CELL_SIZE, CELL_SIZE);
    for (QImage* surface : {&maze_image, &frame_image}) {
        if (surface->isNull()) {
            continue;
        }
        QPainter p(surface);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const int kind = code - cell::FIRST_ITEM;
        if (kind >= 0 && kind < ITEM_KINDS) {
            // A bonus item shows the frame the model says.
            p.drawPixmap(area.topLeft(), item_images[kind],
                         QRect(s.item.frame * CELL_SIZE, 0, CELL_SIZE, CELL_SIZE));
        } else if (code == cell::CORRIDOR || code < 0 || code >= 12 ||
                   cell_bitmaps[code].isNull()) {
            // An eaten cell is plain black.
            p.fillRect(area, Qt::black);
        } else {
            p.drawPixmap(area.topLeft(), cell_bitmaps[code]);
        }
    }
    redrawn_cells << area;
    send_to_screen(area);
}

void MainWindow::draw_power_pellets() {
    const GameState& s = model.state();
    const QRect image(s.power_pellet_frame * CELL_SIZE, 0, CELL_SIZE, CELL_SIZE);
    QPainter frame_painter(&frame_image);
    QPainter maze_painter(&maze_image);
    frame_painter.setCompositionMode(QPainter::CompositionMode_Source);
    maze_painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [row, column] : s.power_pellet_cells) {
        if (s.grid[row][column] == cell::POWER_PELLET) {
            const QPoint corner(column * CELL_SIZE, row * CELL_SIZE);
            frame_painter.drawImage(corner, power_pellet_strip, image);
            maze_painter.drawImage(corner, power_pellet_strip, image);
            redrawn_cells << QRect(corner, QSize(CELL_SIZE, CELL_SIZE));
            send_to_screen(QRect(corner, QSize(CELL_SIZE, CELL_SIZE)));
        }
    }
}

QRect MainWindow::popup_rect(const Popup& popup) const {
    const int picture_width = points_image.width();
    const int picture_height = points_image.height();
    return QRect(popup.x + (CELL_SIZE - picture_width) / 2,
                 popup.y + (CELL_SIZE - picture_height) / 2 + 3 - popup.age, picture_width,
                 picture_height);
}

void MainWindow::forget_figures() {
    drawn_figures.clear();
}

void MainWindow::draw_frame() {
    constexpr int T = CELL_SIZE;
    const GameState& s = model.state();
    sent_rects.clear();
    // The squares are copied without a painter (see pixel_copy.h); a
    // surface of another format is drawn with one.
    auto restore_maze = [&](const QRect& area) {
        if (!pixels::copy(maze_image, area, frame_image, area.topLeft())) {
            QPainter p(&frame_image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(area.topLeft(), maze_image, area);
        }
    };
    auto draw_figure = [&](const DrawnFigure& figure) {
        const QImage* source = figure.strip;
        QRect frame_rect = figure.source;
        for (const auto& [strip, column] : strip_columns) {
            if (strip == figure.strip) {
                if (column.find_frame(*figure.strip, figure.source, frame_rect)) {
                    source = &column.image();
                }
                break;
            }
        }
        if (!pixels::blend(*source, frame_rect, frame_image, figure.place)) {
            QPainter(&frame_image).drawImage(figure.place, *source, frame_rect);
        }
    };

    // 1. What each figure shows now: the glouto, then the ghosts.
    std::vector<DrawnFigure> figures;
    const Glouto& g = s.glouto;
    const uint8_t face = g.direction == NO_DIRECTION ? g.last_direction : g.direction;
    const int glouto_frame_x = T * (3 * facing_index(face) + mouth_frame);
    DrawnFigure glouto{QPoint(g.x, g.y), nullptr, QRect()};
    if (g.dead) {
        if (s.death_frame >= 0 && s.death_frame < DEATH_FRAMES) {
            glouto.strip = &glouto_death_strip;
            glouto.source = QRect(T * s.death_frame, 0, T, T);
        }
    } else {
        glouto.strip = g.mask == POWER_ON        ? &glouto_masked_strip
                       : g.invisible == POWER_ON ? &glouto_invisible_strip
                                                 : &glouto_strip;
        glouto.source = QRect(glouto_frame_x, 0, T, T);
    }
    figures.push_back(glouto);
    const int ghost_count = std::min(s.ghost_count, MAX_GHOSTS);
    for (int i = 0; i < ghost_count; ++i) {
        const Ghost& f = s.ghosts[i];
        const int image = ghost_frames[i];
        const uint8_t ghost_face = s.waiting_start ? uint8_t(DOWN) : f.direction;
        DrawnFigure ghost{QPoint(f.x, f.y), nullptr, QRect()};
        int sx = 2 * T * facing_index(ghost_face) + T * image + 1;
        if (f.edible == EDIBLE) {
            ghost.strip = &ghost_died_strips[0];
        } else if (f.edible == EDIBLE_BLINK) {
            ghost.strip = &ghost_died_strips[1];
        } else if (f.eyes) {
            ghost.strip = &ghost_died_strips[2];
        } else if (f.exploding) {
            ghost.strip = &ghost_died_strips[3];
        } else if (f.colour <= 4) {
            ghost.strip = &ghost_strips[f.colour];
        }
        if (g.dead) {
            // Plain ghosts show their frame 8; the other strips have none, so
            // edible ghosts and eyes hold their frame facing down.
            sx = ghost.strip == &ghost_strips[f.colour % 5] ? 8 * T + 1 : T * image + 1;
        } else if (f.exploding && ghost.strip == &ghost_died_strips[3]) {
            sx = T * s.explosion_frame;
        }
        ghost.source = QRect(sx, 0, T, T);
        figures.push_back(ghost);
    }

    // 2. Wipe what changed: the old squares of figures that moved or show
    // another frame (or are gone), the pop-ups, and the cells redrawn since
    // the last frame, which may have covered a figure.
    QList<QRect> wiped = redrawn_cells;
    redrawn_cells.clear();
    const auto change = [&](size_t k) {
        return k >= drawn_figures.size() || !(figures[k] == drawn_figures[k]);
    };
    for (size_t k = 0; k < drawn_figures.size(); ++k) {
        if (k >= figures.size() || change(k)) {
            const QRect old_square(drawn_figures[k].place, QSize(T, T));
            restore_maze(old_square);
            wiped << old_square;
            if (k >= figures.size()) {
                send_to_screen(old_square);  // a figure gone: nothing else sends its place
            }
        }
    }
    for (const QRect& area : drawn_popups) {
        const QRect clipped = area.intersected(frame_image.rect());
        restore_maze(clipped);
        send_to_screen(clipped);
        wiped << clipped;
    }
    drawn_popups.clear();

    // 3. Draw, in order, every figure that changed, lies on a wiped place or
    // under a figure drawn before it; send the squares of those that changed
    // (one pixel wider) and their old squares when they jumped.
    QList<QRect> drawn;
    for (size_t k = 0; k < figures.size(); ++k) {
        const DrawnFigure& figure = figures[k];
        const QRect square(figure.place, QSize(T, T));
        const auto overlaps = [&square](const QList<QRect>& areas) {
            for (const QRect& z : areas) {
                if (z.intersects(square)) {
                    return true;
                }
            }
            return false;
        };
        const bool changed = change(k);
        if (figure.strip != nullptr && (changed || overlaps(wiped) || overlaps(drawn))) {
            draw_figure(figure);
            drawn << square;
        }
        if (changed) {
            const QRect new_square = square.adjusted(-1, -1, 1, 1);
            send_to_screen(new_square);
            if (k < drawn_figures.size()) {
                const QRect old_square(drawn_figures[k].place, QSize(T, T));
                if (!new_square.contains(old_square)) {
                    send_to_screen(old_square);
                }
            }
        }
    }
    drawn_figures = figures;

    // 4. Score pop-ups, over everything.
    for (int i = 0; i < s.popup_count && i < GameState::MAX_POPUPS; ++i) {
        const QRect area = popup_rect(s.popups[i]);
        draw_figure(DrawnFigure{area.topLeft(), &points_image, points_image.rect()});
        send_to_screen(area);
        drawn_popups << area;
    }
}

void MainWindow::send_to_screen(const QRect& area) {
    sent_rects << area;
    screen_rects::add(pending_rects, area);
    schedule_flush();
}

void MainWindow::schedule_flush() {
    // Rectangles go to the screen about once per display frame: at the
    // fastest speeds a tick comes every 6 ms, faster than any screen shows,
    // and each repaint costs the X server a round trip. Rectangles of the
    // frames in between are gathered, so nothing is lost. While the tick
    // timer runs, each of its wakes sends them; otherwise a timer does.
    if (loop_running() || pending_rects.isEmpty() || teardown_done) {
        return;
    }
    if (!screen_timer) {
        screen_timer = new QTimer(this);
        screen_timer->setSingleShot(true);
        screen_timer->setTimerType(Qt::PreciseTimer);
        connect(screen_timer, &QTimer::timeout, this, &MainWindow::flush_screen);
    }
    if (screen_timer->isActive()) {
        return;
    }
    const qint64 wait_ms = SCREEN_PERIOD_MS - ms_since_flush();
    if (wait_ms <= 0) {
        flush_screen();
    } else {
        screen_timer->start(static_cast<int>(wait_ms));
    }
}

qint64 MainWindow::ms_since_flush() const {
    return last_flush.isValid() ? last_flush.elapsed() : SCREEN_PERIOD_MS;
}

void MainWindow::flush_screen() {
    if (!pending_rects.isEmpty()) {
        // A square wholly under the level banner is not seen: it reaches the
        // screen when the banner goes (the play area then repaints from the
        // frame). The banner's rounded corners are left out of its cover.
        QRect banner_cover;
        if (ui->Panel_Level->isVisible()) {
            constexpr int CORNER_MARGIN = 12;
            banner_cover =
                QRect(ui->PaintBox_Game->mapFrom(ui->Panel_Level->parentWidget(),
                                                 ui->Panel_Level->pos()),
                      ui->Panel_Level->size())
                    .adjusted(CORNER_MARGIN, CORNER_MARGIN, -CORNER_MARGIN, -CORNER_MARGIN);
        }
        QRegion areas;
        for (const QRect& area : pending_rects) {
            if (!banner_cover.contains(area)) {
                areas += area;
            }
        }
        if (!areas.isEmpty()) {
            ui->PaintBox_Game->update(areas);
        }
        pending_rects.clear();
    }
    if (screen_timer) {
        screen_timer->stop();
    }
    last_flush.start();
}

void MainWindow::PaintBox_GamePaint(QPainter& painter, const QRect& area) {
    const QRect source = area.intersected(rect_source);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), frame_image, source);
}

void MainWindow::write_lcd_number(QPainter& area, int32_t value, int digits) {
    const QList<int> places = lcd_digits(value, digits);
    for (int i = 0; i < places.size(); ++i) {
        area.drawPixmap(14 * i, 0, lcd_images[places[i]]);
    }
}

void MainWindow::show_score() {
    ui->PaintBox_Score->update();
}

void MainWindow::show_level_lcd() {
    ui->PaintBox_Level->update();
}

void MainWindow::PaintBox_LivesPaint(QPainter& area) {
    area.fillRect(ui->PaintBox_Lives->rect(), Qt::black);
    const int lives = std::min<int>(model.state().lives, GameState::MAX_LIVES);
    for (int x : heart_positions(ui->PaintBox_Lives->width(), heart_image.width(), lives)) {
        area.drawPixmap(x, 2, heart_image);
    }
}

void MainWindow::PaintBox_BombsPaint(QPainter& area) {
    area.fillRect(ui->PaintBox_Bombs->rect(), Qt::black);
    const int bombs = model.state().bombs;
    if (bombs == 0) {
        return;
    }
    QFont text_font(QStringLiteral("Arial"));
    text_font.setPointSize(7);
    area.setFont(text_font);
    area.setPen(QColor(255, 255, 255));
    area.drawPixmap(0, 1, bomb_image);
    // The text's top-left corner at (22, 13).
    area.drawText(
        QRect(22, 13, ui->PaintBox_Bombs->width() - 22, ui->PaintBox_Bombs->height() - 13),
        Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x %1").arg(bombs));
}

void MainWindow::lay_out_window() {
    const int W = width();
    const int H = height();
    QWidget* pb = ui->PaintBox_Game;
    QWidget* info_bar = ui->Panel_Game_Info;
    const int hp = info_bar->height();
    pb->move((W - pb->width()) / 2, (H - pb->height() - hp) / 2 + hp - 12);
    screen_rect = QRect(pb->pos(), pb->size());
    for (QWidget* panel :
         {static_cast<QWidget*>(ui->Panel_Level), static_cast<QWidget*>(ui->Panel_Pause)}) {
        panel->move((W - panel->width()) / 2, (H - panel->height() + hp) / 2 - 12);
    }
    ui->Panel_Win->resize(W, H);
    ui->Image_Win->move((W - ui->Image_Win->width()) / 2, (H - ui->Image_Win->height()) / 2 - 65);
    ui->Panel_Lost->resize(W, H);
    ui->Image_All_Ghosts->move((W - ui->Image_All_Ghosts->width()) / 2,
                               (H - ui->Image_All_Ghosts->height()) / 2 - 50);
    ui->Panel_Intro->setGeometry(0, 0, W, H);
    ui->Img_Intro->move((W - ui->Img_Intro->width()) / 2, (H - ui->Img_Intro->height()) / 2 - 12);
    ui->Label_Intro_Keys->setGeometry(0, ui->Img_Intro->y() + ui->Img_Intro->height() - 44, W, 36);
    info_bar->move((W - info_bar->width()) / 2, (H - pb->height() - hp) / 2 - 12);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    lay_out_window();
}
