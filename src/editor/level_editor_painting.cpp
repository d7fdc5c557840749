// The editor's grid on screen: mouse painting with the mirrors (a press,
// its drags and its release make one stroke of the history), the tile
// pictures drawn into the off-screen image, the tool band, the rulers and
// the frames of the cells at fault.
#include <QMouseEvent>
#include <QPainter>

#include "editor/level_editor.h"
#include "ui_level_editor.h"
#include "widgets/picture_button.h"
#include "widgets/picture_chooser.h"

namespace {

// The top TOOLBAR_HEIGHT pixels of PaintBox1 are painted over by the tool band, above the column
// ruler and the grid.
constexpr int TOOLBAR_HEIGHT = 64;

}  // namespace

bool LevelEditor::in_grid(int x, int y) {
    // Each range is half-open: x from GRID_ORIGIN_X up to, but not including, GRID_ORIGIN_X +
    // MAZE_COLUMNS * CELL_SIZE, and the same for y with the rows.
    return x >= GRID_ORIGIN_X && x < GRID_ORIGIN_X + MAZE_COLUMNS * CELL_SIZE &&
           y >= GRID_ORIGIN_Y && y < GRID_ORIGIN_Y + MAZE_ROWS * CELL_SIZE;
}

// The palette and the picture buttons cannot tell by themselves that the
// mouse has left them for the window's background.
void LevelEditor::clear_hovers() {
    // Only items that report being hovered are reset, so others keep their state.
    if (ui->picture_chooser->hovered) {
        ui->picture_chooser->initColor();
    }
    for (PictureButton* b : {ui->btn_browse, ui->btn_new_file, ui->BitBtn_save, ui->BitBtn_delete,
                             ui->BitBtn_new, ui->btn_undo, ui->btn_redo, ui->btn_test_play}) {
        if (b->hovered) {
            b->initColor();
        }
    }
}

bool LevelEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->PaintBox1 || watched == ui->Panel1) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                // A press on either widget folds the chooser; only a press inside the grid on
                // PaintBox1 paints.
                ui->picture_chooser->fold();
                const auto* mouse_event = static_cast<QMouseEvent*>(event);
                const QPoint p = mouse_event->position().toPoint();
                if (watched == ui->PaintBox1 && in_grid(p.x(), p.y())) {
                    // A second button pressed during a stroke joins the same history step, since
                    // begin_stroke runs only when no stroke is going on.
                    if (!painting) {
                        flag_cells({});
                        grid.begin_stroke();
                    }
                    painting = 1;
                    // The button of the latest press decides the code: draw_cell turns a
                    // right-button stroke into code 0.
                    painting_button = mouse_event->button();
                    paint_at(p.x(), p.y());
                }
                // Presses on PaintBox1 are taken here; those on Panel1 also go on to Panel1
                // itself.
                return watched == ui->PaintBox1;
            }
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                clear_hovers();
                if (watched == ui->PaintBox1) {
                    ui->PaintBox1->setCursor(in_grid(p.x(), p.y()) ? Qt::CrossCursor
                                                                   : Qt::ArrowCursor);
                    if (painting) {
                        paint_at(p.x(), p.y());
                    }
                }
                return false;
            }
            case QEvent::MouseButtonRelease:
                // A release on either widget ends the stroke, so the whole press-drag-release
                // counts as one undo step.
                if (painting) {
                    painting = 0;
                    grid.end_stroke();
                    refresh_history_buttons();
                }
                return false;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LevelEditor::paint_at(int x, int y) {
    draw_cell(x, y, static_cast<int16_t>(ui->picture_chooser->chosen_index));
}

void LevelEditor::draw_cell(int x, int y, int16_t code) {
    // Drags that leave the grid paint nothing, but the stroke goes on if they come back.
    if (!in_grid(x, y)) {
        return;
    }
    if (painting_button == Qt::RightButton) {
        code = 0;
    }
    // grid.paint gets the row and column under the pixel, and returns every cell it changed,
    // mirrors included, as (column, row); only those cells are redrawn.
    const QList<QPoint> cells =
        grid.paint(game.y_to_row(y), game.x_to_column(x), code, ui->check_vertical->isChecked(),
                   ui->check_horizontal->isChecked());
    for (const QPoint& c : cells) {
        draw_tile(c.y(), c.x());
    }
}

void LevelEditor::draw_tile(int row, int column) {
    prepare_surface();
    const int16_t code = grid.cells[row][column];
    const int x = game.column_to_x(column);
    const int y = game.row_to_y(row);
    // A code outside 0 to 11, or one whose picture failed to load, is drawn as a black square.
    if (code >= 0 && code < 12 && !tiles[code].isNull()) {
        game.draw(x, y, tiles[code]);
    } else {
        QPainter(&offscreen_image).fillRect(x, y, CELL_SIZE, CELL_SIZE, Qt::black);
    }
    // Only this cell's rectangle is repainted, not the whole box.
    ui->PaintBox1->update(x, y, CELL_SIZE, CELL_SIZE);
}

void LevelEditor::redraw_cells() {
    for (int row = 0; row < MAZE_ROWS; ++row) {
        for (int column = 0; column < MAZE_COLUMNS; ++column) {
            draw_tile(row, column);
        }
    }
}

void LevelEditor::prepare_surface() {
    // The image is made once and kept; 741 x 531 pixels at 4 bytes each is 1,573,884 bytes.
    if (!offscreen_image.isNull()) {
        return;
    }
    offscreen_image = QImage(741, 531, QImage::Format_RGB32);
    offscreen_image.fill(Qt::white);
    draw_grid_lines();
}

void LevelEditor::draw_grid_lines() {
    QPainter p(&offscreen_image);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    const int right = GRID_ORIGIN_X + MAZE_COLUMNS * CELL_SIZE;
    const int bottom = GRID_ORIGIN_Y + MAZE_ROWS * CELL_SIZE;
    // MAZE_ROWS + 1 horizontal lines and MAZE_COLUMNS + 1 vertical lines, so every cell has all
    // four borders.
    for (int i = 0; i <= MAZE_ROWS; ++i) {
        p.drawLine(GRID_ORIGIN_X, GRID_ORIGIN_Y + CELL_SIZE * i, right,
                   GRID_ORIGIN_Y + CELL_SIZE * i);
    }
    for (int j = 0; j <= MAZE_COLUMNS; ++j) {
        p.drawLine(GRID_ORIGIN_X + CELL_SIZE * j, GRID_ORIGIN_Y, GRID_ORIGIN_X + CELL_SIZE * j,
                   bottom);
    }
}

void LevelEditor::PaintBox1Paint(QPainter& p) {
    prepare_surface();
    p.drawImage(0, 0, offscreen_image);
    const int box_width = ui->PaintBox1->width();
    // The band, with its 2-pixel black line at y 64 and 65, covers the top of the copied image.
    p.fillRect(0, 0, box_width, TOOLBAR_HEIGHT, QColor(240, 240, 240));
    p.fillRect(0, TOOLBAR_HEIGHT, box_width, 2, Qt::black);
    QFont ruler_font(QStringLiteral("Arial"));
    ruler_font.setPointSize(8);
    p.setFont(ruler_font);
    p.setPen(Qt::black);
    const int ascent = p.fontMetrics().ascent();
    for (int row = 1; row <= MAZE_ROWS; ++row) {
        // Numbers under 10 start at x 15 and two-digit ones at x 9, so the row numbers end near
        // the same column; row 1's baseline is at GRID_ORIGIN_Y + 8 + ascent, that is 93 + ascent.
        p.drawText(row < 10 ? 15 : 9, GRID_ORIGIN_Y + CELL_SIZE * (row - 1) + 8 + ascent,
                   QString::number(row));
    }
    for (int column = 1; column <= MAZE_COLUMNS; ++column) {
        // Column 1's number starts at x 35 (24 + 11), with its baseline at 70 + ascent, between
        // the band and the grid.
        p.drawText(GRID_ORIGIN_X + CELL_SIZE * (column - 1) + (column < 10 ? 11 : 8), 70 + ascent,
                   QString::number(column));
    }
    // Cells at fault after a refused save: a red frame inside the cell.
    p.setPen(QPen(QColor(255, 0, 0), 3));
    // With no brush the frame leaves the tile visible.
    p.setBrush(Qt::NoBrush);
    for (const QPoint& cell : flagged) {
        // flagged holds (column, row), so x() gives the column; the 3-pixel frame sits 2 pixels
        // inside the cell.
        p.drawRect(game.column_to_x(cell.x()) + 2, game.row_to_y(cell.y()) + 2, CELL_SIZE - 4,
                   CELL_SIZE - 4);
    }
}
