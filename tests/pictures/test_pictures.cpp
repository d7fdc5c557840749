// The pictures built into the game: every resource is present at its exact
// size, opaque where the game copies it over the maze, and drawn the way the
// renderer reads it (frame order, facings, colours).
#include <QColor>
#include <QImage>
#include <QTest>
#include <cmath>

namespace {

constexpr int kFrame = 26;

QImage picture(const QString& name) {
    return QImage(":/images/" + name + ".png").convertToFormat(QImage::Format_ARGB32);
}

QImage frameOf(const QImage& sheet, int x) {
    return sheet.copy(x, 0, kFrame, kFrame);
}

bool isBlack(QColor c) {
    return c.alpha() == 0 || (c.red() < 8 && c.green() < 8 && c.blue() < 8);
}

bool isYellow(QColor c) {
    return c.alpha() > 200 && c.red() > 200 && c.green() > 170 && c.blue() < 120;
}

// Pixels with alpha above `minAlpha`, and not black.
int visiblePixels(const QImage& img, int minAlpha = 40) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > minAlpha && !isBlack(c)) {
                ++n;
            }
        }
    }
    return n;
}

QColor meanColour(const QImage& img) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 128) {
                r += c.red();
                g += c.green();
                b += c.blue();
                n += 1;
            }
        }
    }
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// Centroid of the ghosts' dark-blue pupils in one frame.
QPointF pupilCentre(const QImage& frame) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (c.alpha() > 200 && c.blue() > 140 && c.red() < 90 && c.green() < 110) {
                sx += x;
                sy += y;
                n += 1;
            }
        }
    }
    return n == 0 ? QPointF(-1, -1) : QPointF(sx / n, sy / n);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void resourceSizes_data();
    void resourceSizes();
    void tilesInCodeOrder_data();
    void tilesInCodeOrder();
    void wallsTileSeamlessly();
    void corridorTiles();
    void gloutoFacingsAndMouth_data();
    void gloutoFacingsAndMouth();
    void deathFoldsAway();
    void ghostSheetsLayout();
    void ghostEyesFollowFacing();
    void explosionGrowsThenFades();
    void lcdDigits();
    void itemStripsShimmer();
};

void TestPictures::resourceSizes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("opaque");

    const char* tiles[] = {"pellet",      "power_pellet",   "empty_cell", "ghost_house_cell",
                           "wall_yellow", "wall_blue",      "wall_grey",  "wall_mauve",
                           "wall_red",    "wall_turquoise", "wall_green", "wall_orange"};
    for (const char* name : tiles) {
        QTest::newRow(name) << 26 << 26 << true;
    }
    QTest::newRow("life") << 21 << 20 << false;
    for (int d = 0; d < 10; ++d) {
        QTest::addRow("lcd_%d", d) << 10 << 21 << true;
    }
    QTest::newRow("lcd_blank") << 10 << 21 << true;
    const char* items[] = {"item_cup",  "item_heart", "item_star",     "item_hammer",
                           "item_bomb", "item_mask",  "item_invisible"};
    for (const char* name : items) {
        QTest::newRow(name) << 78 << 26 << true;
    }
    QTest::newRow("bomb") << 26 << 26 << true;
    QTest::newRow("game_over") << 61 << 66 << true;
    QTest::newRow("glouto") << 312 << 26 << false;
    QTest::newRow("glouto_masked") << 312 << 26 << false;
    QTest::newRow("glouto_invisible") << 312 << 26 << false;
    QTest::newRow("glouto_dying") << 312 << 26 << false;
    for (int g = 0; g < 5; ++g) {
        QTest::addRow("ghost%d", g) << 235 << 26 << false;
    }
    for (const char* name : {"ghost_edible", "ghost_edible_blinking", "ghost_eyes"}) {
        QTest::newRow(name) << 209 << 26 << false;
    }
    QTest::newRow("ghost_explosion") << 234 << 26 << false;
    QTest::newRow("power_pellet_frames") << 52 << 26 << true;
    QTest::newRow("points") << 15 << 11 << false;
    QTest::newRow("intro") << 640 << 440 << true;
    QTest::newRow("game_won") << 240 << 88 << true;
    QTest::newRow("all_ghosts") << 320 << 60 << true;
    QTest::newRow("logo") << 170 << 48 << true;
    QTest::newRow("chooser_row") << 26 << 26 << true;
    QTest::newRow("chooser_row_hovered") << 26 << 26 << true;
    QTest::newRow("warning") << 36 << 36 << false;
    QTest::newRow("question") << 36 << 36 << false;
}

// Every picture loads at its exact size; pictures the game copies unchanged
// onto the maze or the status bar have no transparent pixel, and none is blank.
void TestPictures::resourceSizes() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, opaque);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QImage img = picture(name);
    QVERIFY2(!img.isNull(), qPrintable(name + " is missing"));
    QCOMPARE(img.size(), QSize(width, height));
    if (opaque) {
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                QVERIFY2(img.pixelColor(x, y).alpha() == 255,
                         qPrintable(QString("transparent pixel at %1,%2").arg(x).arg(y)));
            }
        }
    }
    if (name != "empty_cell") {
        QVERIFY(visiblePixels(img) > 0);
    }
}

void TestPictures::tilesInCodeOrder_data() {
    QTest::addColumn<double>("hue");  // expected hue in degrees, -1 for grey
    QTest::newRow("wall_yellow") << 48.0;
    QTest::newRow("wall_blue") << 225.0;
    QTest::newRow("wall_grey") << -1.0;
    QTest::newRow("wall_mauve") << 280.0;
    QTest::newRow("wall_red") << 0.0;
    QTest::newRow("wall_turquoise") << 178.0;
    QTest::newRow("wall_green") << 128.0;
    QTest::newRow("wall_orange") << 28.0;
}

// Each wall tile shows the colour its name promises, so the editor's
// palette and the mazes use the right colours.
void TestPictures::tilesInCodeOrder() {
    QFETCH(double, hue);
    const QColor mean = meanColour(picture(QString::fromLatin1(QTest::currentDataTag())));
    if (hue < 0) {
        QVERIFY2(mean.hsvSaturationF() < 0.2, "grey wall is coloured");
        return;
    }
    QVERIFY(mean.hsvSaturationF() > 0.4);
    double diff = std::fabs(mean.hsvHueF() * 360 - hue);
    diff = std::min(diff, 360 - diff);
    QVERIFY2(diff < 25, qPrintable(QString("hue %1").arg(mean.hsvHueF() * 360)));
}

// Walls are drawn cell by cell with the same tile: opposite edges must match
// and the colour must reach the edges, so wall cells join.
void TestPictures::wallsTileSeamlessly() {
    const char* walls[] = {"wall_yellow", "wall_blue",      "wall_grey",  "wall_mauve",
                           "wall_red",    "wall_turquoise", "wall_green", "wall_orange"};
    for (const char* name : walls) {
        const QImage img = picture(name);
        for (int i = 0; i < kFrame; ++i) {
            const QColor pairs[2][2] = {{img.pixelColor(0, i), img.pixelColor(kFrame - 1, i)},
                                        {img.pixelColor(i, 0), img.pixelColor(i, kFrame - 1)}};
            for (int k = 0; k < 2; ++k) {
                const QColor a = pairs[k][0];
                const QColor b = pairs[k][1];
                QVERIFY2(!isBlack(a) && !isBlack(b), name);
                const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                              std::abs(a.blue() - b.blue());
                QVERIFY2(d < 40, qPrintable(QString("%1 edge %2 differs").arg(name).arg(i)));
            }
        }
    }
}

void TestPictures::corridorTiles() {
    const QImage empty = picture("empty_cell");
    QCOMPARE(visiblePixels(empty, 0), 0);

    const QImage pellet = picture("pellet");
    const QImage power = picture("power_pellet");
    QVERIFY(!isBlack(pellet.pixelColor(13, 13)));
    QVERIFY(!isBlack(power.pixelColor(13, 13)));
    QVERIFY(isBlack(pellet.pixelColor(0, 0)) && isBlack(pellet.pixelColor(25, 25)));
    QVERIFY(isBlack(power.pixelColor(0, 0)) && isBlack(power.pixelColor(25, 25)));
    QVERIFY(visiblePixels(power, 128) > 3 * visiblePixels(pellet, 128));

    // The power pellet's blink: frame 1, shown for the long phase, is the
    // tile itself; frame 0, the short flash, is dimmer.
    const QImage blink = picture("power_pellet_frames");
    QCOMPARE(frameOf(blink, kFrame), power.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(meanColour(frameOf(blink, 0)).value() < meanColour(power).value());

    // The ghost house is dark but not plain black.
    const QImage house = picture("ghost_house_cell");
    QVERIFY(meanColour(house).value() < 80);
    QVERIFY(visiblePixels(house, 0) > 0);
}

void TestPictures::gloutoFacingsAndMouth_data() {
    QTest::addColumn<QString>("sheet");
    QTest::newRow("plain") << "glouto";
    QTest::newRow("masked") << "glouto_masked";
    QTest::newRow("invisible") << "glouto_invisible";
}

// Frame 3 * r + m faces r (down, up, left, right) with mouth m (0 closed to
// 2 wide open): the wide mouth is an empty wedge on the facing side.
void TestPictures::gloutoFacingsAndMouth() {
    QFETCH(QString, sheet);
    const QImage img = picture(sheet);
    const QPoint mouthSide[4] = {{13, 22}, {13, 4}, {4, 13}, {22, 13}};
    const QPoint backSide[4] = {{13, 4}, {13, 22}, {22, 13}, {4, 13}};
    for (int facing = 0; facing < 4; ++facing) {
        const QImage closed = frameOf(img, kFrame * (3 * facing));
        const QImage wide = frameOf(img, kFrame * (3 * facing + 2));
        QVERIFY2(closed.pixelColor(mouthSide[facing]).alpha() > 80,
                 qPrintable(QString("facing %1 closed mouth is open").arg(facing)));
        QVERIFY2(wide.pixelColor(mouthSide[facing]).alpha() == 0,
                 qPrintable(QString("facing %1 wide mouth is shut").arg(facing)));
        QVERIFY(wide.pixelColor(backSide[facing]).alpha() > 80);
        QVERIFY(visiblePixels(closed) > visiblePixels(frameOf(img, kFrame * (3 * facing + 1))));
        QVERIFY(visiblePixels(frameOf(img, kFrame * (3 * facing + 1))) > visiblePixels(wide));
        if (sheet == "glouto") {
            QVERIFY2(isYellow(closed.pixelColor(13, 13)), "the glouto is not yellow");
        }
    }
    // The corners of every frame stay clear.
    for (int f = 0; f < 12; ++f) {
        QCOMPARE(img.pixelColor(kFrame * f, 0).alpha(), 0);
    }
}

void TestPictures::deathFoldsAway() {
    const QImage img = picture("glouto_dying");
    QVERIFY(isYellow(frameOf(img, 0).pixelColor(13, 18)));
    int previous = visiblePixels(frameOf(img, 0));
    for (int f = 1; f <= 8; ++f) {
        const int now = visiblePixels(frameOf(img, kFrame * f));
        QVERIFY2(now < previous, qPrintable(QString("frame %1 does not shrink").arg(f)));
        previous = now;
    }
    // The last frame is nearly empty, so holding it after the sheet's end
    // shows nothing of the body.
    QVERIFY(visiblePixels(frameOf(img, kFrame * 11), 128) < 30);
}

// Ghost sheets: a transparent one-pixel margin, five clearly different body
// colours, frame 8 only on the coloured sheets; edible blue, blink white,
// eyes-only without a body.
void TestPictures::ghostSheetsLayout() {
    QList<QColor> bodies;
    for (int g = 0; g < 5; ++g) {
        const QImage img = picture(QString("ghost%1").arg(g));
        for (int y = 0; y < img.height(); ++y) {
            QVERIFY(isBlack(img.pixelColor(0, y)));
        }
        for (int f = 0; f < 9; ++f) {
            QVERIFY2(visiblePixels(frameOf(img, 1 + kFrame * f)) > 200,
                     qPrintable(QString("ghost %1 frame %2 empty").arg(g).arg(f)));
        }
        bodies << meanColour(frameOf(img, 1));
    }
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            const int d = std::abs(bodies[a].red() - bodies[b].red()) +
                          std::abs(bodies[a].green() - bodies[b].green()) +
                          std::abs(bodies[a].blue() - bodies[b].blue());
            QVERIFY2(d > 90, qPrintable(QString("ghosts %1 and %2 look alike").arg(a).arg(b)));
        }
    }
    for (const char* name : {"ghost_edible", "ghost_edible_blinking", "ghost_eyes"}) {
        const QImage img = picture(QString::fromLatin1(name));
        for (int y = 0; y < img.height(); ++y) {
            QVERIFY(isBlack(img.pixelColor(0, y)));
        }
    }
    const QColor edible = meanColour(frameOf(picture("ghost_edible"), 1));
    QVERIFY(edible.blue() > 150 && edible.blue() > edible.red() + 60);
    const QColor blink = meanColour(frameOf(picture("ghost_edible_blinking"), 1));
    QVERIFY(blink.red() > 180 && blink.green() > 180 && blink.blue() > 180);
    const QImage eyes = frameOf(picture("ghost_eyes"), 1);
    QVERIFY(visiblePixels(eyes) > 20);
    QVERIFY(visiblePixels(eyes) < visiblePixels(frameOf(picture("ghost0"), 1)) / 3);
    // The two body frames differ (the skirt moves).
    const QImage red = picture("ghost0");
    QVERIFY(frameOf(red, 1) != frameOf(red, 1 + kFrame));
}

// Frame 2 * r + i faces r (down, up, left, right): the pupils look that way.
void TestPictures::ghostEyesFollowFacing() {
    for (const QString& name : {QString("ghost2"), QString("ghost_eyes")}) {
        const QImage img = picture(name);
        QPointF pupils[4];
        for (int facing = 0; facing < 4; ++facing) {
            pupils[facing] = pupilCentre(frameOf(img, 1 + kFrame * 2 * facing));
            QVERIFY(pupils[facing].x() >= 0);
        }
        QVERIFY2(pupils[0].y() > pupils[1].y() + 1, qPrintable(name + ": down/up"));
        QVERIFY2(pupils[3].x() > pupils[2].x() + 1, qPrintable(name + ": right/left"));
    }
}

void TestPictures::explosionGrowsThenFades() {
    const QImage img = picture("ghost_explosion");
    auto strongest = [](const QImage& frame) {
        int best = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                best = std::max(best, frame.pixelColor(x, y).alpha());
            }
        }
        return best;
    };
    const int first = visiblePixels(frameOf(img, 0));
    const int middle = visiblePixels(frameOf(img, kFrame * 4));
    QVERIFY(first > 0);
    QVERIFY(middle > 2 * first);
    QVERIFY(strongest(frameOf(img, kFrame * 8)) < strongest(frameOf(img, kFrame * 4)));
}

// Lit segments are bright, the blank digit only shows the dim unlit ones,
// and the ten digits are all different.
void TestPictures::lcdDigits() {
    auto lit = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixelColor(x, y).red() > 200) {
                    ++n;
                }
            }
        }
        return n;
    };
    const QImage blank = picture("lcd_blank");
    QCOMPARE(lit(blank), 0);
    QVERIFY(visiblePixels(blank, 0) > 20);
    QVERIFY(lit(picture("lcd_8")) > 2 * lit(picture("lcd_1")));
    for (int a = 0; a < 10; ++a) {
        QVERIFY(lit(picture(QString("lcd_%1").arg(a))) > 0);
        for (int b = a + 1; b < 10; ++b) {
            QVERIFY(picture(QString("lcd_%1").arg(a)) != picture(QString("lcd_%1").arg(b)));
        }
    }
}

// Three frames per item: the item in each, frames 1 and 2 glinting.
void TestPictures::itemStripsShimmer() {
    const char* items[] = {"item_cup",  "item_heart", "item_star",     "item_hammer",
                           "item_bomb", "item_mask",  "item_invisible"};
    for (const char* name : items) {
        const QImage img = picture(name);
        const QImage f0 = frameOf(img, 0);
        for (int f = 0; f < 3; ++f) {
            QVERIFY2(visiblePixels(frameOf(img, kFrame * f)) > 80, name);
        }
        QVERIFY2(frameOf(img, kFrame) != f0, name);
        QVERIFY2(frameOf(img, 2 * kFrame) != f0, name);
    }
    // The heart of a life is red on a transparent ground.
    const QImage heart = picture("life");
    QCOMPARE(heart.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(heart.pixelColor(20, 19).alpha(), 0);
    const QColor centre = heart.pixelColor(10, 11);
    QVERIFY(centre.red() > 180 && centre.green() < 100);
}

QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
