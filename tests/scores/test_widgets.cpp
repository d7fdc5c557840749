// The picture button's hover frame and the picture chooser's list: opening,
// choosing, folding on its timer.
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "platform/paint_box.h"
#include "platform/timer.h"
#include "widgets/picture_button.h"
#include "widgets/picture_chooser.h"

namespace {

// Builds a 26×26 square in a fully saturated hue that steps 30 degrees per index, so n = 0 to 11
// gives twelve different colours before the hue wraps at 360.
QPixmap colored_square(int n) {
    QPixmap p(26, 26);
    p.fill(QColor::fromHsv(n * 30 % 360, 255, 255));
    return p;
}

// Grabs the button's frame overlay and reads one pixel from it, so the checks see what the overlay
// paints and not the button underneath.
QColor frame_pixel(PictureButton& b, int x, int y) {
    return b.frame_overlay()->grab().toImage().pixelColor(x, y);
}

}  // namespace

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    // Only a and b are handed to init_color_on_hover, for both areas. The point (250, 50) misses
    // every button in either area: in window coordinates it lies below "other" (y 10 to 35) and
    // above the panel (from y 60); in panel coordinates it lands at window (250, 110), clear of a
    // and b.
    void hovering_an_area_resets_the_frames() {
        QWidget window;
        window.resize(300, 120);
        QWidget panel(&window);
        panel.setGeometry(0, 60, 300, 60);
        PictureButton a(&panel), b(&panel), other(&window);
        a.setGeometry(10, 10, 80, 25);
        b.setGeometry(110, 10, 80, 25);
        other.setGeometry(210, 10, 80, 25);
        PictureButton::init_color_on_hover({&window, &panel}, {&a, &b});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // All three frames are set again at the start of each round, so the panel round cannot
        // pass on the reset left over from the window round.
        for (QWidget* area : {&window, &panel}) {
            a.show_hover_frame();
            b.show_hover_frame();
            other.show_hover_frame();
            QTest::mouseMove(area, QPoint(250, 50));
            // QTRY_COMPARE polls until the mouse move has been handled; after a has reset, b is
            // checked at once.
            QTRY_COMPARE(a.hovered, int16_t(0));
            QCOMPARE(b.hovered, int16_t(0));
            QCOMPARE(b.frame_color, QColor(Qt::black));
            QCOMPARE(other.hovered, int16_t(1));  // not one of the listed buttons
        }
    }

    // Keys that type something click the focused button, once per press;
    // focus keys, Escape, arrows, function keys and shortcuts do not.
    void button_keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("click_expected");
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << true;
        QTest::newRow("a capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << true;
        QTest::newRow("a digit") << int(Qt::Key_5) << 0 << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("an arrow") << int(Qt::Key_Left) << 0 << false;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << false;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << false;
    }
    // Each row sends a press, an auto-repeated press and a release. Exactly one click for typing
    // keys shows that the repeated press adds no second click.
    void button_keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, click_expected);
        QWidget window;
        PictureButton b(&window);
        // A second focusable button gives Tab somewhere to move focus.
        PictureButton next_button(&window);
        b.setGeometry(10, 10, 88, 25);
        next_button.setGeometry(110, 10, 88, 25);
        int clicks = 0;
        connect(&b, &QPushButton::clicked, &window, [&] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        b.setFocus();
        // The data columns hold plain ints, so the key and modifiers are cast back here.
        const auto k = Qt::Key(key);
        const auto m = Qt::KeyboardModifiers(modifiers);
        QTest::keyPress(&b, k, m);
        QKeyEvent repeated(QEvent::KeyPress, k, m, QStringLiteral("x"), true);  // held down
        QApplication::sendEvent(&b, &repeated);
        QTest::keyRelease(&b, k, m);
        QCOMPARE(clicks, click_expected ? 1 : 0);
    }

    // With hover_color set to (0, 128, 0), the frame is first black on the outermost ring (corners
    // (0,0) and (87,24) of 88×25), with a white ring just inside it. Hovering turns the left and
    // right edges at y 12 to the hover colour, and initColor brings back black.
    void button_hover_frame() {
        QWidget window;
        PictureButton b(&window);
        b.setGeometry(10, 10, 88, 25);
        b.hover_color = QColor(0, 128, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(b.frame_overlay()->size(), b.size());
        QCOMPARE(frame_pixel(b, 0, 0), QColor(Qt::black));
        QCOMPARE(frame_pixel(b, 87, 24), QColor(Qt::black));
        QCOMPARE(frame_pixel(b, 1, 1), QColor(Qt::white));
        QCOMPARE(frame_pixel(b, 86, 23), QColor(Qt::white));

        QTest::mouseMove(&b, QPoint(40, 12));
        QTRY_COMPARE(b.hovered, int16_t(1));
        QCOMPARE(b.frame_color, QColor(0, 128, 0));
        QCOMPARE(frame_pixel(b, 0, 12), QColor(0, 128, 0));
        QCOMPARE(frame_pixel(b, 87, 12), QColor(0, 128, 0));

        b.initColor();
        QCOMPARE(b.hovered, int16_t(0));
        QCOMPARE(frame_pixel(b, 0, 12), QColor(Qt::black));

        // The frame follows the button's size, and clicks go through it.
        b.resize(120, 30);
        QCOMPARE(b.frame_overlay()->size(), QSize(120, 30));
        QSignalSpy clicks(&b, &QPushButton::clicked);
        // A click in the middle must still emit clicked once, so the overlay must not take the
        // press.
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(clicks.count(), 1);
    }

    // Row r covers y = 2 + 33r to 2 + 33r + 32, and the listed pictures skip chosen_index. With
    // chosen 4, rows 0 to 3 show pictures 0 to 3 and row 4 shows picture 5.
    void choice_list_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");
        // Rows are 26 + 7 pixels from y = 2; the chosen picture is not listed.
        QTest::newRow("first row, chosen 4") << 4 << 2 << 0;
        // y = 134 is the first pixel of row 4, which holds picture 5 because picture 4 is left
        // out.
        QTest::newRow("fifth row, chosen 4") << 4 << 2 + 4 * 33 << 5;
        // y = 133 is the last pixel of row 3, so the 7-pixel gap still counts as part of the row
        // above.
        QTest::newRow("fourth row, chosen 4") << 4 << 2 + 3 * 33 + 32 << 3;
        QTest::newRow("first row, chosen 0") << 0 << 10 << 1;
        QTest::newRow("last row, chosen 0") << 0 << 2 + 10 * 33 << 11;
        // y = 365 falls in row 11, but only 11 rows (0 to 10) are listed, so nothing is chosen.
        QTest::newRow("below the list: no change") << 0 << 2 + 11 * 33 << 0;
    }
    void choice_list() {
        QFETCH(int, chosen);
        QFETCH(int, y);
        QFETCH(int, expected);
        // 149×34 is the closed size; the press at (20, 10) opens it.
        PictureChooser c;
        c.resize(149, 34);
        for (int i = 0; i < 12; ++i) {
            c.add_picture(colored_square(i), QStringLiteral("cell %1").arg(i));
        }
        c.chosen_index = static_cast<uint16_t>(chosen);
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(c.is_open());
        QSignalSpy choice_spy(&c, &PictureChooser::picture_chosen);
        c.selectItem(y);
        QCOMPARE(int(c.chosen_index), expected);
        // picture_chosen is emitted only when the index changes.
        QCOMPARE(choice_spy.count(), expected != chosen ? 1 : 0);
        // A choice folds the list; a press below the list leaves it open.
        QCOMPARE(c.is_open(), expected == chosen);
        // Open height 150, closed height 34.
        QCOMPARE(c.height(), expected == chosen ? 150 : 34);
    }

    void open_and_fold() {
        QWidget window;
        window.resize(300, 300);
        PictureChooser c(&window);
        c.setGeometry(20, 20, 149, 34);
        for (int i = 0; i < 12; ++i) {
            c.add_picture(colored_square(i), QStringLiteral("cell %1").arg(i));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // fold on a closed chooser must leave its height alone.
        c.fold();  // closed: nothing happens
        QCOMPARE(c.height(), 34);
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(c.height(), 150);
        QCOMPARE(int(c.closed_height), 34);
        // The box is inset one pixel on the left, right and bottom, under the 34-pixel closed
        // strip: width 149 − 2 = 147, height 150 − 34 − 1 = 115.
        QCOMPARE(c.ScrollBox()->geometry(), QRect(1, 34, 147, 115));
        QCOMPARE(c.list()->width(), 147);
        // A second press on the open widget changes nothing.
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(c.height(), 150);
        QCOMPARE(int(c.closed_height), 34);
        // The painted list grows to all pictures but the chosen one and
        // scrolls in its box.
        QTRY_COMPARE(c.list()->height(), 2 + 11 * 33);
        QVERIFY(c.ScrollBox()->verticalScrollBar()->maximum() > 0);

        // The fold timer runs only once the mouse has left.
        c.set_fold_delay(60);
        QCOMPARE(c.fold_timer()->interval(), 60);
        // While the mouse is over, the frame takes (0, 0, 236) and the fold timer stays off.
        c.mark_mouse_over();
        QCOMPARE(c.frame_color, QColor(0, 0, 236));
        QVERIFY(!c.fold_timer()->enabled());
        // Leaving (initColor) brings back black and starts the 60 ms fold timer.
        c.initColor();
        QCOMPARE(c.frame_color, QColor(Qt::black));
        QVERIFY(c.fold_timer()->enabled());
        // Back in before the delay: stays open.
        c.mark_mouse_over();
        QTest::qWait(150);
        QVERIFY(c.is_open());
        c.initColor();
        // After leaving again the list folds by itself within the 2 s wait, back to 34 pixels, and
        // the timer is off again.
        QTRY_VERIFY_WITH_TIMEOUT(!c.is_open(), 2000);
        QCOMPARE(c.height(), 34);
        QVERIFY(!c.fold_timer()->enabled());
    }
};

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
