// The level being edited: mirror painting, unsaved changes against the saved
// copy, the rules a level must follow to be saved, and the state kept in
// data/conf.inf.
#include <QtTest>

#include "editor/editor_state.h"
#include "editor/editor_grid.h"

namespace {

// Fills the rectangle of rows r0..r1 and columns c0..c1 with `code`.
void remplir(Grille& g, int r0, int r1, int c0, int c1, int16_t code) {
    for (int l = r0; l <= r1; ++l) {
        for (int c = c0; c <= c1; ++c) {
            g[l][c] = code;
        }
    }
}

// A playable level: walls, one ghost-house cell at (8, 13), a corridor of
// pellets on row 1 from column 1 to 13 and down column 13 to the house.
Grille jouable() {
    Grille g{};
    remplir(g, 0, 16, 0, 26, 4);
    remplir(g, 1, 1, 1, 13, 0);
    remplir(g, 2, 7, 13, 13, 0);
    g[8][13] = 3;
    return g;
}

}  // namespace

class TestGrilleEditeur : public QObject {
    Q_OBJECT

private slots:
    void symetries_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<bool>("verticale");
        QTest::addColumn<bool>("horizontale");
        QTest::addColumn<QList<QPoint>>("attendu");  // (column, row)
        QTest::newRow("none") << 2 << 3 << false << false << QList<QPoint>{{3, 2}};
        QTest::newRow("vertical") << 2 << 3 << true << false << QList<QPoint>{{3, 2}, {23, 2}};
        QTest::newRow("horizontal") << 2 << 3 << false << true << QList<QPoint>{{3, 2}, {3, 14}};
        QTest::newRow("both") << 2 << 3 << true << true
                              << QList<QPoint>{{3, 2}, {23, 2}, {3, 14}, {23, 14}};
        QTest::newRow("centre, both") << 8 << 13 << true << true << QList<QPoint>{{13, 8}};
        QTest::newRow("centre column, both")
            << 0 << 13 << true << true << QList<QPoint>{{13, 0}, {13, 16}};
        QTest::newRow("corner, both")
            << 16 << 26 << true << true << QList<QPoint>{{26, 16}, {0, 16}, {26, 0}, {0, 0}};
    }
    void symetries() {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(bool, verticale);
        QFETCH(bool, horizontale);
        QFETCH(QList<QPoint>, attendu);
        GrilleEditeur g;
        for (auto& l : g.cases) {
            l.fill(2);
        }
        QCOMPARE(g.peindre(ligne, colonne, 7, verticale, horizontale), attendu);
        int peintes = 0;
        for (int l = 0; l < NB_LIGNES; ++l) {
            for (int c = 0; c < NB_COLONNES; ++c) {
                const bool attendue = attendu.contains(QPoint(c, l));
                QCOMPARE(g.cases[l][c], int16_t(attendue ? 7 : 2));
                peintes += attendue;
            }
        }
        QCOMPARE(peintes, attendu.size());
    }

    void hors_grille_ne_peint_rien() {
        GrilleEditeur g;
        QVERIFY(g.peindre(-1, 3, 5, true, true).isEmpty());
        QVERIFY(g.peindre(17, 3, 5, true, true).isEmpty());
        QVERIFY(g.peindre(3, 27, 5, true, true).isEmpty());
        QVERIFY(!g.modifie());
    }

    void modifications_contre_la_copie() {
        GrilleEditeur g;
        g.cases = jouable();
        g.marquer_enregistre();
        QVERIFY(!g.modifie());
        g.peindre(3, 3, 4, false, false);  // already a wall: no change
        QVERIFY(!g.modifie());
        g.peindre(3, 3, 1, true, false);
        QVERIFY(g.modifie());
        g.peindre(3, 3, 4, true, false);  // painted back
        QVERIFY(!g.modifie());
        g.peindre(5, 5, 2, false, false);
        g.marquer_enregistre();
        QVERIFY(!g.modifie());
    }

    void charger_remplit_par_lignes() {
        GrilleEditeur g;
        for (auto& l : g.cases) {
            l.fill(9);
        }
        QList<int16_t> codes(NB_COLONNES + 2, 4);
        codes[NB_COLONNES] = 3;
        g.charger(codes);
        QCOMPARE(g.cases[0][26], int16_t(4));
        QCOMPARE(g.cases[1][0], int16_t(3));
        QCOMPARE(g.cases[1][1], int16_t(4));
        QCOMPARE(g.cases[1][2], int16_t(0));  // no code: a pellet
        QCOMPARE(g.cases[16][26], int16_t(0));
    }

    void regles_data() {
        QTest::addColumn<QList<int>>("rectangles");  // r0, r1, c0, c1, code, ...
        QTest::addColumn<int>("refus");
        QTest::newRow("playable") << QList<int>{} << 0;
        QTest::newRow("empty cells around the pellets") << QList<int>{1, 1, 1, 12, 2} << 0;
        QTest::newRow("pellet reached through a tunnel")
            << QList<int>{1, 1, 0, 0, 2, 1, 1, 26, 26, 0} << 0;
        QTest::newRow("pellet behind a closed tunnel")
            << QList<int>{1, 1, 26, 26, 0} << GrilleEditeur::TEXT_UNREACHABLE_PELLETS;
        QTest::newRow("no ghost house") << QList<int>{8, 8, 13, 13, 4} << 53;
        QTest::newRow("no corridor") << QList<int>{1, 7, 1, 26, 4} << 55;
        QTest::newRow("corridor only on the first row")
            << QList<int>{1, 7, 1, 26, 4, 0, 0, 1, 5, 0} << 55;
        QTest::newRow("corridor only in the first column")
            << QList<int>{1, 7, 1, 26, 4, 2, 6, 0, 0, 0} << 55;
        QTest::newRow("power pellet is not a start")
            << QList<int>{1, 7, 1, 26, 4, 1, 1, 1, 1, 1} << 55;
        QTest::newRow("nothing to eat")
            << QList<int>{1, 1, 1, 13, 2, 2, 7, 13, 13, 2} << GrilleEditeur::TEXT_NO_PELLET;
        QTest::newRow("start walled in")
            << QList<int>{1, 1, 2, 2, 4} << GrilleEditeur::TEXT_START_WALLED_IN;
        QTest::newRow("corridor cut in two")
            << QList<int>{1, 1, 7, 7, 4} << GrilleEditeur::TEXT_UNREACHABLE_PELLETS;
        QTest::newRow("ghost house walled in")
            << QList<int>{7, 7, 13, 13, 4} << GrilleEditeur::TEXT_GHOST_HOUSE_SHUT;
        QTest::newRow("neither: the ghost house first")
            << QList<int>{8, 8, 13, 13, 4, 1, 7, 1, 26, 4} << 53;
    }
    void regles() {
        QFETCH(QList<int>, rectangles);
        QFETCH(int, refus);
        Grille g = jouable();
        for (qsizetype i = 0; i + 4 < rectangles.size(); i += 5) {
            remplir(g, rectangles[i], rectangles[i + 1], rectangles[i + 2], rectangles[i + 3],
                    int16_t(rectangles[i + 4]));
        }
        QCOMPARE(GrilleEditeur::regle_refusee(g), refus);
    }

    // The cells a refusal points at, for the editor to frame in red.
    void cellules_en_faute() {
        Grille g = jouable();
        g[1][7] = 4;
        const playability::Report coupe = playability::check(g);
        QCOMPARE(coupe.fault, playability::Fault::UnreachablePellets);
        QCOMPARE(coupe.cells.size(), 6 + 6);  // (8..13, 1) and (13, 2..7)
        QVERIFY(coupe.cells.contains(QPoint(8, 1)));
        QVERIFY(coupe.cells.contains(QPoint(13, 7)));
        QVERIFY(!coupe.cells.contains(QPoint(6, 1)));

        g = jouable();
        g[7][13] = 4;
        QCOMPARE(playability::check(g).cells, QList<QPoint>{QPoint(13, 8)});
    }

    // Undo and redo walk back and forth over whole strokes; a new stroke
    // after an undo drops what could have been redone; a stroke that
    // changes nothing leaves no step.
    void historique() {
        GrilleEditeur g;
        g.cases = jouable();
        const Grille depart = g.cases;
        QVERIFY(!g.can_undo() && !g.can_redo());

        g.begin_stroke();
        g.peindre(3, 3, 0, false, false);
        g.peindre(3, 4, 0, false, false);
        g.end_stroke();
        Grille premier = g.cases;
        g.begin_stroke();
        g.peindre(5, 5, 1, true, false);
        g.end_stroke();
        const Grille second = g.cases;
        g.begin_stroke();
        g.peindre(1, 1, 0, false, false);  // already a pellet
        g.end_stroke();

        QVERIFY(g.can_undo() && !g.can_redo());
        QVERIFY(g.undo());
        QCOMPARE(g.cases, premier);
        QVERIFY(g.undo());
        QCOMPARE(g.cases, depart);
        QVERIFY(!g.can_undo());
        QVERIFY(!g.undo());
        QCOMPARE(g.cases, depart);
        QVERIFY(g.redo());
        QCOMPARE(g.cases, premier);
        QVERIFY(g.redo());
        QCOMPARE(g.cases, second);
        QVERIFY(!g.redo());

        QVERIFY(g.undo());
        g.begin_stroke();
        g.peindre(9, 9, 2, false, false);
        g.end_stroke();
        QVERIFY(!g.can_redo());
        QVERIFY(g.undo());
        QCOMPARE(g.cases, premier);

        g.clear_history();
        QVERIFY(!g.can_undo() && !g.can_redo());
    }

    void historique_borne() {
        GrilleEditeur g;
        g.cases = jouable();
        for (int i = 0; i < GrilleEditeur::HISTORY_LIMIT + 5; ++i) {
            g.begin_stroke();
            g.peindre(3, 3, int16_t(i % 2 ? 0 : 2), false, false);  // a change each time
            g.end_stroke();
        }
        int pas = 0;
        while (g.undo()) {
            ++pas;
        }
        QCOMPARE(pas, GrilleEditeur::HISTORY_LIMIT);
    }

    void etat_aller_retour() {
        EtatEditeur etat;
        etat.fichier = QStringLiteral("/tmp/mes niveaux/é.niv");
        etat.niveau = QStringLiteral("3");
        etat.symetrie_verticale = QStringLiteral("0");
        etat.symetrie_horizontale = QStringLiteral("1");
        const QByteArray texte = etat.texte_conf();
        QVERIFY(texte.endsWith("\n100%\n0\n"));
        QCOMPARE(texte.count('\n'), 6);
        const auto relu = EtatEditeur::lire_conf(texte);
        QVERIFY(relu.has_value());
        QCOMPARE(relu->fichier, etat.fichier);
        QCOMPARE(relu->niveau, etat.niveau);
        QCOMPARE(relu->symetrie_verticale, etat.symetrie_verticale);
        QCOMPARE(relu->symetrie_horizontale, etat.symetrie_horizontale);
        // The main window rewrites its own two lines with CR LF or LF.
        const auto apres_fenetre =
            EtatEditeur::lire_conf(QByteArray("/a.niv\r\n2\r\n1\r\n0\r\n800\r\n600"));
        QVERIFY(apres_fenetre.has_value());
        QCOMPARE(apres_fenetre->fichier, QStringLiteral("/a.niv"));
        QCOMPARE(apres_fenetre->symetrie_horizontale, QStringLiteral("0"));
    }

    void etat_absent() {
        QVERIFY(!EtatEditeur::lire_conf(QByteArray()).has_value());
        QVERIFY(!EtatEditeur::lire_conf(QByteArray("752\n584")).has_value());
    }
};

QTEST_APPLESS_MAIN(TestGrilleEditeur)
#include "test_editor_grid.moc"
