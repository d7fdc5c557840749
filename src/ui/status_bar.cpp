/*
 * Computes what the status bar draws without a widget: LCD digit indices, heart x positions and a
 * facing index.
 */
#include "ui/status_bar.h"

#include <QByteArray>

QList<int> lcd_digits(int32_t value, int digits) {
    const QByteArray text = QByteArray::number(value);
    QList<int> places;
    int next_digit = 0;
    for (int i = 0; i < digits; ++i) {
        // 42 in 5 places gives 10,10,10,4,2; a text longer than `digits` makes this bound
        // negative, so its first digits are taken. A minus sign draws as a blank.
        if (i < digits - text.size()) {
            places << BLANK_DIGIT;
        } else {
            const char c = text.at(next_digit++);
            places << (c >= '0' && c <= '9' ? c - '0' : BLANK_DIGIT);
        }
    }
    return places;
}

QList<int> heart_positions(int box_width, int heart_width, int lives) {
    QList<int> xs;
    // Box 100, hearts 12, 3 lives: the first heart starts at 26, then 42 and 58.
    int x = (box_width - (heart_width + 4) * lives) / 2;
    for (int i = 0; i < lives; ++i) {
        xs << x;
        x += heart_width + 4;
    }
    return xs;
}

int facing_index(uint8_t direction) {
    switch (direction) {
        case 1:
            return 0;  // down
        case 0:
            return 1;  // up
        case 3:
            return 2;  // left
        case 2:
            return 3;  // right
        default:
            return 0;
    }
}
