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
    for (qsizetype i = 0; i + 1 < texte.size(); i += 2) {
        std::swap(texte[i], texte[i + 1]);
    }
    return texte;
}

QByteArray encoding::encode(const QByteArray& texte) const {
    return permuter_paires(decaler(texte, cle_ & 0xFF));
}

QByteArray encoding::decode(const QByteArray& texte) const {
    return decaler(permuter_paires(texte), 256 - (cle_ & 0xFF));
}
