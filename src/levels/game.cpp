#include "levels/game.h"

#include "model/level_text.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <utility>

Game::Game(QPaintDevice* surface, uint16_t taille_case, uint16_t origine_x, uint16_t origine_y,
           uint16_t nb_lignes, uint16_t nb_colonnes, QByteArray separateurs)
    : surface_(surface),
      taille_case_(taille_case),
      origine_x_(origine_x),
      origine_y_(origine_y),
      nb_lignes_(nb_lignes),
      nb_colonnes_(nb_colonnes),
      separateurs_(std::move(separateurs)) {}

int16_t Game::x_vers_colonne(int x) const {
    return static_cast<int16_t>((x - origine_x_) / static_cast<int>(taille_case_));
}

int16_t Game::y_vers_ligne(int y) const {
    return static_cast<int16_t>((y - origine_y_) / static_cast<int>(taille_case_));
}

int16_t Game::colonne_vers_x(int colonne) const {
    return static_cast<int16_t>(taille_case_ * colonne + origine_x_);
}

int16_t Game::ligne_vers_y(int ligne) const {
    return static_cast<int16_t>(taille_case_ * ligne + origine_y_);
}

void Game::draw(int x, int y, const QImage& image) const {
    if (surface_ == nullptr) {
        return;
    }
    QPainter peintre(surface_);
    if (peintre.isActive()) {
        peintre.drawImage(x, y, image);
    }
}

void Game::draw(int x, int y, const QPixmap& image) const {
    if (surface_ == nullptr) {
        return;
    }
    QPainter peintre(surface_);
    if (peintre.isActive()) {
        peintre.drawPixmap(x, y, image);
    }
}

bool Game::lire_niveau(QList<int16_t>& codes, const QByteArray& texte, int lignes_entete,
                       int niveau) {
    return level_text::read_codes(texte, lignes_entete, niveau, nb_lignes_, nb_colonnes_,
                                  separateurs_, codes, nb_niveaux_);
}
