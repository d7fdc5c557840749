#include <QImage>
#include <QPixmap>
#include <QTest>

#include "levels/game.h"
#include "levels/grille.h"

namespace {

// A level text: header line, `entete` extra header lines, then `niveaux`
// levels whose cell (r, c) of level n holds (n + r + c) mod 12.
QByteArray texte_niveaux(int entete, int niveaux, const QByteArray& fin = "\n") {
    QByteArray texte = "header";
    for (int i = 0; i < entete; ++i) {
        texte += fin + "extra header " + QByteArray::number(i);
    }
    for (int n = 1; n <= niveaux; ++n) {
        for (int r = 0; r < NB_LIGNES; ++r) {
            QByteArray ligne;
            for (int c = 0; c < NB_COLONNES; ++c) {
                ligne += QByteArray::number((n + r + c) % 12).rightJustified(2, '0');
            }
            texte += fin + ligne;
        }
    }
    return texte;
}

QList<int16_t> codes_attendus(int niveau, int lignes = NB_LIGNES) {
    QList<int16_t> codes;
    for (int r = 0; r < lignes; ++r) {
        for (int c = 0; c < NB_COLONNES; ++c) {
            codes.append(static_cast<int16_t>((niveau + r + c) % 12));
        }
    }
    return codes;
}

Game plateau_principal(QPaintDevice* surface = nullptr) {
    return Game(surface, TAILLE_CASE, 0, 0, NB_LIGNES, NB_COLONNES);
}

}  // namespace

class TestGame : public QObject {
    Q_OBJECT

private slots:
    void pixel_vers_case_data() {
        QTest::addColumn<int>("origine");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("attendu");
        QTest::newRow("-1 truncates to 0") << 0 << -1 << 0;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("25, last pixel of cell 0") << 0 << 25 << 0;
        QTest::newRow("26, first pixel of cell 1") << 0 << 26 << 1;
        QTest::newRow("701, last pixel of the maze") << 0 << 701 << 26;
        QTest::newRow("702, just outside") << 0 << 702 << 27;
        QTest::newRow("-25") << 0 << -25 << 0;
        QTest::newRow("-26") << 0 << -26 << -1;
        QTest::newRow("-51") << 0 << -51 << -1;
        QTest::newRow("-52") << 0 << -52 << -2;
        QTest::newRow("origin 30: 29") << 30 << 29 << 0;
        QTest::newRow("origin 30: 56") << 30 << 56 << 1;
        QTest::newRow("origin 30: 4") << 30 << 4 << -1;
    }

    void pixel_vers_case() {
        QFETCH(int, origine);
        QFETCH(int, pixel);
        QFETCH(int, attendu);
        const Game plateau(nullptr, TAILLE_CASE, static_cast<uint16_t>(origine),
                           static_cast<uint16_t>(origine), NB_LIGNES, NB_COLONNES);
        QCOMPARE(plateau.x_vers_colonne(pixel), attendu);
        QCOMPARE(plateau.y_vers_ligne(pixel), attendu);
    }

    void resultats_sur_16_bits() {
        const Game plateau(nullptr, 1, 0, 0, NB_LIGNES, NB_COLONNES);
        QCOMPARE(plateau.x_vers_colonne(40000), int16_t(-25536));
        QCOMPARE(plateau.colonne_vers_x(40000), int16_t(-25536));
        const Game grand(nullptr, TAILLE_CASE, 0, 0, NB_LIGNES, NB_COLONNES);
        QCOMPARE(grand.colonne_vers_x(1261), int16_t(32786 - 65536));
        QCOMPARE(grand.ligne_vers_y(1261), int16_t(32786 - 65536));
    }

    void case_vers_pixel_data() {
        QTest::addColumn<int>("origine_x");
        QTest::addColumn<int>("origine_y");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("cell 0") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("column 26") << 0 << 0 << 26 << 676 << 676;
        QTest::newRow("row 16") << 0 << 0 << 16 << 416 << 416;
        QTest::newRow("-1") << 0 << 0 << -1 << -26 << -26;
        QTest::newRow("editor origin") << 30 << 40 << 2 << 82 << 92;
    }

    void case_vers_pixel() {
        QFETCH(int, origine_x);
        QFETCH(int, origine_y);
        QFETCH(int, indice);
        QFETCH(int, x);
        QFETCH(int, y);
        const Game plateau(nullptr, TAILLE_CASE, static_cast<uint16_t>(origine_x),
                           static_cast<uint16_t>(origine_y), NB_LIGNES, NB_COLONNES);
        QCOMPARE(plateau.colonne_vers_x(indice), x);
        QCOMPARE(plateau.ligne_vers_y(indice), y);
        QCOMPARE(plateau.x_vers_colonne(x), indice);
        QCOMPARE(plateau.y_vers_ligne(y), indice);
    }

    void draw_sur_la_surface() {
        QImage surface(40, 40, QImage::Format_RGB32);
        surface.fill(Qt::black);
        QImage tuile(3, 2, QImage::Format_RGB32);
        tuile.fill(Qt::red);
        QPixmap tuile_bleue(2, 2);
        tuile_bleue.fill(Qt::blue);

        Game plateau = plateau_principal(&surface);
        plateau.draw(5, 7, tuile);
        plateau.draw(20, 30, tuile_bleue);
        QCOMPARE(surface.pixel(5, 7), QColor(Qt::red).rgb());
        QCOMPARE(surface.pixel(7, 8), QColor(Qt::red).rgb());
        QCOMPARE(surface.pixel(8, 7), QColor(Qt::black).rgb());
        QCOMPARE(surface.pixel(5, 9), QColor(Qt::black).rgb());
        QCOMPARE(surface.pixel(21, 31), QColor(Qt::blue).rgb());

        // without a surface nothing is drawn anywhere
        plateau.set_surface(nullptr);
        plateau.draw(0, 0, tuile);
        plateau.draw(0, 0, tuile_bleue);
        QCOMPARE(surface.pixel(0, 0), QColor(Qt::black).rgb());
    }

    void fins_de_ligne_data() {
        QTest::addColumn<QByteArray>("texte");
        const QByteArray lf = texte_niveaux(0, 3);
        QTest::newRow("LF") << lf;
        QTest::newRow("CR LF") << texte_niveaux(0, 3, "\r\n");
        QTest::newRow("CR") << texte_niveaux(0, 3, "\r");
        QByteArray blancs = lf;
        blancs.replace("\n", "\n\n\r\n");
        QTest::newRow("blank lines between all lines") << blancs;
        QTest::newRow("blank lines before and after") << "\r\n\n" + lf + "\n\r\n\n";
    }

    void fins_de_ligne() {
        QFETCH(QByteArray, texte);
        Game plateau = plateau_principal();
        QList<int16_t> codes;
        QVERIFY(plateau.lire_niveau(codes, texte, 0, 2));
        QCOMPARE(codes, codes_attendus(2));
        QCOMPARE(plateau.nb_niveaux(), uint16_t(3));
    }

    void nombre_de_niveaux_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("entete");
        QTest::addColumn<int>("attendu");
        QTest::newRow("60 levels") << texte_niveaux(0, 60) << 0 << 60;
        QTest::newRow("level file: 31 header lines, 34 level lines")
            << texte_niveaux(30, 2) << 30 << 2;
        QTest::newRow("header only") << QByteArray("header") << 0 << 1;
        QTest::newRow("level file header only") << texte_niveaux(30, 0) << 30 << 1;
        QTest::newRow("fewer lines than the header") << texte_niveaux(4, 0) << 30 << 1;
        QTest::newRow("empty text") << QByteArray() << 0 << 1;
        QByteArray incomplet = texte_niveaux(0, 2);
        incomplet.truncate(incomplet.lastIndexOf('\n'));
        QTest::newRow("second level one line short") << incomplet << 0 << 1;
    }

    void nombre_de_niveaux() {
        QFETCH(QByteArray, texte);
        QFETCH(int, entete);
        QFETCH(int, attendu);
        Game plateau = plateau_principal();
        QList<int16_t> codes;
        QVERIFY(plateau.lire_niveau(codes, texte, entete, 1));
        QCOMPARE(plateau.nb_niveaux(), uint16_t(attendu));
    }

    void niveau_avec_entete_de_fichier() {
        Game plateau = plateau_principal();
        QList<int16_t> codes;
        QVERIFY(plateau.lire_niveau(codes, texte_niveaux(30, 2), 30, 2));
        QCOMPARE(codes, codes_attendus(2));
    }

    void ajoute_a_la_liste() {
        Game plateau = plateau_principal();
        QList<int16_t> codes{42};
        QVERIFY(plateau.lire_niveau(codes, texte_niveaux(0, 1), 0, 1));
        QCOMPARE(codes, QList<int16_t>{42} + codes_attendus(1));
    }

    void niveau_hors_du_texte() {
        Game plateau = plateau_principal();
        QList<int16_t> codes{42};
        QVERIFY(plateau.lire_niveau(codes, texte_niveaux(0, 2), 0, 3));
        QCOMPARE(codes, QList<int16_t>{42});
        QCOMPARE(plateau.nb_niveaux(), uint16_t(2));
    }

    // Level 0 would start one level before line 1: of its rows only those
    // that exist in the text, here line 0 alone, give codes.
    void niveau_avant_le_premier() {
        QByteArray texte = texte_niveaux(0, 1);
        texte.remove(0, texte.indexOf('\n') + 1);  // line 0 is now row 0 of level 1
        Game plateau = plateau_principal();
        QList<int16_t> codes;
        QVERIFY(plateau.lire_niveau(codes, texte, 0, 0));
        QCOMPARE(codes, codes_attendus(1, 1));
        QCOMPARE(plateau.nb_niveaux(), uint16_t(1));
    }

    void niveau_incomplet_en_fin_de_texte() {
        QByteArray texte = texte_niveaux(0, 2);
        for (int i = 0; i < 12; ++i) {
            texte.truncate(texte.lastIndexOf('\n'));
        }
        Game plateau = plateau_principal();
        QList<int16_t> codes;
        QVERIFY(plateau.lire_niveau(codes, texte, 0, 2));
        QCOMPARE(codes, codes_attendus(2, 5));
    }

    void ligne_refusee_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("remplacement");
        QTest::newRow("line of 53 characters") << -1 << QByteArray();
        QTest::newRow("letter") << 10 << QByteArray("0a");
        QTest::newRow("space") << 10 << QByteArray(" 4");
        QTest::newRow("plus sign") << 10 << QByteArray("+4");
        QTest::newRow("minus sign") << 10 << QByteArray("-4");
        QTest::newRow("code 12") << 10 << QByteArray("12");
        QTest::newRow("code 99") << 10 << QByteArray("99");
        QTest::newRow("code 12 in the last cell") << 52 << QByteArray("12");
        QTest::newRow("letter in the last cell") << 52 << QByteArray("4x");
    }

    // A bad line in the level read refuses the level and changes nothing;
    // the same line in another level does not matter.
    void ligne_refusee() {
        QFETCH(int, position);
        QFETCH(QByteArray, remplacement);
        QList<QByteArray> lignes = texte_niveaux(0, 3).split('\n');
        QByteArray& ligne = lignes[17 + 9];  // level 2, row 8
        if (position < 0) {
            ligne.chop(1);
        } else {
            ligne.replace(position, 2, remplacement);
        }
        const QByteArray texte = lignes.join('\n');

        Game plateau = plateau_principal();
        QList<int16_t> codes{42};
        QVERIFY(plateau.lire_niveau(codes, texte_niveaux(0, 5), 0, 1));
        codes = {42};
        QVERIFY(!plateau.lire_niveau(codes, texte, 0, 2));
        QCOMPARE(codes, QList<int16_t>{42});
        QCOMPARE(plateau.nb_niveaux(), uint16_t(5));

        QVERIFY(plateau.lire_niveau(codes, texte, 0, 3));
        QCOMPARE(codes, QList<int16_t>{42} + codes_attendus(3));
        QCOMPARE(plateau.nb_niveaux(), uint16_t(3));
    }
};

QTEST_MAIN(TestGame)
#include "test_game.moc"
