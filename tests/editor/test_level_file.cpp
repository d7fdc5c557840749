// Text rules of personal level files: new file, append, replace and delete
// keep the header and the score lines, write LF line ends, and give a text
// that reads back level by level.
#include <QtTest>

#include "levels/level_file.h"
#include "levels/game.h"
#include "store/split.h"

namespace {

const QByteArray ENTETE = "Niveaux persos - Glouto 2005 - test";

// A grid whose every cell holds `code`, with the cell (ligne, colonne)
// holding `marque`, so levels can be told apart.
Grille grille_pleine(int16_t code, int ligne = 0, int colonne = 0, int16_t marque = 0) {
    Grille g{};
    for (auto& l : g) {
        l.fill(code);
    }
    g[ligne][colonne] = marque;
    return g;
}

QList<int16_t> codes_de(const Grille& g) {
    QList<int16_t> codes;
    for (const auto& l : g) {
        for (int16_t c : l) {
            codes << c;
        }
    }
    return codes;
}

// Level n of a text, as the game reads it.
QList<int16_t> niveau(const QByteArray& texte, int n, int* nombre = nullptr) {
    Game jeu(nullptr, 26, 0, 0, 17, 27);
    QList<int16_t> codes;
    jeu.lire_niveau(codes, texte, LIGNES_ENTETE_NIVEAUX_PERSOS, n);
    if (nombre) {
        *nombre = jeu.nb_niveaux();
    }
    return codes;
}

// Header, 30 score lines and three levels (codes 4, 6, 8), with CR LF ends
// as the score dialog writes them and a score line that is not "-".
QByteArray fichier_trois_niveaux() {
    QByteArray texte = ENTETE + "\r\nDUPONT;1200\r\n";
    for (int i = 1; i < 30; ++i) {
        texte += "-\r\n";
    }
    for (int16_t code : {4, 6, 8}) {
        texte += bloc_niveau(grille_pleine(code, 1, 1, 3)).replace("\n", "\r\n");
    }
    return texte;
}

}  // namespace

class TestFichierNiveaux : public QObject {
    Q_OBJECT

private slots:
    void bloc_deux_chiffres_par_case() {
        Grille g = grille_pleine(4);
        g[0][0] = 0;
        g[0][1] = 10;
        g[16][26] = 11;
        const QByteArray bloc = bloc_niveau(g);
        const QList<QByteArray> lignes = bloc.split('\n');
        QCOMPARE(lignes.size(), 18);  // 17 lines, each ended by LF
        QVERIFY(lignes.last().isEmpty());
        QVERIFY(lignes[0].startsWith("001004"));
        QVERIFY(lignes[16].endsWith("0411"));
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(lignes[i].size(), 54);
        }
        QVERIFY(!bloc.contains('\r'));
    }

    void nouveau_fichier() {
        const Grille g = grille_pleine(4, 8, 13, 3);
        const QByteArray texte = texte_nouveau_fichier(ENTETE, bloc_niveau(g));
        QVERIFY(texte.startsWith(ENTETE + "\n-\n"));
        const QList<QByteArray> lignes = texte.split('\n');
        QCOMPARE(lignes.size(), 1 + 30 + 17 + 1);
        for (int i = 1; i <= 30; ++i) {
            QCOMPARE(lignes[i], QByteArray("-"));
        }
        QVERIFY(texte.endsWith('\n'));
        int nombre = 0;
        QCOMPARE(niveau(texte, 1, &nombre), codes_de(g));
        QCOMPARE(nombre, 1);
    }

    // Files as written by hand or cut short: the new level must follow the
    // last whole level, which keeps its rows, and the header and score lines
    // stay as they were.
    void ajout_data() {
        QTest::addColumn<QByteArray>("ancien");
        QTest::addColumn<int>("entiers");  // whole levels in `ancien`
        const QByteArray crlf = fichier_trois_niveaux();
        QByteArray lf = crlf;
        lf.replace("\r\n", "\n");
        QTest::newRow("CR LF") << crlf << 3;
        QTest::newRow("LF") << lf << 3;
        QTest::newRow("CR LF, no final break") << crlf.chopped(2) << 3;
        QTest::newRow("LF, no final break") << lf.chopped(1) << 3;
        // Ten rows of the third level, the last one cut in the middle.
        const qsizetype coupe = lf.indexOf('\n', lf.size() - 7 * 55 - 1);
        QTest::newRow("truncated last level") << lf.left(coupe - 20) << 2;
        QTest::newRow("header and scores only") << lf.split('\n').mid(0, 31).join('\n') << 0;
    }
    void ajout() {
        QFETCH(QByteArray, ancien);
        QFETCH(int, entiers);
        const Grille g = grille_pleine(11);
        const QByteArray texte = texte_ajouter_niveau(ancien, bloc_niveau(g));
        QVERIFY(!texte.contains('\r'));
        QVERIFY(texte.endsWith('\n'));
        const QList<QByteArray> lignes = decouper(texte, "\n");
        QCOMPARE(lignes.size(), 31 + NB_LIGNES * (entiers + 1));
        for (const QByteArray& ligne : lignes.mid(31)) {
            QCOMPARE(ligne.size(), 2 * 27);
        }
        QCOMPARE(lignes.mid(0, 31), decouper(ancien, "\r\n").mid(0, 31));
        int nombre = 0;
        QCOMPARE(niveau(texte, entiers + 1, &nombre), codes_de(g));
        QCOMPARE(nombre, entiers + 1);
        for (int k = 1; k <= entiers; ++k) {
            QCOMPARE(niveau(texte, k), codes_de(grille_pleine(int16_t(2 + 2 * k), 1, 1, 3)));
        }
    }

    void remplacer_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 2;
        QTest::newRow("last") << 3;
    }
    void remplacer() {
        QFETCH(int, n);
        const QByteArray ancien = fichier_trois_niveaux();
        const Grille g = grille_pleine(10, 5, 5, 3);
        const QByteArray texte = texte_remplacer_niveau(ancien, n, bloc_niveau(g));
        QVERIFY(!texte.contains('\r'));
        QVERIFY(texte.endsWith('\n'));
        const QList<QByteArray> avant = decouper(ancien, "\r\n");
        const QList<QByteArray> apres = decouper(texte, "\r\n");
        QCOMPARE(apres.size(), avant.size());
        QCOMPARE(apres.mid(0, 31), avant.mid(0, 31));  // header and scores
        int nombre = 0;
        for (int k = 1; k <= 3; ++k) {
            const Grille attendu = k == n ? g : grille_pleine(int16_t(2 + 2 * k), 1, 1, 3);
            QCOMPARE(niveau(texte, k, &nombre), codes_de(attendu));
        }
        QCOMPARE(nombre, 3);
    }

    void supprimer_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("restants");
        QTest::newRow("first") << 1 << QList<int>{6, 8};
        QTest::newRow("middle") << 2 << QList<int>{4, 8};
        QTest::newRow("last") << 3 << QList<int>{4, 6};
    }
    void supprimer() {
        QFETCH(int, n);
        QFETCH(QList<int>, restants);
        const QByteArray texte = texte_supprimer_niveau(fichier_trois_niveaux(), n);
        QVERIFY(!texte.contains('\r'));
        QVERIFY(texte.startsWith(ENTETE + "\nDUPONT;1200\n-\n"));
        QCOMPARE(decouper(texte, "\r\n").size(), 31 + 2 * 17);
        int nombre = 0;
        for (int k = 1; k <= 2; ++k) {
            QCOMPARE(niveau(texte, k, &nombre),
                     codes_de(grille_pleine(int16_t(restants[k - 1]), 1, 1, 3)));
        }
        QCOMPARE(nombre, 2);
    }

    void lignes_vides_ignorees() {
        QByteArray texte = fichier_trois_niveaux();
        texte.replace("\r\n", "\n\n\r\n");
        const QByteArray remplace = texte_remplacer_niveau(texte, 2, bloc_niveau(grille_pleine(5)));
        QVERIFY(!remplace.contains("\n\n"));
        QCOMPARE(niveau(remplace, 2), codes_de(grille_pleine(5)));
        QCOMPARE(niveau(remplace, 3), codes_de(grille_pleine(8, 1, 1, 3)));
    }
};

QTEST_APPLESS_MAIN(TestFichierNiveaux)
#include "test_level_file.moc"
