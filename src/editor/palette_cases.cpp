/*
 * A drop-down picker: the header paints the chosen picture and its name, and a press makes the
 * widget taller so that every other picture is listed below it. hauteur_fermee doubles as the open
 * flag: it holds the closed height while the list is open and 0 while it is closed. ouvrir records
 * that height before resizing, and Tempo restores it. index_a and paintEvent both skip the chosen
 * picture, so presses and painted rows line up.
 */
#include "editor/palette_cases.h"

#include <QMouseEvent>
#include <QPainter>

PaletteCases::PaletteCases(QWidget* parent) : QWidget(parent) {
    // One shot: leaving the widget starts it and entering stops it, so the list folds only after a
    // full second away.
    pliage.setSingleShot(true);
    pliage.setInterval(1000);
    connect(&pliage, &QTimer::timeout, this, &PaletteCases::Tempo);
    setCursor(Qt::PointingHandCursor);
}

void PaletteCases::addImg(const QPixmap& image, const QString& nom) {
    images << image;
    noms << nom;
    update();
}

void PaletteCases::renommer(int index, const QString& nom) {
    if (index >= 0 && index < noms.size()) {
        noms[index] = nom;
        update();
    }
}

void PaletteCases::choisir(int index) {
    if (index < 0 || index >= images.size()) {
        return;
    }
    choisi = index;
    update();
    emit choixChange(index);
}

int PaletteCases::hauteur_ligne() const {
    // Row pitch is the first picture's height plus ECART, or 26 + 7 = 33 when there are no
    // pictures.
    return (images.isEmpty() ? 26 : images.first().height()) + ECART;
}

void PaletteCases::ouvrir() {
    // With fewer than two pictures there is nothing else to list.
    if (ouverte() || images.size() < 2) {
        return;
    }
    hauteur_fermee = height();
    // Tall enough for the whole list: eleven pictures fit on the editor.
    resize(width(), HAUTEUR_ENTETE + 2 + (nb_images() - 1) * hauteur_ligne());
    raise();
    update();
}

void PaletteCases::Tempo() {
    pliage.stop();
    if (ouverte()) {
        resize(width(), hauteur_fermee);
        hauteur_fermee = 0;
        update();
    }
}

int PaletteCases::index_a(int y) const {
    if (!ouverte() || y < HAUTEUR_ENTETE + 2) {
        return -1;
    }
    // Rows skip the chosen picture. With choisi = 1 and a pitch of 33, y = 68 gives rang 1, which
    // is bumped to picture 2.
    int rang = (y - HAUTEUR_ENTETE - 2) / hauteur_ligne();
    if (rang >= choisi) {
        ++rang;
    }
    return rang < nb_images() ? rang : -1;
}

void PaletteCases::mousePressEvent(QMouseEvent* event) {
    if (!ouverte()) {
        ouvrir();
        return;
    }
    const int y = static_cast<int>(event->position().y());
    const int index = index_a(y);
    if (index >= 0) {
        choisir(index);
    }
    // A press on the header folds the list. A press below the last row, or in the 2-pixel gap
    // under the header, leaves it open.
    if (index >= 0 || y < HAUTEUR_ENTETE) {
        Tempo();
    }
}

void PaletteCases::enterEvent(QEnterEvent*) {
    survole = true;
    pliage.stop();
    update();
}

void PaletteCases::leaveEvent(QEvent*) {
    survole = false;
    if (ouverte()) {
        pliage.start();
    }
    update();
}

void PaletteCases::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::black);
    if (choisi < images.size()) {
        const QPixmap& image = images[choisi];
        p.drawPixmap(5, 4, image);
        p.drawText(QRect(image.width() + 9, 4, width() - image.width() - 12, image.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, noms.value(choisi));
    }
    if (ouverte()) {
        p.fillRect(1, HAUTEUR_ENTETE, width() - 2, height() - HAUTEUR_ENTETE - 1, Qt::white);
        police.setBold(false);
        p.setFont(police);
        int y = HAUTEUR_ENTETE + 2;
        for (int i = 0; i < nb_images(); ++i) {
            if (i == choisi) {
                continue;
            }
            p.drawPixmap(4, y, images[i]);
            p.drawText(QRect(images[i].width() + 9, y, width() - images[i].width() - 12,
                             images[i].height()),
                       Qt::AlignVCenter | Qt::AlignLeft, noms.value(i));
            y += hauteur_ligne();
            // The separator sits 4 pixels above the next row and is skipped once y reaches the
            // bottom border.
            if (y < height() - 2) {
                p.setPen(QColor(200, 200, 200));
                p.drawLine(2, y - 4, width() - 3, y - 4);
                p.setPen(Qt::black);
            }
        }
    }
    p.setPen(survole ? QColor(0, 0, 236) : QColor(Qt::black));
    p.drawRect(0, 0, width() - 1, height() - 1);
}
