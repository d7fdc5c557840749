#pragma once
// The byte transform of the data files.
//
// On disk every data file holds its text transformed with a small key that
// is fixed per kind of file: each byte b becomes (b + key) mod 256, then the
// bytes are swapped in pairs (1st with 2nd, 3rd with 4th, ...; an odd last
// byte stays in place). Only the key modulo 256 matters. Texts are byte
// strings: any byte value, 0 and 255 included, and the result always has the
// length of the input.
#include <QByteArray>
#include <cstdint>

class encoding {
public:
    explicit encoding(uint16_t key) : key_(key) {}

    QByteArray encode(const QByteArray& text) const;
    // The exact inverse of encode() with the same key.
    QByteArray decode(const QByteArray& text) const;

    uint16_t key() const { return key_; }

private:
    uint16_t key_;
};

// Swaps the bytes in pairs; its own inverse.
QByteArray swap_pairs(QByteArray text);
