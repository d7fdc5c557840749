#pragma once
// TChooseImg: a drop-down list of named pictures (the level editor's tile
// palette). Closed, it shows the chosen picture and its name in its header;
// a mouse press opens it to `hauteur_ouverte` pixels, the other pictures
// listed below the header in a scrolling area. A click on the list chooses a
// picture and folds it. The fold timer folds the open list `delai` ms after
// the mouse has left the widget and is stopped again as soon as it comes
// back; the holding window folds it at once with Tempo().
//
// The outer frame is blue while the mouse is over the widget, black
// otherwise. Leaving the widget resets it; the holding window may also call
// initColor() from its own mouse-move handlers.
#include <QColor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <cstdint>

class PaintBox;
class QScrollArea;
class Timer;

class TChooseImg : public QFrame {
    Q_OBJECT

public:
    explicit TChooseImg(QWidget* parent = nullptr);

    void addImg(const QPixmap& image, const QString& nom);
    // The fold delay, in milliseconds despite the name.
    void SetNbreSecondes(uint16_t valeur);
    void overComp();
    void initColor();
    void Tempo();
    // A press at height y on the list.
    void selectItem(int y);

    bool ouvert() const { return ouvert_; }
    QScrollArea* ScrollBox() const { return scroll_box_; }
    PaintBox* liste() const { return liste_; }
    Timer* minuterie() const { return minuterie_; }

    QList<QPixmap> images;
    QStringList noms;
    uint16_t delai = 1000;
    uint16_t hauteur_fermee = 0;
    uint16_t hauteur_ouverte = 150;
    uint16_t hauteur_entete = 33;
    uint16_t ecart_images = 7;
    uint16_t haut_liste = 0;
    QColor couleur_cadre{Qt::black};
    int16_t survole = 0;
    uint16_t index_choisi = 0;

signals:
    // A picture was chosen in the list.
    void choixFait(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void ouvrir();
    void Paint1Paint(QPainter& p);

    Timer* minuterie_;
    QScrollArea* scroll_box_;
    PaintBox* liste_;
    bool ouvert_ = false;
};
