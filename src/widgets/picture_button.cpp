#include "widgets/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/paint_box.h"

TBitBtn_img::TBitBtn_img(QWidget* parent) : QPushButton(parent) {
    setMouseTracking(true);
    auto* overlay = new PaintBox(this);
    // The frame only: the button's face shows through and clicks reach it.
    overlay->setAttribute(Qt::WA_OpaquePaintEvent, false);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    overlay->setPaintHandler([this](QPainter& p, const QRect&) { Paint1Paint(p); });
    overlay->setGeometry(rect());
    overlay_ = overlay;
}

void TBitBtn_img::MouseMovePaint() {
    if (survole == 0) {
        survole = 1;
        couleur_cadre = couleur_survol;
        overlay_->update();
    }
}

void TBitBtn_img::initColor() {
    survole = 0;
    couleur_cadre = Qt::black;
    overlay_->update();
}

namespace {

// Resets the buttons' frames on each mouse move over the widgets it watches.
class RemiseAuSurvol : public QObject {
public:
    RemiseAuSurvol(QObject* parent, std::initializer_list<TBitBtn_img*> boutons)
        : QObject(parent), boutons_(boutons.begin(), boutons.end()) {}

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            for (const QPointer<TBitBtn_img>& bouton : boutons_) {
                if (bouton) {
                    bouton->initColor();
                }
            }
        }
        return QObject::eventFilter(objet, event);
    }

private:
    QList<QPointer<TBitBtn_img>> boutons_;
};

}  // namespace

void TBitBtn_img::initColor_au_survol(std::initializer_list<QWidget*> zones,
                                      std::initializer_list<TBitBtn_img*> boutons) {
    if (zones.size() == 0) {
        return;
    }
    auto* filtre = new RemiseAuSurvol(*zones.begin(), boutons);
    for (QWidget* zone : zones) {
        zone->setMouseTracking(true);
        zone->installEventFilter(filtre);
    }
}

void TBitBtn_img::mouseMoveEvent(QMouseEvent* event) {
    MouseMovePaint();
    QPushButton::mouseMoveEvent(event);
}

void TBitBtn_img::enterEvent(QEnterEvent* event) {
    MouseMovePaint();
    QPushButton::enterEvent(event);
}

void TBitBtn_img::leaveEvent(QEvent* event) {
    initColor();
    QPushButton::leaveEvent(event);
}

namespace {

// Keys that type something act as a click; arrows, function keys and
// shortcuts with Ctrl, Alt or Meta do not, nor Tab (focus) and Escape
// (closes the window).
bool runs_action(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab ||
        event.key() == Qt::Key_Escape || event.text().isEmpty()) {
        return false;
    }
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

void TBitBtn_img::keyPressEvent(QKeyEvent* event) {
    if (!runs_action(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && isEnabled()) {
        click();
    }
}

void TBitBtn_img::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    overlay_->setGeometry(rect());
}

void TBitBtn_img::Paint1Paint(QPainter& p) {
    if (overlay_->size() != size()) {
        overlay_->setGeometry(rect());
    }
    const int w = width();
    const int h = height();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur_cadre, 1));
    const QPoint exterieur[] = {{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}};
    p.drawPolyline(exterieur, 5);
    p.setPen(QPen(couleur_interieure, 1));
    const QPoint interieur[] = {{1, 1}, {1, h - 2}, {w - 2, h - 2}, {w - 2, 1}, {1, 1}};
    p.drawPolyline(interieur, 5);
    if (hasFocus()) {
        // The keyboard's focus, so a player tabbing through sees where it is.
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void TBitBtn_img::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    overlay_->update();
}

void TBitBtn_img::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    overlay_->update();
}
