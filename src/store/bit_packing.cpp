#include "store/bit_packing.h"

#include <cstdint>

QByteArray compacter_bits(const QByteArray& texte) {
    QByteArray resultat;
    resultat.reserve((texte.size() * 9 + 7) / 8);
    uint32_t accu = 0;  // pending bits, at most 8 + 9 of them
    int nb_bits = 0;
    for (char c : texte) {
        accu = (accu << 9) | 0x100u | static_cast<unsigned char>(c);
        nb_bits += 9;
        while (nb_bits >= 8) {
            nb_bits -= 8;
            resultat.append(static_cast<char>((accu >> nb_bits) & 0xFF));
        }
        accu &= (1u << nb_bits) - 1;
    }
    if (nb_bits > 0) {
        resultat.append(static_cast<char>(accu));
    }
    return resultat;
}

namespace {

class Bits {
public:
    explicit Bits(const QByteArray& octets) : octets_(octets) {}
    qsizetype taille() const { return octets_.size() * 8; }
    // Bits outside the string read as 0.
    int bit(qsizetype i) const {
        if (i < 0 || i >= taille()) {
            return 0;
        }
        return (static_cast<unsigned char>(octets_[i / 8]) >> (7 - i % 8)) & 1;
    }

private:
    const QByteArray& octets_;
};

}  // namespace

QByteArray decompacter_bits(const QByteArray& texte) {
    const Bits bits(texte);
    const qsizetype n = bits.taille();
    const auto* octets = reinterpret_cast<const unsigned char*>(texte.constData());
    QByteArray resultat;
    resultat.reserve(n / 9 + 1);
    qsizetype debut = 0;
    // Every group but the last: its 8 data bits, after the marker, read at
    // once from the two bytes they straddle.
    for (; debut + 16 < n; debut += 9) {
        const qsizetype premier = debut + 1;
        const unsigned paire = (unsigned{octets[premier / 8]} << 8) | octets[premier / 8 + 1];
        resultat.append(static_cast<char>((paire >> (8 - premier % 8)) & 0xFF));
    }
    if (debut < n) {
        // The last group: its filler bits sit between its first 8 - m data
        // bits and the last m bits of the string.
        const int m = 8 - static_cast<int>(n % 9);
        int octet = 0;
        for (int k = 1; k <= 8 - m; ++k) {
            octet = (octet << 1) | bits.bit(debut + k);
        }
        for (int k = m; k >= 1; --k) {
            octet = (octet << 1) | bits.bit(n - k);
        }
        resultat.append(static_cast<char>(octet));
    }
    return resultat;
}
