#pragma once
// Geometry of a play area and the level text parser.
//
// A play area is a grid of rows x columns square cells whose top-left cell
// starts at pixel (origine_x, origine_y). Conversions between pixels and
// cells use 16-bit results, as every coordinate of the game does.
//
// Level text: the text is cut into lines at every byte of the separator set
// (CR and LF by default); runs of separators count as one, so empty lines do
// not exist. Line 0 is a header, then come H further header lines, then the
// levels, `rows` lines each. A level line holds `columns` cells written as
// two decimal digits each ("00" to "11"), with nothing between them.
#include <QByteArray>
#include <QList>
#include <cstdint>

class QImage;
class QPaintDevice;
class QPixmap;

class Game {
public:
    // Highest cell code a level text may hold (the orange wall).
    static constexpr int16_t CODE_MAX_NIVEAU = 11;

    Game(QPaintDevice* surface, uint16_t taille_case, uint16_t origine_x, uint16_t origine_y,
         uint16_t nb_lignes, uint16_t nb_colonnes, QByteArray separateurs = "\r\n");

    int16_t x_vers_colonne(int x) const;
    int16_t y_vers_ligne(int y) const;
    int16_t colonne_vers_x(int colonne) const;
    int16_t ligne_vers_y(int ligne) const;

    // Draws the picture with its top-left corner at (x, y) on the surface;
    // does nothing while the surface is null or cannot be painted now (a
    // widget can only be painted from its own paint event, so a window that
    // draws at other times gives an image or a pixmap as the surface).
    void draw(int x, int y, const QImage& image) const;
    void draw(int x, int y, const QPixmap& image) const;

    // Appends the codes of level `niveau` (counted from 1) of `texte`, which
    // has `lignes_entete` header lines after line 0, and sets the level
    // count. A line that lies beyond the text gives no code. A level line
    // shorter than 2 x columns bytes, holding anything else than decimal
    // digits in them, or holding a code above CODE_MAX_NIVEAU makes the read
    // fail: it returns false and changes neither `codes` nor the level count.
    bool lire_niveau(QList<int16_t>& codes, const QByteArray& texte, int lignes_entete, int niveau);

    // Number of levels of the text last read: (lines - 1 - H) / rows, at
    // least 1.
    uint16_t nb_niveaux() const { return nb_niveaux_; }

    QPaintDevice* surface() const { return surface_; }
    void set_surface(QPaintDevice* surface) { surface_ = surface; }
    uint16_t taille_case() const { return taille_case_; }
    uint16_t origine_x() const { return origine_x_; }
    uint16_t origine_y() const { return origine_y_; }
    uint16_t nb_lignes() const { return nb_lignes_; }
    uint16_t nb_colonnes() const { return nb_colonnes_; }
    const QByteArray& separateurs() const { return separateurs_; }

    // Set and shown by the level-file reader.
    QByteArray texte_message;
    QByteArray titre_message;

private:
    QPaintDevice* surface_;
    uint16_t taille_case_;
    uint16_t origine_x_;
    uint16_t origine_y_;
    uint16_t nb_lignes_;
    uint16_t nb_colonnes_;
    QByteArray separateurs_;
    uint16_t nb_niveaux_ = 1;
};
