#pragma once
// TextPanel: a short message in a rounded frame laid over the play area
// ("Level 3", "Pause"): yellow text and border on black. The panel is drawn
// once into a picture and that picture is shown on every repaint, so figures
// moving beneath the panel, which make it repaint many times a second, cost
// one picture copy instead of laying out the text and the rounded border
// again.
#include <QLabel>
#include <QPixmap>

class TextPanel : public QLabel {
    Q_OBJECT

public:
    explicit TextPanel(QWidget* parent = nullptr);

    // The panel as it is shown (transparent outside the rounded frame).
    const QPixmap& image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap image_;
    QString image_text_;
    QFont image_font_;
    Qt::Alignment image_alignment_;
};
