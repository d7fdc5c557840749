#include "store/bit_packing.h"

#include <cstdint>

QByteArray pack_bits(const QByteArray& text) {
    QByteArray result;
    result.reserve((text.size() * 9 + 7) / 8);
    uint32_t pending = 0;  // pending bits, at most 8 + 9 of them
    int bit_count = 0;
    for (char c : text) {
        pending = (pending << 9) | 0x100u | static_cast<unsigned char>(c);
        bit_count += 9;
        while (bit_count >= 8) {
            bit_count -= 8;
            result.append(static_cast<char>((pending >> bit_count) & 0xFF));
        }
        pending &= (1u << bit_count) - 1;
    }
    if (bit_count > 0) {
        result.append(static_cast<char>(pending));
    }
    return result;
}

namespace {

class Bits {
public:
    explicit Bits(const QByteArray& bytes) : bytes_(bytes) {}
    qsizetype size() const { return bytes_.size() * 8; }
    // Bits outside the string read as 0.
    int bit(qsizetype i) const {
        if (i < 0 || i >= size()) {
            return 0;
        }
        return (static_cast<unsigned char>(bytes_[i / 8]) >> (7 - i % 8)) & 1;
    }

private:
    const QByteArray& bytes_;
};

}  // namespace

QByteArray unpack_bits(const QByteArray& text) {
    const Bits bits(text);
    const qsizetype n = bits.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.constData());
    QByteArray result;
    result.reserve(n / 9 + 1);
    qsizetype start = 0;
    // Every group but the last: its 8 data bits, after the marker, read at
    // once from the two bytes they straddle.
    for (; start + 16 < n; start += 9) {
        const qsizetype first = start + 1;
        const unsigned two_bytes = (unsigned{bytes[first / 8]} << 8) | bytes[first / 8 + 1];
        result.append(static_cast<char>((two_bytes >> (8 - first % 8)) & 0xFF));
    }
    if (start < n) {
        // The last group: its filler bits sit between its first 8 - m data
        // bits and the last m bits of the string.
        const int m = 8 - static_cast<int>(n % 9);
        int byte = 0;
        for (int k = 1; k <= 8 - m; ++k) {
            byte = (byte << 1) | bits.bit(start + k);
        }
        for (int k = m; k >= 1; --k) {
            byte = (byte << 1) | bits.bit(n - k);
        }
        result.append(static_cast<char>(byte));
    }
    return result;
}
