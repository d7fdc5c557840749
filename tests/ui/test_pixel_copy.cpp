// Copying and laying squares without a painter must give exactly what a
// painter gives, clipping included.
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include "ui/pixel_copy.h"

namespace {

// Random premultiplied pixels, with fully transparent and fully opaque runs
// as a sprite has them.
QImage random_image(QSize size, QImage::Format format, quint32 seed) {
    // A fixed seed gives the same pixels on every run, so a failing row can be reproduced.
    QRandomGenerator generator(seed);
    // The pixels are built in premultiplied ARGB32 so that qPremultiply's values can be stored as
    // they are. The conversion at the end gives the format asked for; RGB32, for example, drops
    // the alpha.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int kind = generator.bounded(3);
            // kind 0 gives transparent, kind 1 opaque, and kind 2 a partial alpha from 1 to 254,
            // since bounded's upper bound is exclusive.
            const int a = kind == 0 ? 0 : kind == 1 ? 255 : generator.bounded(1, 255);
            // Premultiplying keeps each colour channel no greater than alpha, so a pixel with
            // alpha 0 becomes all zero, as a transparent run of a sprite should.
            row[x] = qPremultiply(
                qRgba(generator.bounded(256), generator.bounded(256), generator.bounded(256), a));
        }
    }
    return img.convertToFormat(format);
}

}  // namespace

// Checks pixels::blend and pixels::copy against QPainter, pixels::same_pixels against single
// changed pixels, and FrameColumn against the strip it was built from.
class TestPixelCopy : public QObject {
    Q_OBJECT

private slots:
    void matches_a_painter_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("inside") << QRect(26, 0, 26, 26) << QPoint(40, 30);
        // The sprite is 78 by 26, so each area picks one of its three 26-wide frames. Here x = -1
        // clips one column on the left, and y 30 + 26 = 56 still fits in the height of 70.
        QTest::newRow("left edge, tunnel") << QRect(0, 0, 26, 26) << QPoint(-1, 30);
        QTest::newRow("right edge") << QRect(52, 0, 26, 26) << QPoint(90, 10);
        QTest::newRow("top and bottom") << QRect(0, 0, 26, 26) << QPoint(5, -3);
        QTest::newRow("bottom") << QRect(0, 0, 26, 26) << QPoint(5, 60);
        // The area runs to x 96 and y 36, past the 78 by 26 sprite, so only its 8 by 16 overlap is
        // drawn.
        QTest::newRow("zone past the source") << QRect(70, 10, 26, 26) << QPoint(10, 10);
        // The square lies wholly off the 100 by 70 target. The call must still report true and
        // change nothing, as the painter does.
        QTest::newRow("wholly outside") << QRect(0, 0, 26, 26) << QPoint(200, 200);
    }

    void matches_a_painter() {
        QFETCH(QRect, area);
        QFETCH(QPoint, corner);
        const QImage sprite = random_image(QSize(78, 26), QImage::Format_ARGB32_Premultiplied, 7);
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage background = random_image(QSize(100, 70), format, 11);

            QImage expected = background;
            {
                QPainter p(&expected);
                // The default SourceOver composition, which blend must match bit for bit.
                p.drawImage(corner, sprite, area);
            }
            QImage actual = background;
            QVERIFY(pixels::blend(sprite, area, actual, corner));
            QCOMPARE(actual, expected);

            // copy wants a source in the target's format, as other_formats_refused shows, so a new
            // source is made for each format.
            const QImage source = random_image(QSize(78, 26), format, 13);
            expected = background;
            {
                QPainter p(&expected);
                // Source mode replaces the target's pixels, alpha included, instead of blending
                // them.
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(corner, source, area);
            }
            actual = background;
            QVERIFY(pixels::copy(source, area, actual, corner));
            QCOMPARE(actual, expected);
        }
    }

    void same_pixels() {
        const QImage a = random_image(QSize(60, 40), QImage::Format_RGB32, 3);
        QImage b = a;
        const QRect area(10, 10, 26, 26);
        QVERIFY(pixels::same_pixels(a, b, area));
        // XOR with 1 flips the lowest bit of each neighbour just outside columns and rows 10 to
        // 35.
        b.setPixel(9, 20, a.pixel(9, 20) ^ 1);    // just left of the area
        b.setPixel(36, 35, a.pixel(36, 35) ^ 1);  // just right
        b.setPixel(20, 36, a.pixel(20, 36) ^ 1);  // just below
        QVERIFY(b != a);
        QVERIFY(pixels::same_pixels(a, b, area));
        // A 26-wide area starting at 10 ends at 35, so this is its bottom-right pixel.
        b.setPixel(35, 35, a.pixel(35, 35) ^ 1);  // its last pixel
        QVERIFY(!pixels::same_pixels(a, b, area));
    }

    // Every frame of a strip, read from its column, gives the same pixels
    // as read from the strip; anything but a whole frame is refused.
    void strip_column() {
        // A margin of 1 shifts every frame one pixel right of the strip's left edge.
        for (int margin : {0, 1}) {
            const QImage strip =
                random_image(QSize(margin + 9 * 26, 26), QImage::Format_ARGB32_Premultiplied, 5);
            const pixels::FrameColumn column(strip, 26, margin);
            // The nine 26 by 26 frames laid side by side become a 26 by 234 column.
            QCOMPARE(column.image().size(), QSize(26, 9 * 26));
            const QImage background = random_image(QSize(60, 40), QImage::Format_RGB32, 9);
            for (int i = 0; i < 9; ++i) {
                const QRect frame(margin + 26 * i, 0, 26, 26);
                QRect in_column;
                QVERIFY(column.find_frame(strip, frame, in_column));
                QImage expected = background;
                QImage actual = background;
                QVERIFY(pixels::blend(strip, frame, expected, QPoint(7, 5)));
                QVERIFY(pixels::blend(column.image(), in_column, actual, QPoint(7, 5)));
                QCOMPARE(actual, expected);
            }
            QRect r;
            QVERIFY(!column.find_frame(strip, QRect(margin + 1, 0, 26, 26), r));  // between frames
            QVERIFY(!column.find_frame(strip, QRect(margin, 1, 26, 26), r));
            // Refused for a wrong size, just as for an offset of one column or one row above.
            QVERIFY(!column.find_frame(strip, QRect(margin, 0, 15, 11), r));
            QVERIFY(
                !column.find_frame(strip, QRect(margin + 9 * 26, 0, 26, 26), r));  // past the end
            if (margin == 1) {
                QVERIFY(!column.find_frame(strip, QRect(0, 0, 26, 26), r));  // in the margin
            }
            QImage changed = strip;
            changed.setPixel(0, 0, 0);
            // A changed strip is refused for both margins, even when the changed pixel at (0, 0)
            // lies in the margin, outside every frame.
            QVERIFY(!column.find_frame(changed, QRect(margin, 0, 26, 26), r));
        }
    }

    void other_formats_refused() {
        QImage target(40, 40, QImage::Format_RGB32);
        // The fill makes any write visible in the comparison at the end.
        target.fill(Qt::blue);
        const QImage before = target;
        const QImage rgb888(26, 26, QImage::Format_RGB888);
        const QImage argb(26, 26, QImage::Format_ARGB32);
        QVERIFY(!pixels::copy(rgb888, QRect(0, 0, 26, 26), target, QPoint()));
        QVERIFY(!pixels::copy(argb, QRect(0, 0, 26, 26), target, QPoint()));  // formats differ
        // blend also refuses non-premultiplied ARGB32.
        QVERIFY(!pixels::blend(argb, QRect(0, 0, 26, 26), target, QPoint()));
        // A refusal must leave the target untouched.
        QCOMPARE(target, before);
    }
};

QTEST_MAIN(TestPixelCopy)
#include "test_pixel_copy.moc"
