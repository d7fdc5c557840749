#include <QTest>

#include "levels/game.h"
#include "levels/grille.h"
#include "levels/builtin_levels.h"
#include "levels/remplir_grille.h"

Q_DECLARE_METATYPE(ResultatNiveau)

namespace {

// Level 1 of the built-in set, row by row.
const char* const NIVEAU_1[NB_LIGNES] = {
    "040404040404040404040404040004040404040404040404040404",
    "040000000000000000000000000000000000000000000000000004",
    "040004040004000404040404040404040404040400040004040004",
    "040000000104000000000000000000000000000000040100000004",
    "040004040404000404040004040404040004040400040404040004",
    "040000000000000404040000000000000004040400000000000004",
    "040004000404000000000004040204040000000000040400040004",
    "040004000404000400040004030303040004000400040400040004",
    "000004000000000400040002030303020004000400000000040000",
    "040004000404000400040004030303040004000400040400040004",
    "040004000404000000000004040204040000000000040400040004",
    "040000000000000404040000000000000004040400000000000004",
    "040004040404000404040004040404040004040400040404040004",
    "040000000104000000000000000000000000000000040100000004",
    "040004040004000404040404040404040404040400040004040004",
    "040000000000000000000000000000000000000000000000000004",
    "040404040404040404040404040004040404040404040404040404",
};

Grille grille_de(const char* const lignes[NB_LIGNES]) {
    Grille g{};
    for (int r = 0; r < NB_LIGNES; ++r) {
        for (int c = 0; c < NB_COLONNES; ++c) {
            g[r][c] =
                static_cast<int16_t>((lignes[r][2 * c] - '0') * 10 + lignes[r][2 * c + 1] - '0');
        }
    }
    return g;
}

Grille grille_pleine(int16_t code) {
    Grille g;
    for (auto& ligne : g) {
        ligne.fill(code);
    }
    return g;
}

// One level of code 2 everywhere except pellets on row 1 (27 of them) and a
// power pellet at row 2, column 5, after `entete` extra header lines.
QByteArray texte_simple(int entete, int niveaux) {
    QByteArray texte = "header";
    for (int i = 0; i < entete; ++i) {
        texte += "\nextra";
    }
    for (int n = 0; n < niveaux; ++n) {
        for (int r = 0; r < NB_LIGNES; ++r) {
            QByteArray ligne = QByteArray("02").repeated(NB_COLONNES);
            if (r == 1) {
                ligne = QByteArray("00").repeated(NB_COLONNES);
            }
            if (r == 2) {
                ligne.replace(10, 2, "01");
            }
            texte += "\n" + ligne;
        }
    }
    return texte;
}

Game plateau_principal() {
    return Game(nullptr, TAILLE_CASE, 0, 0, NB_LIGNES, NB_COLONNES);
}

}  // namespace

class TestRemplirGrille : public QObject {
    Q_OBJECT

private slots:
    void niveau_1_integre() {
        Game plateau = plateau_principal();
        Grille grille = grille_pleine(9);
        int16_t pastilles = -1;
        uint16_t nb_niveaux = 0;
        QCOMPARE(remplir_grille(plateau, niveaux_integres(), 0, 1, grille, pastilles, nb_niveaux),
                 ResultatNiveau::Ok);
        QCOMPARE(pastilles, int16_t(224));
        QCOMPARE(nb_niveaux, uint16_t(60));
        QCOMPARE(grille, grille_de(NIVEAU_1));
    }

    void fichier_de_niveaux() {
        Game plateau = plateau_principal();
        Grille grille = grille_pleine(9);
        int16_t pastilles = -1;
        uint16_t nb_niveaux = 0;
        QCOMPARE(remplir_grille(plateau, texte_simple(30, 2), 30, 2, grille, pastilles, nb_niveaux),
                 ResultatNiveau::Ok);
        QCOMPARE(pastilles, int16_t(NB_COLONNES + 1));
        QCOMPARE(nb_niveaux, uint16_t(2));
        QCOMPARE(grille[1][13], int16_t(0));
        QCOMPARE(grille[2][5], int16_t(1));
        QCOMPARE(grille[16][26], int16_t(2));
    }

    void niveau_hors_du_texte_garde_la_grille() {
        Game plateau = plateau_principal();
        Grille grille = grille_pleine(9);
        grille[3][4] = 0;
        const Grille avant = grille;
        int16_t pastilles = 77;
        uint16_t nb_niveaux = 0;
        QCOMPARE(remplir_grille(plateau, texte_simple(0, 2), 0, 3, grille, pastilles, nb_niveaux),
                 ResultatNiveau::Ok);
        QCOMPARE(grille, avant);
        QCOMPARE(pastilles, int16_t(0));
        QCOMPARE(nb_niveaux, uint16_t(2));
    }

    void cases_sans_code_gardent_leur_valeur() {
        QByteArray texte = texte_simple(0, 1);
        for (int i = 0; i < 14; ++i) {
            texte.truncate(texte.lastIndexOf('\n'));
        }
        Game plateau = plateau_principal();
        Grille grille = grille_pleine(9);
        grille[5][5] = 0;
        int16_t pastilles = -1;
        uint16_t nb_niveaux = 0;
        QCOMPARE(remplir_grille(plateau, texte, 0, 1, grille, pastilles, nb_niveaux),
                 ResultatNiveau::Ok);
        QCOMPARE(grille[0][0], int16_t(2));
        QCOMPARE(grille[2][5], int16_t(1));
        QCOMPARE(grille[3][0], int16_t(9));
        QCOMPARE(grille[5][5], int16_t(0));
        QCOMPARE(pastilles, int16_t(NB_COLONNES + 1));
        QCOMPARE(nb_niveaux, uint16_t(1));
    }

    void niveau_refuse_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<ResultatNiveau>("resultat");
        const QByteArray bon = texte_simple(0, 2);
        auto abime = [&bon](int position, const QByteArray& morceau) {
            QList<QByteArray> lignes = bon.split('\n');
            lignes[17 + 8].replace(position, 2, morceau);  // level 2, row 7
            return lignes.join('\n');
        };
        QList<QByteArray> courte = bon.split('\n');
        courte[17 + 8].chop(2);
        QTest::newRow("empty text") << QByteArray() << ResultatNiveau::TexteVide;
        QTest::newRow("short line") << courte.join('\n') << ResultatNiveau::NiveauInvalide;
        QTest::newRow("not a digit") << abime(20, "0x") << ResultatNiveau::NiveauInvalide;
        QTest::newRow("code 12") << abime(20, "12") << ResultatNiveau::NiveauInvalide;
        QTest::newRow("code 99") << abime(52, "99") << ResultatNiveau::NiveauInvalide;
    }

    // A refused level leaves the grid and both counters exactly as they were.
    void niveau_refuse() {
        QFETCH(QByteArray, texte);
        QFETCH(ResultatNiveau, resultat);
        Game plateau = plateau_principal();
        Grille grille = grille_pleine(7);
        grille[0][0] = 0;
        const Grille avant = grille;
        int16_t pastilles = 55;
        uint16_t nb_niveaux = 9;
        QCOMPARE(remplir_grille(plateau, texte, 0, 2, grille, pastilles, nb_niveaux), resultat);
        QCOMPARE(grille, avant);
        QCOMPARE(pastilles, int16_t(55));
        QCOMPARE(nb_niveaux, uint16_t(9));
    }
};

QTEST_MAIN(TestRemplirGrille)
#include "test_fill_grid.moc"
