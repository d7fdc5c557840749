#pragma once
// Geometry of a play area and the level text parser.
//
// A play area is a grid of rows x columns square cells whose top-left cell
// starts at pixel (origin_x, origin_y). Conversions between pixels and
// cells use 16-bit results, as every coordinate of the game does.
//
// Level text: the text is cut into lines at every byte of the separator set
// (CR and LF by default); runs of separators count as one, so empty lines do
// not exist. Line 0 is a header, then come H further header lines, then the
// levels, `rows` lines each. A level line holds `columns` cells written as
// two decimal digits each ("00" to "11"), with nothing between them.
#include <QByteArray>
#include <QList>
#include <cstdint>

class QImage;
class QPaintDevice;
class QPixmap;

class Game {
public:
    // Highest cell code a level text may hold (the orange wall).
    static constexpr int16_t MAX_LEVEL_CODE = 11;

    Game(QPaintDevice* surface, uint16_t cell_size, uint16_t origin_x, uint16_t origin_y,
         uint16_t row_count, uint16_t column_count, QByteArray separators = "\r\n");

    int16_t x_to_column(int x) const;
    int16_t y_to_row(int y) const;
    int16_t column_to_x(int column) const;
    int16_t row_to_y(int row) const;

    // Draws the picture with its top-left corner at (x, y) on the surface;
    // does nothing while the surface is null or cannot be painted now (a
    // widget can only be painted from its own paint event, so a window that
    // draws at other times gives an image or a pixmap as the surface).
    void draw(int x, int y, const QImage& image) const;
    void draw(int x, int y, const QPixmap& image) const;

    // Appends the codes of level `level` (counted from 1) of `text`, which
    // has `header_lines` header lines after line 0, and sets the level
    // count. A line that lies beyond the text gives no code. A level line
    // shorter than 2 x columns bytes, holding anything else than decimal
    // digits in them, or holding a code above MAX_LEVEL_CODE makes the read
    // fail: it returns false and changes neither `codes` nor the level count.
    bool read_level(QList<int16_t>& codes, const QByteArray& text, int header_lines, int level);

    // Number of levels of the text last read: (lines - 1 - H) / rows, at
    // least 1.
    uint16_t level_count() const { return level_count_; }

    QPaintDevice* surface() const { return surface_; }
    void set_surface(QPaintDevice* surface) { surface_ = surface; }
    uint16_t cell_size() const { return cell_size_; }
    uint16_t origin_x() const { return origin_x_; }
    uint16_t origin_y() const { return origin_y_; }
    uint16_t row_count() const { return row_count_; }
    uint16_t column_count() const { return column_count_; }
    const QByteArray& separators() const { return separators_; }

    // Set and shown by the level-file reader.
    QByteArray message_text;
    QByteArray message_title;

private:
    QPaintDevice* surface_;
    uint16_t cell_size_;
    uint16_t origin_x_;
    uint16_t origin_y_;
    uint16_t row_count_;
    uint16_t column_count_;
    QByteArray separators_;
    uint16_t level_count_ = 1;
};
