// Every property the built-in level set must keep, checked on the text that
// is built into the executable.
#include <QMap>
#include <QSet>
#include <QTest>
#include <array>

#include "levels/game.h"
#include "levels/grille.h"
#include "levels/builtin_levels.h"
#include "levels/playability.h"

namespace {

constexpr int NB_NIVEAUX = 60;
using Case = std::pair<int, int>;

bool marchable(int16_t code) {
    return code >= 0 && code <= 2;
}
bool est_mur(int16_t code) {
    return code == 4 || code == 6 || code == 8 || code == 11;
}
bool au_bord(int r, int c) {
    return r == 0 || c == 0 || r == NB_LIGNES - 1 || c == NB_COLONNES - 1;
}

Grille lire(int niveau) {
    Game plateau(nullptr, TAILLE_CASE, 0, 0, NB_LIGNES, NB_COLONNES);
    QList<int16_t> codes;
    if (!plateau.lire_niveau(codes, niveaux_integres(), 0, niveau) ||
        codes.size() != NB_LIGNES * NB_COLONNES) {
        qFatal("level %d cannot be read", niveau);
    }
    Grille g;
    for (int i = 0; i < codes.size(); ++i) {
        g[i / NB_COLONNES][i % NB_COLONNES] = codes[i];
    }
    return g;
}

QList<Case> ouvertures(const Grille& g) {
    QList<Case> out;
    for (int r = 0; r < NB_LIGNES; ++r) {
        for (int c = 0; c < NB_COLONNES; ++c) {
            if (au_bord(r, c) && !est_mur(g[r][c])) {
                out.append({r, c});
            }
        }
    }
    return out;
}

std::array<Case, 4> voisines(Case x) {
    return {Case{x.first - 1, x.second}, Case{x.first + 1, x.second}, Case{x.first, x.second - 1},
            Case{x.first, x.second + 1}};
}

QList<QList<Case>> maisons(const Grille& g) {
    QList<QList<Case>> groupes;
    QSet<Case> vues;
    for (int r = 0; r < NB_LIGNES; ++r) {
        for (int c = 0; c < NB_COLONNES; ++c) {
            if (g[r][c] != 3 || vues.contains({r, c})) {
                continue;
            }
            QList<Case> groupe{{r, c}};
            vues.insert({r, c});
            for (int i = 0; i < groupe.size(); ++i) {
                for (const Case& y : voisines(groupe[i])) {
                    if (y.first >= 0 && y.first < NB_LIGNES && y.second >= 0 &&
                        y.second < NB_COLONNES && g[y.first][y.second] == 3 && !vues.contains(y)) {
                        vues.insert(y);
                        groupe.append(y);
                    }
                }
            }
            groupes.append(groupe);
        }
    }
    return groupes;
}

QMap<int, int> compter(const Grille& g) {
    QMap<int, int> n;
    for (const auto& ligne : g) {
        for (const int16_t code : ligne) {
            ++n[code];
        }
    }
    return n;
}

}  // namespace

class TestNiveauxIntegres : public QObject {
    Q_OBJECT

private slots:
    void forme_du_texte() {
        const QByteArray& texte = niveaux_integres();
        QCOMPARE(texte.size(), 56157);
        QVERIFY(!texte.contains('\r'));
        QVERIFY(!texte.endsWith('\n'));
        const QList<QByteArray> lignes = texte.split('\n');
        QCOMPARE(lignes.size(), 1021);
        QCOMPARE(lignes[0].size(), 57);
        for (int i = 1; i < lignes.size(); ++i) {
            QCOMPARE(lignes[i].size(), 54);
            for (const char ch : lignes[i]) {
                QVERIFY2(ch >= '0' && ch <= '9', qPrintable(QString("line %1").arg(i)));
            }
        }
        Game plateau(nullptr, TAILLE_CASE, 0, 0, NB_LIGNES, NB_COLONNES);
        QList<int16_t> codes;
        QVERIFY(plateau.lire_niveau(codes, texte, 0, NB_NIVEAUX));
        QCOMPARE(plateau.nb_niveaux(), uint16_t(NB_NIVEAUX));
    }

    void totaux_par_code() {
        QMap<int, int> total;
        for (int n = 1; n <= NB_NIVEAUX; ++n) {
            const QMap<int, int> compte = compter(lire(n));
            for (auto it = compte.begin(); it != compte.end(); ++it) {
                total[it.key()] += it.value();
            }
        }
        const QMap<int, int> attendu{{0, 12975}, {1, 214}, {2, 551}, {3, 698},
                                     {4, 12434}, {6, 402}, {8, 150}, {11, 116}};
        QCOMPARE(total, attendu);
    }

    void trois_niveaux_sans_tunnel() {
        int sans = 0;
        for (int n = 1; n <= NB_NIVEAUX; ++n) {
            sans += ouvertures(lire(n)).isEmpty() ? 1 : 0;
        }
        QCOMPARE(sans, 3);
    }

    void niveau_data() {
        QTest::addColumn<int>("niveau");
        for (int n = 1; n <= NB_NIVEAUX; ++n) {
            QTest::addRow("level %d", n) << n;
        }
    }

    void niveau() {
        QFETCH(int, niveau);
        const Grille g = lire(niveau);
        const QMap<int, int> compte = compter(g);

        for (const int code : compte.keys()) {
            QVERIFY2(code <= 4 || est_mur(static_cast<int16_t>(code)),
                     qPrintable(QString("code %1").arg(code)));
        }
        QVERIFY2(compte.value(0) >= 193 && compte.value(0) <= 234,
                 qPrintable(QString("%1 pellets").arg(compte.value(0))));
        QVERIFY(compte.value(1) >= 1 && compte.value(1) <= 4);
        QVERIFY(compte.value(3) >= 4 && compte.value(3) <= 36);

        // border: walls, except openings facing an opening on the other side
        const QList<Case> trous = ouvertures(g);
        QVERIFY(trous.size() <= 12);
        for (const Case& t : trous) {
            const auto [r, c] = t;
            const bool coin = (r == 0 || r == NB_LIGNES - 1) && (c == 0 || c == NB_COLONNES - 1);
            QVERIFY2(!coin && marchable(g[r][c]),
                     qPrintable(QString("opening %1,%2").arg(r).arg(c)));
            const Case en_face = (r == 0 || r == NB_LIGNES - 1) ? Case{NB_LIGNES - 1 - r, c}
                                                                : Case{r, NB_COLONNES - 1 - c};
            QVERIFY2(marchable(g[en_face.first][en_face.second]),
                     qPrintable(QString("opening %1,%2 faces a wall").arg(r).arg(c)));
        }

        // start on row 1 near column 1, away from the ghost house
        const std::optional<QPoint> debut = playability::start_cell(g);
        QVERIFY(debut.has_value());
        const Case d{debut->y(), debut->x()};
        QCOMPARE(d.first, 1);
        QVERIFY(d.second >= 1 && d.second <= 3);
        for (int r = d.first - 1; r <= d.first + 1; ++r) {
            for (int c = d.second - 1; c <= d.second + 1; ++c) {
                QVERIFY(g[r][c] != 3);
            }
        }

        // every corridor cell, pellets included, is reachable from the start
        const playability::CellSet atteintes =
            playability::reachable(g, *debut, playability::glouto_may_enter);
        const auto vue = [&](Case x) { return atteintes[x.first][x.second]; };
        for (int r = 0; r < NB_LIGNES; ++r) {
            for (int c = 0; c < NB_COLONNES; ++c) {
                QVERIFY2(!marchable(g[r][c]) || vue({r, c}),
                         qPrintable(QString("cell %1,%2 unreachable").arg(r).arg(c)));
            }
        }

        // each ghost house opens onto a reachable corridor cell (0 or 2)
        for (const QList<Case>& maison : maisons(g)) {
            bool sortie = false;
            for (const Case& x : maison) {
                for (const Case& y : voisines(x)) {
                    const int16_t code = g[y.first][y.second];
                    sortie = sortie || ((code == 0 || code == 2) && vue(y));
                }
            }
            QVERIFY2(
                sortie,
                qPrintable(
                    QString("closed house at %1,%2").arg(maison[0].first).arg(maison[0].second)));
        }

        // the editor's rules accept it
        const playability::Report jouable = playability::check(g);
        QVERIFY2(jouable.playable(), qPrintable(QString("fault %1").arg(int(jouable.fault))));

        // corridors one cell wide: no 2 x 2 square of walkable cells
        for (int r = 0; r + 1 < NB_LIGNES; ++r) {
            for (int c = 0; c + 1 < NB_COLONNES; ++c) {
                QVERIFY2(!(marchable(g[r][c]) && marchable(g[r][c + 1]) && marchable(g[r + 1][c]) &&
                           marchable(g[r + 1][c + 1])),
                         qPrintable(QString("open square at %1,%2").arg(r).arg(c)));
            }
        }
    }
};

QTEST_MAIN(TestNiveauxIntegres)
#include "test_builtin_levels.moc"
