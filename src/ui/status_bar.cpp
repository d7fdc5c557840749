#include "ui/status_bar.h"

#include <QByteArray>

QList<int> chiffres_lcd(int32_t valeur, int chiffres) {
    const QByteArray texte = QByteArray::number(valeur);
    QList<int> places;
    int suivant = 0;
    for (int i = 0; i < chiffres; ++i) {
        if (i < chiffres - texte.size()) {
            places << CHIFFRE_VIDE;
        } else {
            const char c = texte.at(suivant++);
            places << (c >= '0' && c <= '9' ? c - '0' : CHIFFRE_VIDE);
        }
    }
    return places;
}

QList<int> positions_vies(int largeur_boite, int largeur_coeur, int vies) {
    QList<int> xs;
    int x = (largeur_boite - (largeur_coeur + 4) * vies) / 2;
    for (int i = 0; i < vies; ++i) {
        xs << x;
        x += largeur_coeur + 4;
    }
    return xs;
}

int rang_direction(uint8_t direction) {
    switch (direction) {
        case 1:
            return 0;  // down
        case 0:
            return 1;  // up
        case 3:
            return 2;  // left
        case 2:
            return 3;  // right
        default:
            return 0;
    }
}
