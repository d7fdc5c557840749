#pragma once
// The 9-bit packing of the score file.
//
// Packing writes, for each input byte, a marker bit 1 followed by the byte's
// 8 bits (most significant first), then cuts that bit string into bytes from
// its start. A last group of fewer than 8 bits is filled with 0 bits in
// front, so its byte's value is that of its own bits: n bytes give
// ceil(9n / 8) bytes, and the one byte 0xFF gives 0xFF 0x01.
//
// Unpacking reads 9-bit groups from the start, drops each marker, and takes
// the filler bits out of the last group: with N the number of bits and
// m = 8 - (N mod 9), the last group's data is the 8 - m bits that follow its
// marker and then the last m bits of the string.
#include <QByteArray>

QByteArray pack_bits(const QByteArray& text);

// The exact inverse of pack_bits() for any text it produced; any other
// input gives some text without failing.
QByteArray unpack_bits(const QByteArray& text);
