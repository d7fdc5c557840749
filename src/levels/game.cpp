#include "levels/game.h"

#include <QByteArrayView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace {

// The non-empty pieces of `texte` between bytes of `separateurs`.
QList<QByteArrayView> couper_lignes(const QByteArray& texte, const QByteArray& separateurs) {
    QList<QByteArrayView> lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i == texte.size() || separateurs.contains(texte.at(i))) {
            if (i > debut) {
                lignes.append(QByteArrayView(texte).sliced(debut, i - debut));
            }
            debut = i + 1;
        }
    }
    return lignes;
}

bool est_chiffre(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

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
    const QList<QByteArrayView> lignes = couper_lignes(texte, separateurs_);
    const qsizetype premiere = static_cast<qsizetype>(niveau - 1) * nb_lignes_ + lignes_entete + 1;
    const qsizetype largeur = 2 * static_cast<qsizetype>(nb_colonnes_);

    QList<int16_t> lus;
    lus.reserve(static_cast<qsizetype>(nb_lignes_) * nb_colonnes_);
    for (qsizetype i = premiere; i < premiere + nb_lignes_; ++i) {
        if (i < 0 || i >= lignes.size()) {
            continue;
        }
        const QByteArrayView ligne = lignes.at(i);
        if (ligne.size() < largeur) {
            return false;
        }
        for (qsizetype j = 0; j < largeur; j += 2) {
            const char dizaine = ligne.at(j);
            const char unite = ligne.at(j + 1);
            if (!est_chiffre(dizaine) || !est_chiffre(unite)) {
                return false;
            }
            const auto code = static_cast<int16_t>((dizaine - '0') * 10 + (unite - '0'));
            if (code > CODE_MAX_NIVEAU) {
                return false;
            }
            lus.append(code);
        }
    }

    codes.append(lus);
    const qsizetype nb = (lignes.size() - 1 - lignes_entete) / std::max<qsizetype>(nb_lignes_, 1);
    nb_niveaux_ = static_cast<uint16_t>(std::clamp<qsizetype>(nb, 1, UINT16_MAX));
    return true;
}
