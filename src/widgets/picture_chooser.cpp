#include "widgets/picture_chooser.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/paint_box.h"
#include "platform/timer.h"

namespace {
const QColor BLEU_SURVOL(0, 0, 236);
}  // namespace

TChooseImg::TChooseImg(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    minuterie_ = new Timer(this, delai, false);
    connect(minuterie_, &Timer::timeout, this, &TChooseImg::Tempo);

    scroll_box_ = new QScrollArea(this);
    scroll_box_->setFrameShape(QFrame::NoFrame);
    scroll_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_box_->setWidgetResizable(false);
    scroll_box_->setGeometry(1, hauteur_entete + 1, 147, hauteur_ouverte - hauteur_entete - 2);
    scroll_box_->viewport()->setMouseTracking(true);
    scroll_box_->viewport()->installEventFilter(this);

    liste_ = new PaintBox;
    liste_->setMouseTracking(true);
    liste_->setPaintHandler([this](QPainter& p, const QRect&) { Paint1Paint(p); });
    liste_->installEventFilter(this);
    liste_->resize(scroll_box_->width(), 1);
    scroll_box_->setWidget(liste_);
}

void TChooseImg::addImg(const QPixmap& image, const QString& nom) {
    images.append(image);
    noms.append(nom);
    update();
    liste_->update();
}

void TChooseImg::SetNbreSecondes(uint16_t valeur) {
    delai = valeur;
    minuterie_->setInterval(valeur);
}

void TChooseImg::ouvrir() {
    if (ouvert_) {
        return;
    }
    scroll_box_->setGeometry(1, hauteur_entete + 1, width() - 2,
                             hauteur_ouverte - hauteur_entete - 2);
    liste_->resize(width() - 2, liste_->height());
    hauteur_fermee = static_cast<uint16_t>(height());
    ouvert_ = true;
    resize(width(), hauteur_ouverte);
    // The open list lies over the controls below it.
    raise();
    update();
}

void TChooseImg::overComp() {
    if (survole == 0) {
        survole = 1;
        couleur_cadre = BLEU_SURVOL;
        update();
        minuterie_->setEnabled(false);
    }
}

void TChooseImg::initColor() {
    couleur_cadre = Qt::black;
    survole = 0;
    update();
    minuterie_->setEnabled(true);
}

void TChooseImg::Tempo() {
    if (hauteur_fermee != 0 && ouvert_) {
        resize(width(), hauteur_fermee);
        ouvert_ = false;
    }
    minuterie_->setEnabled(false);
}

void TChooseImg::selectItem(int y) {
    overComp();
    if (images.isEmpty()) {
        return;
    }
    const int pas = images.first().height() + ecart_images;
    int rang = (y - 2) / pas;
    if (rang >= index_choisi) {
        rang += 1;
    }
    // Below the last picture: no choice.
    if (rang < 0 || rang >= images.size()) {
        return;
    }
    index_choisi = static_cast<uint16_t>(rang);
    couleur_cadre = Qt::black;
    update();
    liste_->update();
    Tempo();
    emit choixFait(rang);
}

void TChooseImg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(0, 0, width(), hauteur_entete, palette().color(QPalette::Window));
    p.setPen(couleur_cadre);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
    // A light inner line under the top and left edges gives the raised look.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, hauteur_entete - 1);
    if (index_choisi < images.size()) {
        const QPixmap& image = images[index_choisi];
        p.drawPixmap(5, 4, image);
        QFont police(QStringLiteral("Arial"), 8);
        police.setBold(true);
        p.setFont(police);
        p.setPen(Qt::black);
        p.drawText(QRect(image.width() + 9, image.height() / 2 - 1, width(), hauteur_entete),
                   Qt::AlignLeft | Qt::AlignTop, noms.value(index_choisi));
    }
}

void TChooseImg::Paint1Paint(QPainter& p) {
    // The list is repainted with the widget too, so painting does not count
    // as the mouse being over it: only mouse moves do.
    p.fillRect(liste_->rect(), palette().color(QPalette::Window));
    p.setFont(QFont(QStringLiteral("Arial"), 8));
    p.setPen(Qt::black);
    int y = 2;
    const int dernier = index_choisi == images.size() - 1 ? images.size() - 2 : images.size() - 1;
    for (int i = 0; i < images.size(); ++i) {
        if (i == index_choisi) {
            continue;
        }
        const QPixmap& image = images[i];
        p.drawPixmap(4, y, image);
        p.drawText(
            QRect(image.width() + 9, y + image.height() / 2 - 5, liste_->width(), image.height()),
            Qt::AlignLeft | Qt::AlignTop, noms.value(i));
        y += image.height() + ecart_images;
        if (i < dernier) {
            p.drawLine(0, y - 4, liste_->width(), y - 4);
        }
    }
    haut_liste = static_cast<uint16_t>(y);
    if (liste_->height() != y) {
        liste_->resize(liste_->width(), y);
    }
}

void TChooseImg::mousePressEvent(QMouseEvent* event) {
    ouvrir();
    QFrame::mousePressEvent(event);
}

void TChooseImg::mouseMoveEvent(QMouseEvent* event) {
    overComp();
    QFrame::mouseMoveEvent(event);
}

void TChooseImg::leaveEvent(QEvent* event) {
    initColor();
    QFrame::leaveEvent(event);
}

bool TChooseImg::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        overComp();
    } else if (event->type() == QEvent::MouseButtonPress && objet == liste_) {
        selectItem(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        return true;
    }
    return QFrame::eventFilter(objet, event);
}
