#include "main/aleatoire.h"

#include <ctime>

void Aleatoire::semer(uint32_t graine) {
    graine_ = graine;
    tirer();
}

void Aleatoire::semer_avec_horloge() {
    semer(static_cast<uint32_t>(std::time(nullptr)));
}

int Aleatoire::tirer() {
    // Unsigned arithmetic wraps, so the product is taken modulo 2^32.
    graine_ = graine_ * 22695477u + 1u;
    return static_cast<int>((graine_ >> 16) & 0x7FFFu);
}
