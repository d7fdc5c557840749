#include "store/encoding.h"

#include <utility>

namespace {

QByteArray shift_bytes(QByteArray text, int shift) {
    for (char& c : text) {
        c = static_cast<char>((static_cast<unsigned char>(c) + shift) & 0xFF);
    }
    return text;
}

}  // namespace

QByteArray swap_pairs(QByteArray text) {
    // Through the data pointer: the text is made its own copy once, not
    // checked for sharing at every byte.
    char* const bytes = text.data();
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        std::swap(bytes[i], bytes[i + 1]);
    }
    return text;
}

QByteArray encoding::encode(const QByteArray& text) const {
    return swap_pairs(shift_bytes(text, key_ & 0xFF));
}

QByteArray encoding::decode(const QByteArray& text) const {
    return shift_bytes(swap_pairs(text), 256 - (key_ & 0xFF));
}
