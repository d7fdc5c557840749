// What reaches the play area on the screen: the rectangles sent are painted
// from the frame, a rectangle the screen already shows is not painted again
// (nor the panel lying over it), and while the tick timer runs its ticks send
// the gathered rectangles.
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "app_folder.h"
#include "ui/main_window.h"
#include "window_game.h"
#include "platform/toolkit.h"
#include "ui_main_window.h"
#include "widgets/text_panel.h"

namespace {

// Counts the paint events a widget receives and gathers what they painted.
class CompteurPeintures : public QObject {
public:
    explicit CompteurPeintures(QWidget* w) { w->installEventFilter(this); }
    int nombre = 0;
    QRegion peint;
    void remettre() {
        nombre = 0;
        peint = QRegion();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++nombre;
            peint += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

// The play area as the screen shows it (the window's backing store).
QImage ecran(TForm1& f) {
    QWidget* pb = f.form()->PaintBox_Game;
    const QPoint o = pb->mapTo(&f, QPoint(0, 0));
    return f.screen()
        ->grabWindow(f.winId(), o.x(), o.y(), pb->width(), pb->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows the frame everywhere but under `cache`.
bool ecran_montre_image(TForm1& f, const QRect& cache = QRect()) {
    const QImage vu = ecran(f);
    if (vu.size() != f.img_mem.size()) {
        return false;
    }
    for (int y = 0; y < vu.height(); ++y) {
        for (int x = 0; x < vu.width(); ++x) {
            if (!cache.contains(x, y) && vu.pixel(x, y) != f.img_mem.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Lets the posted paints happen.
void peindre() {
    QTest::qWait(40);
}

}  // namespace

class TestEcran : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
    }

    void l_ecran_montre_l_image_apres_une_partie_jouee() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.new_gameClick();
        passer_le_bandeau(f);
        f.model_for_tests().setup_state().glouto.requested = RIGHT;
        QTest::qWait(400);
        f.model_for_tests().setup_state().glouto.requested = LEFT;
        QTest::qWait(400);
        QVERIFY(!f.form()->Panel_Level->isVisible());
        f.arreter_boucle();
        peindre();
        QVERIFY(f.a_envoyer.isEmpty());
        QVERIFY(ecran_montre_image(f));
    }

    void une_zone_deja_montree_n_est_pas_repeinte() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* ui = f.form();
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 260;
        g.y = 208;
        g.direction = RIGHT;
        f.model_for_tests().setup_state().ghost_count = 0;
        // A panel over half the glouto, as the level banner lies over the
        // ghosts.
        const QRect sous_panneau(QPoint(273, 150), ui->Panel_Level->size());
        ui->Panel_Level->move(
            ui->PaintBox_Game->mapTo(ui->Panel_Level->parentWidget(), sous_panneau.topLeft()));
        ui->Panel_Level->show();
        ui->Panel_Level->raise();
        ui->Panel_Intro->hide();
        ui->PaintBox_Game->show();
        f.dessiner_image();
        f.vider_ecran();
        peindre();

        CompteurPeintures zone(ui->PaintBox_Game), panneau(ui->Panel_Level);
        // The same frame again: nothing changed, nothing is sent or painted.
        f.dessiner_image();
        QVERIFY(f.zones_envoyees.isEmpty());
        f.vider_ecran();
        peindre();
        QCOMPARE(zone.nombre, 0);
        QCOMPARE(panneau.nombre, 0);

        // The glouto one pixel on: its old and new squares are painted, and
        // the panel over them.
        g.x = 261;
        f.dessiner_image();
        f.vider_ecran();
        peindre();
        QVERIFY(zone.nombre >= 1);
        QVERIFY(panneau.nombre >= 1);
        QVERIFY(QRect(259, 207, 29, 28).contains(zone.peint.boundingRect()));
        QVERIFY(ecran_montre_image(f, sous_panneau));

        // Back where it was: that frame was shown before, but the screen now
        // shows the moved glouto, so it is painted again.
        zone.remettre();
        g.x = 260;
        f.dessiner_image();
        f.vider_ecran();
        peindre();
        QVERIFY(zone.nombre >= 1);
        QVERIFY(ecran_montre_image(f, sous_panneau));
    }

    // A square wholly under the level banner is not painted while the
    // banner shows; when it goes, the screen shows the frame under it.
    void sous_le_bandeau_rien_n_est_peint() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* ui = f.form();
        ui->Panel_Intro->hide();
        ui->PaintBox_Game->show();
        ui->Panel_Level->show();
        ui->Panel_Level->raise();
        peindre();
        const QRect panneau(
            ui->PaintBox_Game->mapFrom(ui->Panel_Level->parentWidget(), ui->Panel_Level->pos()),
            ui->Panel_Level->size());
        const QRect dessous(panneau.center() - QPoint(13, 13), QSize(26, 26));
        const QRect a_cote(panneau.right() + 30, panneau.top(), 26, 26);
        CompteurPeintures zone(ui->PaintBox_Game);
        QPainter(&f.img_mem).fillRect(dessous, Qt::red);
        QPainter(&f.img_mem).fillRect(a_cote, Qt::green);
        f.envoyer_ecran(dessous);
        f.envoyer_ecran(a_cote);
        f.vider_ecran();
        peindre();
        QCOMPARE(zone.peint, QRegion(a_cote));

        ui->Panel_Level->hide();
        peindre();
        QVERIFY(ecran_montre_image(f));
    }

    void pendant_la_boucle_les_tics_envoient() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.form()->Panel_Intro->hide();
        f.form()->PaintBox_Game->show();
        CompteurPeintures zone(f.form()->PaintBox_Game);
        peindre();
        zone.remettre();

        // A loop whose first tick is a minute away.
        f.delai_jeu = 60000;
        f.demarrer_boucle();
        const QRect a(52, 52, 26, 26);
        QPainter(&f.img_mem).fillRect(a, Qt::red);
        f.envoyer_ecran(a);
        peindre();
        QCOMPARE(zone.nombre, 0);  // left to the next tick
        QCOMPARE(f.a_envoyer, QList<QRect>{a});
        f.vider_ecran();  // as the next wake does
        peindre();
        QCOMPARE(zone.peint, QRegion(a));

        // Rectangles gathered when the loop stops still reach the screen.
        zone.remettre();
        const QRect b(130, 52, 26, 26);
        QPainter(&f.img_mem).fillRect(b, Qt::green);
        f.envoyer_ecran(b);
        f.arreter_boucle();
        QTRY_COMPARE(zone.peint, QRegion(b));
        QVERIFY(ecran_montre_image(f));
    }

    void le_panneau_est_dessine_une_fois_par_texte() {
        PanneauTexte p;
        p.resize(300, 90);
        p.setAlignment(Qt::AlignCenter);
        p.setFont(QFont(p.font().family(), 26, QFont::Bold));
        p.setText(QStringLiteral("Level 1"));
        const QPixmap premier = p.image();
        QCOMPARE(p.image().cacheKey(), premier.cacheKey());

        const QImage img = premier.toImage();
        QCOMPARE(img.size(), QSize(300, 90));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);                   // round corner
        QCOMPARE(img.pixelColor(150, 0), QColor(246, 237, 0));  // yellow border
        QCOMPARE(img.pixelColor(10, 45), QColor(Qt::black));    // black inside
        bool texte = false;
        for (int x = 60; x < 240 && !texte; ++x) {
            texte = img.pixelColor(x, 45).red() > 128;
        }
        QVERIFY(texte);

        p.setText(QStringLiteral("Level 2"));
        QVERIFY(p.image().cacheKey() != premier.cacheKey());
        p.resize(200, 90);
        QCOMPARE(p.image().size(), QSize(200, 90));
    }
};

QTEST_MAIN(TestEcran)
#include "test_screen.moc"
