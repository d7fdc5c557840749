#include "store/encoding.h"

#include <utility>

namespace {

QByteArray decaler(QByteArray texte, int decalage) {
    for (char& c : texte) {
        c = static_cast<char>((static_cast<unsigned char>(c) + decalage) & 0xFF);
    }
    return texte;
}

}  // namespace

QByteArray permuter_paires(QByteArray texte) {
    // Through the data pointer: the text is made its own copy once, not
    // checked for sharing at every byte.
    char* const octets = texte.data();
    for (qsizetype i = 0; i + 1 < texte.size(); i += 2) {
        std::swap(octets[i], octets[i + 1]);
    }
    return texte;
}

QByteArray encoding::encode(const QByteArray& texte) const {
    return permuter_paires(decaler(texte, cle_ & 0xFF));
}

QByteArray encoding::decode(const QByteArray& texte) const {
    return decaler(permuter_paires(texte), 256 - (cle_ & 0xFF));
}
