#pragma once
// Small helpers for the bonus tests: a walled maze, a cell's pixels, and an
// item laid on a chosen cell by the real placement.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include "main/main.h"
#include "platform/timer.h"

namespace plateau {

constexpr int T = TAILLE_CASE;
constexpr int PASTILLE = 0;
constexpr int GROSSE_PASTILLE = 1;
constexpr int VIDE = 2;
constexpr int MAISON = 3;
constexpr int MUR = 4;

inline void remplir(TForm1& f, int code) {
    for (auto& ligne : f.grille) {
        ligne.fill(static_cast<int16_t>(code));
    }
}

inline QRect case_pixels(int ligne, int colonne) {
    return QRect(colonne * T, ligne * T, T, T);
}

inline QImage en_rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QImage en_rgb(const QPixmap& image) {
    return en_rgb(image.toImage());
}

// Frame `image` of item kind `sorte`, as drawn on a cell.
inline QImage image_option(const TForm1& f, int sorte, int image) {
    return en_rgb(f.images_options[sorte].copy(image * T, 0, T, T));
}

// A walled maze whose only free cell is (ligne, colonne), holding `dessous`;
// the timer lays an item there, which is then made of kind `sorte`. False
// when no item was laid.
inline bool poser_option(TForm1& f, int ligne, int colonne, int dessous, int sorte) {
    remplir(f, MUR);
    f.grille[ligne][colonne] = static_cast<int16_t>(dessous);
    f.Timer_OptionsTimer();
    if (f.option_presente == 0 || f.option_lig != ligne || f.option_col != colonne) {
        return false;
    }
    f.grille[ligne][colonne] = static_cast<int16_t>(f.code_premiere_option + sorte);
    return true;
}

}  // namespace plateau
