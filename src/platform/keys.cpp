#include "platform/keys.h"

#include <QChar>
#include <QKeyEvent>

namespace keys {

namespace {
constexpr int QT_SPECIAL_FIRST = 0x01000000;
constexpr int STORED_SPECIAL_FIRST = 0x1000;
}  // namespace

uint16_t stored_code(int qt_key) {
    if (qt_key <= 0) {
        return 0;
    }
    if (qt_key < STORED_SPECIAL_FIRST) {
        // Letters come upper-case from the keyboard; keep it so for any
        // lower-case character a synthetic event may carry.
        const char32_t upper = QChar::toUpper(static_cast<char32_t>(qt_key));
        return static_cast<uint16_t>(upper < STORED_SPECIAL_FIRST ? upper : qt_key);
    }
    if (qt_key >= QT_SPECIAL_FIRST && qt_key < QT_SPECIAL_FIRST + 0x1000) {
        return static_cast<uint16_t>(qt_key - QT_SPECIAL_FIRST + STORED_SPECIAL_FIRST);
    }
    // AltGr, dead keys and the like kept their low 16 bits in the move.
    if (qt_key >= QT_SPECIAL_FIRST + 0x1000 && qt_key < QT_SPECIAL_FIRST + 0x10000) {
        return static_cast<uint16_t>(qt_key - QT_SPECIAL_FIRST);
    }
    return 0;
}

uint16_t stored_code(const QKeyEvent& event) {
    return stored_code(event.key());
}

}  // namespace keys
