#pragma once
// The editor's palette of tile kinds: a header that shows the chosen
// picture and its name; a press opens the list of the other pictures below
// it, a press on one of them chooses it and folds the list. The list also
// folds one second after the mouse has left it, or when the window asks
// (Tempo).
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class PaletteCases : public QWidget {
    Q_OBJECT

public:
    static constexpr int HAUTEUR_ENTETE = 33;
    static constexpr int ECART = 7;

    explicit PaletteCases(QWidget* parent = nullptr);

    void addImg(const QPixmap& image, const QString& nom);
    void renommer(int index, const QString& nom);
    int nb_images() const { return static_cast<int>(images.size()); }

    int indice_choisi() const { return choisi; }
    void choisir(int index);
    bool ouverte() const { return hauteur_fermee > 0; }
    void ouvrir();
    // Folds the open list; nothing when it is closed.
    void Tempo();
    // The picture shown at list position y (widget coordinates), or -1.
    int index_a(int y) const;

signals:
    void choixChange(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int hauteur_ligne() const;

    QList<QPixmap> images;
    QStringList noms;
    int choisi = 0;
    int hauteur_fermee = 0;
    bool survole = false;
    QTimer pliage;
};
