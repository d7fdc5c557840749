/*
 * Turns a 676-digit text into a 26 x 26 mask, row by row.
 */
#include "main/masques.h"

Masque construire_masque(const char* texte) {
    Masque m{};
    for (int i = 0; i < 26 * 26; ++i) {
        m[i / 26][i % 26] = static_cast<int16_t>(texte[i] - '0');
    }
    return m;
}
