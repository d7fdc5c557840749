/*
 * Holds a play area's cell geometry and an optional paint surface. It converts between pixels and
 * cells, draws pictures onto the surface, and hands level parsing to level_text::read_codes along
 * with the stored rows, columns and separators.
 */
#include "levels/game.h"

#include "model/level_text.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <utility>

Game::Game(QPaintDevice* surface, uint16_t cell_size, uint16_t origin_x, uint16_t origin_y,
           uint16_t row_count, uint16_t column_count, QByteArray separators)
    : surface_(surface),
      cell_size_(cell_size),
      origin_x_(origin_x),
      origin_y_(origin_y),
      row_count_(row_count),
      column_count_(column_count),
      separators_(std::move(separators)) {}

int16_t Game::x_to_column(int x) const {
    // Division truncates toward zero. With origin 10 and cell 20, x = 5 gives (5 - 10) / 20 = 0,
    // not -1.
    return static_cast<int16_t>((x - origin_x_) / static_cast<int>(cell_size_));
}

int16_t Game::y_to_row(int y) const {
    return static_cast<int16_t>((y - origin_y_) / static_cast<int>(cell_size_));
}

int16_t Game::column_to_x(int column) const {
    // With cell 20 and origin 10, column 3 gives 20 * 3 + 10 = 70.
    return static_cast<int16_t>(cell_size_ * column + origin_x_);
}

int16_t Game::row_to_y(int row) const {
    return static_cast<int16_t>(cell_size_ * row + origin_y_);
}

void Game::draw(int x, int y, const QImage& image) const {
    if (surface_ == nullptr) {
        return;
    }
    // A painter is opened for each call and ends with it, so each draw is a separate paint on the
    // surface.
    QPainter painter(surface_);
    if (painter.isActive()) {
        painter.drawImage(x, y, image);
    }
}

void Game::draw(int x, int y, const QPixmap& image) const {
    if (surface_ == nullptr) {
        return;
    }
    QPainter painter(surface_);
    if (painter.isActive()) {
        painter.drawPixmap(x, y, image);
    }
}

bool Game::read_level(QList<int16_t>& codes, const QByteArray& text, int header_lines, int level) {
    // level_count_ is passed by reference so the reader can update the stored level count.
    return level_text::read_codes(text, header_lines, level, row_count_, column_count_, separators_,
                                  codes, level_count_);
}
