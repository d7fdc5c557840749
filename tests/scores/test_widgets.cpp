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

QPixmap carre(int n) {
    QPixmap p(26, 26);
    p.fill(QColor::fromHsv(n * 30 % 360, 255, 255));
    return p;
}

QColor pixel_du_cadre(TBitBtn_img& b, int x, int y) {
    return b.cadre()->grab().toImage().pixelColor(x, y);
}

}  // namespace

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void survol_d_une_zone_remet_les_cadres() {
        QWidget fenetre;
        fenetre.resize(300, 120);
        QWidget panneau(&fenetre);
        panneau.setGeometry(0, 60, 300, 60);
        TBitBtn_img a(&panneau), b(&panneau), autre(&fenetre);
        a.setGeometry(10, 10, 80, 25);
        b.setGeometry(110, 10, 80, 25);
        autre.setGeometry(210, 10, 80, 25);
        TBitBtn_img::initColor_au_survol({&fenetre, &panneau}, {&a, &b});
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        for (QWidget* zone : {&fenetre, &panneau}) {
            a.MouseMovePaint();
            b.MouseMovePaint();
            autre.MouseMovePaint();
            QTest::mouseMove(zone, QPoint(250, 50));
            QTRY_COMPARE(a.survole, int16_t(0));
            QCOMPARE(b.survole, int16_t(0));
            QCOMPARE(b.couleur_cadre, QColor(Qt::black));
            QCOMPARE(autre.survole, int16_t(1));  // not one of the listed buttons
        }
    }

    // Keys that type something click the focused button, once per press;
    // focus keys, Escape, arrows, function keys and shortcuts do not.
    void touches_du_bouton_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<bool>("clic");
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
    void touches_du_bouton() {
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(bool, clic);
        QWidget fenetre;
        TBitBtn_img b(&fenetre);
        TBitBtn_img suivant(&fenetre);
        b.setGeometry(10, 10, 88, 25);
        suivant.setGeometry(110, 10, 88, 25);
        int clics = 0;
        connect(&b, &QPushButton::clicked, &fenetre, [&] { ++clics; });
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        b.setFocus();
        const auto k = Qt::Key(touche);
        const auto m = Qt::KeyboardModifiers(modificateurs);
        QTest::keyPress(&b, k, m);
        QKeyEvent repete(QEvent::KeyPress, k, m, QStringLiteral("x"), true);  // held down
        QApplication::sendEvent(&b, &repete);
        QTest::keyRelease(&b, k, m);
        QCOMPARE(clics, clic ? 1 : 0);
    }

    void bouton_cadre_de_survol() {
        QWidget fenetre;
        TBitBtn_img b(&fenetre);
        b.setGeometry(10, 10, 88, 25);
        b.couleur_survol = QColor(0, 128, 0);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCOMPARE(b.cadre()->size(), b.size());
        QCOMPARE(pixel_du_cadre(b, 0, 0), QColor(Qt::black));
        QCOMPARE(pixel_du_cadre(b, 87, 24), QColor(Qt::black));
        QCOMPARE(pixel_du_cadre(b, 1, 1), QColor(Qt::white));
        QCOMPARE(pixel_du_cadre(b, 86, 23), QColor(Qt::white));

        QTest::mouseMove(&b, QPoint(40, 12));
        QTRY_COMPARE(b.survole, int16_t(1));
        QCOMPARE(b.couleur_cadre, QColor(0, 128, 0));
        QCOMPARE(pixel_du_cadre(b, 0, 12), QColor(0, 128, 0));
        QCOMPARE(pixel_du_cadre(b, 87, 12), QColor(0, 128, 0));

        b.initColor();
        QCOMPARE(b.survole, int16_t(0));
        QCOMPARE(pixel_du_cadre(b, 0, 12), QColor(Qt::black));

        // The frame follows the button's size, and clicks go through it.
        b.resize(120, 30);
        QCOMPARE(b.cadre()->size(), QSize(120, 30));
        QSignalSpy clics(&b, &QPushButton::clicked);
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(clics.count(), 1);
    }

    void liste_choix_data() {
        QTest::addColumn<int>("choisi");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("attendu");
        // Rows are 26 + 7 pixels from y = 2; the chosen picture is not listed.
        QTest::newRow("first row, chosen 4") << 4 << 2 << 0;
        QTest::newRow("fifth row, chosen 4") << 4 << 2 + 4 * 33 << 5;
        QTest::newRow("fourth row, chosen 4") << 4 << 2 + 3 * 33 + 32 << 3;
        QTest::newRow("first row, chosen 0") << 0 << 10 << 1;
        QTest::newRow("last row, chosen 0") << 0 << 2 + 10 * 33 << 11;
        QTest::newRow("below the list: no change") << 0 << 2 + 11 * 33 << 0;
    }
    void liste_choix() {
        QFETCH(int, choisi);
        QFETCH(int, y);
        QFETCH(int, attendu);
        TChooseImg c;
        c.resize(149, 34);
        for (int i = 0; i < 12; ++i) {
            c.addImg(carre(i), QStringLiteral("case %1").arg(i));
        }
        c.index_choisi = static_cast<uint16_t>(choisi);
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(c.ouvert());
        QSignalSpy choix(&c, &TChooseImg::choixFait);
        c.selectItem(y);
        QCOMPARE(int(c.index_choisi), attendu);
        QCOMPARE(choix.count(), attendu != choisi ? 1 : 0);
        // A choice folds the list; a press below the list leaves it open.
        QCOMPARE(c.ouvert(), attendu == choisi);
        QCOMPARE(c.height(), attendu == choisi ? 150 : 34);
    }

    void ouvrir_et_replier() {
        QWidget fenetre;
        fenetre.resize(300, 300);
        TChooseImg c(&fenetre);
        c.setGeometry(20, 20, 149, 34);
        for (int i = 0; i < 12; ++i) {
            c.addImg(carre(i), QStringLiteral("case %1").arg(i));
        }
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

        c.Tempo();  // closed: nothing happens
        QCOMPARE(c.height(), 34);
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(c.height(), 150);
        QCOMPARE(int(c.hauteur_fermee), 34);
        QCOMPARE(c.ScrollBox()->geometry(), QRect(1, 34, 147, 115));
        QCOMPARE(c.liste()->width(), 147);
        // A second press on the open widget changes nothing.
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(c.height(), 150);
        QCOMPARE(int(c.hauteur_fermee), 34);
        // The painted list grows to all pictures but the chosen one and
        // scrolls in its box.
        QTRY_COMPARE(c.liste()->height(), 2 + 11 * 33);
        QVERIFY(c.ScrollBox()->verticalScrollBar()->maximum() > 0);

        // The fold timer runs only once the mouse has left.
        c.SetNbreSecondes(60);
        QCOMPARE(c.minuterie()->interval(), 60);
        c.overComp();
        QCOMPARE(c.couleur_cadre, QColor(0, 0, 236));
        QVERIFY(!c.minuterie()->enabled());
        c.initColor();
        QCOMPARE(c.couleur_cadre, QColor(Qt::black));
        QVERIFY(c.minuterie()->enabled());
        // Back in before the delay: stays open.
        c.overComp();
        QTest::qWait(150);
        QVERIFY(c.ouvert());
        c.initColor();
        QTRY_VERIFY_WITH_TIMEOUT(!c.ouvert(), 2000);
        QCOMPARE(c.height(), 34);
        QVERIFY(!c.minuterie()->enabled());
    }
};

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
