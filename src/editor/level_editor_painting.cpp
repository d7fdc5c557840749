// The editor's grid on screen: mouse painting with the mirrors (a press,
// its drags and its release make one stroke of the history), the tile
// pictures drawn into the off-screen image, the tool band, the rulers and
// the frames of the cells at fault.
#include <QMouseEvent>
#include <QPainter>

#include "editor/level_editor.h"
#include "ui_level_editor.h"
#include "widgets/picture_button.h"
#include "widgets/picture_chooser.h"

namespace {

constexpr int HAUTEUR_BANDE = 64;

}  // namespace

bool Tform_editeur_niveaux::dans_grille(int x, int y) {
    return x >= ORIGINE_X && x < ORIGINE_X + NB_COLONNES * TAILLE_CASE && y >= ORIGINE_Y &&
           y < ORIGINE_Y + NB_LIGNES * TAILLE_CASE;
}

// The palette and the picture buttons cannot tell by themselves that the
// mouse has left them for the window's background.
void Tform_editeur_niveaux::effacer_survols() {
    if (ui->ChooseImg1->survole) {
        ui->ChooseImg1->initColor();
    }
    for (TBitBtn_img* b :
         {ui->btn_parcourir, ui->btn_new_file, ui->BitBtn_enregistrer, ui->BitBtn_supprimer,
          ui->BitBtn_nouveau, ui->btn_undo, ui->btn_redo, ui->btn_test_play}) {
        if (b->survole) {
            b->initColor();
        }
    }
}

bool Tform_editeur_niveaux::eventFilter(QObject* objet, QEvent* event) {
    if (objet == ui->PaintBox1 || objet == ui->Panel1) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                ui->ChooseImg1->Tempo();
                const auto* souris = static_cast<QMouseEvent*>(event);
                const QPoint p = souris->position().toPoint();
                if (objet == ui->PaintBox1 && dans_grille(p.x(), p.y())) {
                    if (!peinture) {
                        flag_cells({});
                        grille.begin_stroke();
                    }
                    peinture = 1;
                    bouton_peinture = souris->button();
                    peindre_sous(p.x(), p.y());
                }
                return objet == ui->PaintBox1;
            }
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                effacer_survols();
                if (objet == ui->PaintBox1) {
                    ui->PaintBox1->setCursor(dans_grille(p.x(), p.y()) ? Qt::CrossCursor
                                                                       : Qt::ArrowCursor);
                    if (peinture) {
                        peindre_sous(p.x(), p.y());
                    }
                }
                return false;
            }
            case QEvent::MouseButtonRelease:
                if (peinture) {
                    peinture = 0;
                    grille.end_stroke();
                    refresh_history_buttons();
                }
                return false;
            default:
                break;
        }
    }
    return QDialog::eventFilter(objet, event);
}

void Tform_editeur_niveaux::peindre_sous(int x, int y) {
    dessiner_case(x, y, static_cast<int16_t>(ui->ChooseImg1->index_choisi));
}

void Tform_editeur_niveaux::dessiner_case(int x, int y, int16_t code) {
    if (!dans_grille(x, y)) {
        return;
    }
    if (bouton_peinture == Qt::RightButton) {
        code = 0;
    }
    const QList<QPoint> cases =
        grille.peindre(jeu.y_vers_ligne(y), jeu.x_vers_colonne(x), code,
                       ui->check_verticale->isChecked(), ui->check_horizontale->isChecked());
    for (const QPoint& c : cases) {
        dessiner_tuile(c.y(), c.x());
    }
}

void Tform_editeur_niveaux::dessiner_tuile(int ligne, int colonne) {
    const int16_t code = grille.cases[ligne][colonne];
    const int x = jeu.colonne_vers_x(colonne);
    const int y = jeu.ligne_vers_y(ligne);
    if (code >= 0 && code < 12 && !tuiles[code].isNull()) {
        jeu.draw(x, y, tuiles[code]);
    } else {
        QPainter(&img_mem).fillRect(x, y, TAILLE_CASE, TAILLE_CASE, Qt::black);
    }
    ui->PaintBox1->update(x, y, TAILLE_CASE, TAILLE_CASE);
}

void Tform_editeur_niveaux::redessiner_cases() {
    for (int ligne = 0; ligne < NB_LIGNES; ++ligne) {
        for (int colonne = 0; colonne < NB_COLONNES; ++colonne) {
            dessiner_tuile(ligne, colonne);
        }
    }
}

void Tform_editeur_niveaux::dessiner_lignes_grille() {
    QPainter p(&img_mem);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    const int droite = ORIGINE_X + NB_COLONNES * TAILLE_CASE;
    const int bas = ORIGINE_Y + NB_LIGNES * TAILLE_CASE;
    for (int i = 0; i <= NB_LIGNES; ++i) {
        p.drawLine(ORIGINE_X, ORIGINE_Y + TAILLE_CASE * i, droite, ORIGINE_Y + TAILLE_CASE * i);
    }
    for (int j = 0; j <= NB_COLONNES; ++j) {
        p.drawLine(ORIGINE_X + TAILLE_CASE * j, ORIGINE_Y, ORIGINE_X + TAILLE_CASE * j, bas);
    }
}

void Tform_editeur_niveaux::PaintBox1Paint(QPainter& p) {
    p.drawImage(0, 0, img_mem);
    const int largeur = ui->PaintBox1->width();
    p.fillRect(0, 0, largeur, HAUTEUR_BANDE, QColor(240, 240, 240));
    p.fillRect(0, HAUTEUR_BANDE, largeur, 2, Qt::black);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    p.setFont(police);
    p.setPen(Qt::black);
    const int ascent = p.fontMetrics().ascent();
    for (int ligne = 1; ligne <= NB_LIGNES; ++ligne) {
        p.drawText(ligne < 10 ? 15 : 9, ORIGINE_Y + TAILLE_CASE * (ligne - 1) + 8 + ascent,
                   QString::number(ligne));
    }
    for (int colonne = 1; colonne <= NB_COLONNES; ++colonne) {
        p.drawText(ORIGINE_X + TAILLE_CASE * (colonne - 1) + (colonne < 10 ? 11 : 8), 70 + ascent,
                   QString::number(colonne));
    }
    // Cells at fault after a refused save: a red frame inside the cell.
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    for (const QPoint& cell : flagged) {
        p.drawRect(jeu.colonne_vers_x(cell.x()) + 2, jeu.ligne_vers_y(cell.y()) + 2,
                   TAILLE_CASE - 4, TAILLE_CASE - 4);
    }
}
