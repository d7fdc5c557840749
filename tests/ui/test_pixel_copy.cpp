// Copying and laying squares without a painter must give exactly what a
// painter gives, clipping included.
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include "ui/pixel_copy.h"

namespace {

// Random premultiplied pixels, with fully transparent and fully opaque runs
// as a sprite has them.
QImage image_au_hasard(QSize taille, QImage::Format format, quint32 graine) {
    QRandomGenerator hasard(graine);
    QImage img(taille, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int sorte = hasard.bounded(3);
            const int a = sorte == 0 ? 0 : sorte == 1 ? 255 : hasard.bounded(1, 255);
            ligne[x] = qPremultiply(
                qRgba(hasard.bounded(256), hasard.bounded(256), hasard.bounded(256), a));
        }
    }
    return img.convertToFormat(format);
}

}  // namespace

class TestCopiePixels : public QObject {
    Q_OBJECT

private slots:
    void comme_un_peintre_data() {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QPoint>("coin");
        QTest::newRow("inside") << QRect(26, 0, 26, 26) << QPoint(40, 30);
        QTest::newRow("left edge, tunnel") << QRect(0, 0, 26, 26) << QPoint(-1, 30);
        QTest::newRow("right edge") << QRect(52, 0, 26, 26) << QPoint(90, 10);
        QTest::newRow("top and bottom") << QRect(0, 0, 26, 26) << QPoint(5, -3);
        QTest::newRow("bottom") << QRect(0, 0, 26, 26) << QPoint(5, 60);
        QTest::newRow("zone past the source") << QRect(70, 10, 26, 26) << QPoint(10, 10);
        QTest::newRow("wholly outside") << QRect(0, 0, 26, 26) << QPoint(200, 200);
    }

    void comme_un_peintre() {
        QFETCH(QRect, zone);
        QFETCH(QPoint, coin);
        const QImage planche =
            image_au_hasard(QSize(78, 26), QImage::Format_ARGB32_Premultiplied, 7);
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage fond = image_au_hasard(QSize(100, 70), format, 11);

            QImage attendu = fond;
            {
                QPainter p(&attendu);
                p.drawImage(coin, planche, zone);
            }
            QImage obtenu = fond;
            QVERIFY(pixels::superposer(planche, zone, obtenu, coin));
            QCOMPARE(obtenu, attendu);

            const QImage source = image_au_hasard(QSize(78, 26), format, 13);
            attendu = fond;
            {
                QPainter p(&attendu);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(coin, source, zone);
            }
            obtenu = fond;
            QVERIFY(pixels::copier(source, zone, obtenu, coin));
            QCOMPARE(obtenu, attendu);
        }
    }

    void egaux() {
        const QImage a = image_au_hasard(QSize(60, 40), QImage::Format_RGB32, 3);
        QImage b = a;
        const QRect zone(10, 10, 26, 26);
        QVERIFY(pixels::egaux(a, b, zone));
        b.setPixel(9, 20, a.pixel(9, 20) ^ 1);    // just left of the zone
        b.setPixel(36, 35, a.pixel(36, 35) ^ 1);  // just right
        b.setPixel(20, 36, a.pixel(20, 36) ^ 1);  // just below
        QVERIFY(b != a);
        QVERIFY(pixels::egaux(a, b, zone));
        b.setPixel(35, 35, a.pixel(35, 35) ^ 1);  // its last pixel
        QVERIFY(!pixels::egaux(a, b, zone));
    }

    // Every frame of a strip, read from its column, gives the same pixels
    // as read from the strip; anything but a whole frame is refused.
    void colonne_de_planche() {
        for (int marge : {0, 1}) {
            const QImage bande =
                image_au_hasard(QSize(marge + 9 * 26, 26), QImage::Format_ARGB32_Premultiplied, 5);
            const pixels::Colonne colonne(bande, 26, marge);
            QCOMPARE(colonne.image().size(), QSize(26, 9 * 26));
            const QImage fond = image_au_hasard(QSize(60, 40), QImage::Format_RGB32, 9);
            for (int i = 0; i < 9; ++i) {
                const QRect frame(marge + 26 * i, 0, 26, 26);
                QRect dans_colonne;
                QVERIFY(colonne.cadre(bande, frame, dans_colonne));
                QImage attendu = fond;
                QImage obtenu = fond;
                QVERIFY(pixels::superposer(bande, frame, attendu, QPoint(7, 5)));
                QVERIFY(pixels::superposer(colonne.image(), dans_colonne, obtenu, QPoint(7, 5)));
                QCOMPARE(obtenu, attendu);
            }
            QRect r;
            QVERIFY(!colonne.cadre(bande, QRect(marge + 1, 0, 26, 26), r));  // between frames
            QVERIFY(!colonne.cadre(bande, QRect(marge, 1, 26, 26), r));
            QVERIFY(!colonne.cadre(bande, QRect(marge, 0, 15, 11), r));
            QVERIFY(!colonne.cadre(bande, QRect(marge + 9 * 26, 0, 26, 26), r));  // past the end
            if (marge == 1) {
                QVERIFY(!colonne.cadre(bande, QRect(0, 0, 26, 26), r));  // in the margin
            }
            QImage changee = bande;
            changee.setPixel(0, 0, 0);
            QVERIFY(!colonne.cadre(changee, QRect(marge, 0, 26, 26), r));
        }
    }

    void autres_formats_refuses() {
        QImage cible(40, 40, QImage::Format_RGB32);
        cible.fill(Qt::blue);
        const QImage avant = cible;
        const QImage rgb888(26, 26, QImage::Format_RGB888);
        const QImage argb(26, 26, QImage::Format_ARGB32);
        QVERIFY(!pixels::copier(rgb888, QRect(0, 0, 26, 26), cible, QPoint()));
        QVERIFY(!pixels::copier(argb, QRect(0, 0, 26, 26), cible, QPoint()));  // formats differ
        QVERIFY(!pixels::superposer(argb, QRect(0, 0, 26, 26), cible, QPoint()));
        QCOMPARE(cible, avant);
    }
};

QTEST_MAIN(TestCopiePixels)
#include "test_pixel_copy.moc"
