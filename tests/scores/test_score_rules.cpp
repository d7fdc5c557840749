// The score block rules and the text of an online submission, without any
// window: places earned, insertion and reset, the personal file's split, the
// packed score file, and the submission's payload, body and answer.
#include <QTemporaryDir>
#include <QtTest>

#include "store/file_keys.h"
#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/data_store.h"
#include "store/scores.h"

namespace {

// A block whose mode 0 holds `mode0` (scores, in place order, the rest free)
// and whose other modes hold the entries "m1 pN" / "m2 pN".
QByteArray bloc_avec(const QList<int>& mode0, bool autres_pleins = true) {
    QByteArray b = "entete d'essai\r\n";
    for (int p = 1; p <= 10; ++p) {
        b += p <= mode0.size() ? "joueur" + QByteArray::number(p) + "\t" +
                                     QByteArray::number(mode0[p - 1]) + "\t01012005"
                               : QByteArray("-");
        b += "\r\n";
    }
    for (int m = 1; m <= 2; ++m) {
        for (int p = 1; p <= 10; ++p) {
            b += autres_pleins ? "m" + QByteArray::number(m) + " p" + QByteArray::number(p) + "\t" +
                                     QByteArray::number(1000 - p) + "\t02022006"
                               : QByteArray("-");
            b += "\r\n";
        }
    }
    return b;
}

QList<QByteArray> lignes(const QByteArray& bloc) {
    return lignes_bloc(bloc);
}

}  // namespace

class TestReglesScores : public QObject {
    Q_OBJECT

private slots:
    void place_gagnee_data() {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("rang");
        const QList<int> pleins(10, 500);
        QTest::newRow("no table yet") << QByteArray() << 1 << 0 << 1;
        QTest::newRow("all free") << bloc_avec({}) << 0 << 10 << 1;
        QTest::newRow("full of 500, 500 ties") << bloc_avec(pleins) << 0 << 500 << 0;
        QTest::newRow("full of 500, 501") << bloc_avec(pleins) << 0 << 501 << 1;
        QTest::newRow("900 700 300, 800") << bloc_avec({900, 700, 300}) << 0 << 800 << 2;
        QTest::newRow("900 700 300, 700 ties") << bloc_avec({900, 700, 300}) << 0 << 700 << 3;
        QTest::newRow("900 700 300, 10 takes the first free")
            << bloc_avec({900, 700, 300}) << 0 << 10 << 4;
        QTest::newRow("only its own mode counts") << bloc_avec({}, true) << 1 << 5 << 0;
        QTest::newRow("mode 2 free") << bloc_avec(pleins, false) << 2 << 0 << 1;
        QList<int> neuf(9, 800);
        QTest::newRow("last place free") << bloc_avec(neuf) << 0 << 1 << 10;
        neuf.append(100);
        QTest::newRow("last place lower") << bloc_avec(neuf) << 0 << 101 << 10;
    }
    void place_gagnee() {
        QFETCH(QByteArray, bloc);
        QFETCH(int, mode);
        QFETCH(int, score);
        QFETCH(int, rang);
        QCOMPARE(rang_pour_score(bloc, mode, score), rang);
    }

    void lignes_libres_et_entrees() {
        QVERIFY(place_libre(" -\t"));
        QVERIFY(!place_libre("--"));
        const EntreeScore e = lire_entree("  Zoé\t1234\t05032006 ");
        QVERIFY(!e.libre);
        QCOMPARE(e.nom, QByteArray("Zoé"));
        QCOMPARE(e.score, QByteArray("1234"));
        // A line a damaged block lacks is a free place.
        QVERIFY(entree_place("entete\r\n-\r\n", 2, 10).libre);
    }

    void ligne_d_entree_et_date() {
        QCOMPARE(ligne_entree("Ana", "4200", QDate(2006, 3, 5)), QByteArray("Ana\t4200\t05032006"));
        // The name cannot break the line or its fields.
        QCOMPARE(ligne_entree("a\tb\r\nc", "1", QDate(2024, 12, 31)),
                 QByteArray("a b  c\t1\t31122024"));
    }

    void insertion_decale_le_mode_seulement() {
        const QByteArray ancien = bloc_avec({900, 700, 300});
        const QByteArray nouveau =
            composer_bloc_scores(ancien, ligne_place(0, 2), "Neo\t800\t01012007", -1);
        const QList<QByteArray> a = lignes(ancien);
        const QList<QByteArray> n = lignes(nouveau);
        QCOMPARE(n.size(), 31);
        QCOMPARE(n[0], a[0]);
        QCOMPARE(n[1], a[1]);
        QCOMPARE(n[2], QByteArray("Neo\t800\t01012007"));
        QCOMPARE(n[3], a[2]);
        QCOMPARE(n[4], a[3]);
        QCOMPARE(n[10], QByteArray("-"));
        QCOMPARE(n.mid(11), a.mid(11));
        QVERIFY(nouveau.endsWith("\r\n"));
        QCOMPARE(nouveau.count("\r\n"), 31);
    }

    void insertion_en_fin_de_mode_plein() {
        QList<int> pleins;
        for (int p = 0; p < 10; ++p) {
            pleins << 1000 - p * 10;
        }
        // Mode 1's tenth place: mode 1 loses its old tenth entry only.
        const QByteArray ancien = bloc_avec(pleins);
        const QByteArray nouveau =
            composer_bloc_scores(ancien, ligne_place(1, 10), "Dix\t995\t01012007", -1);
        const QList<QByteArray> a = lignes(ancien);
        const QList<QByteArray> n = lignes(nouveau);
        QCOMPARE(n.mid(0, 20), a.mid(0, 20));
        QCOMPARE(n[20], QByteArray("Dix\t995\t01012007"));
        QCOMPARE(n.mid(21), a.mid(21));
        // At place 1 of a full mode 0, everything moves down and the old
        // tenth goes; modes 1 and 2 do not move.
        const QList<QByteArray> premier =
            lignes(composer_bloc_scores(ancien, 1, "Un\t2000\t01012007", -1));
        QCOMPARE(premier[1], QByteArray("Un\t2000\t01012007"));
        QCOMPARE(premier.mid(2, 9), a.mid(1, 9));
        QCOMPARE(premier.mid(11), a.mid(11));
    }

    void remise_a_zero_d_un_mode() {
        const QByteArray ancien = bloc_avec({900, 700, 300});
        const QList<QByteArray> a = lignes(ancien);
        const QList<QByteArray> n = lignes(composer_bloc_scores(ancien, 0, QByteArray(), 1));
        QCOMPARE(n.mid(0, 11), a.mid(0, 11));
        for (int i = 11; i <= 20; ++i) {
            QCOMPARE(n[i], QByteArray("-"));
        }
        QCOMPARE(n.mid(21), a.mid(21));
    }

    void premier_bloc_sans_table() {
        const QList<QByteArray> n = lignes(composer_bloc_scores(QByteArray(), 21, "A\t5\tx", -1));
        QCOMPARE(n.size(), 31);
        QCOMPARE(n[0], entete_scores());
        QCOMPARE(n[21], QByteArray("A\t5\tx"));
        QCOMPARE(n.count(QByteArray("-")), 29);
    }

    void fichier_perso_coupe_et_reecrit() {
        QByteArray texte = "Niveaux persos - Glouto 2005 - x\n";
        for (int i = 0; i < 30; ++i) {
            texte += "-\n";
        }
        QByteArray niveaux;
        for (int i = 0; i < 34; ++i) {
            niveaux += QByteArray::number(i % 12).rightJustified(2, '0').repeated(27) + '\n';
        }
        texte += niveaux;
        const FichierScores f = separer_fichier_niveaux(texte);
        QCOMPARE(lignes(f.bloc).size(), 31);
        QCOMPARE(lignes(f.reste), lignes(niveaux));
        QVERIFY(f.reste.endsWith("\r\n"));
        // A rewritten block followed by the rest keeps the levels in order.
        const QByteArray nouveau =
            composer_bloc_scores(f.bloc, ligne_place(2, 1), "Moi\t10\t01012007", -1) + f.reste;
        const QList<QByteArray> n = lignes(nouveau);
        QCOMPARE(n[0], QByteArray("Niveaux persos - Glouto 2005 - x"));
        QCOMPARE(n[21], QByteArray("Moi\t10\t01012007"));
        QCOMPARE(n.mid(31), lignes(niveaux));
    }

    void fichier_des_scores_compacte_aller_retour() {
        QTemporaryDir dossier;
        Save_Fichier f(CLE_SCORES);
        f.chemin = dossier.filePath("inf003");
        const QByteArray bloc =
            composer_bloc_scores(bloc_avec({900, 700}), 3, "Zoé\t1\t05032006", -1);
        QVERIFY(ecrire_fichier(f, bloc, 0, true));
        QFile brut(f.chemin);
        QVERIFY(brut.open(QIODevice::ReadOnly));
        const QByteArray disque = brut.readAll();
        // Packed: 9 bits a byte, and the encoded text, not the plain one.
        QCOMPARE(disque.size(), (bloc.size() * 9 + 7) / 8);
        QCOMPARE(disque, compacter_bits(encoding(CLE_SCORES).encode(bloc)));
        QCOMPARE(lire_fichier(f, 0, QString(), QString(), true, true), bloc);
        // Read without unpacking, it is not the block.
        QVERIFY(lire_fichier(f, 0, QString(), QString(), false, true) != bloc);
    }

    void charge_utile_d_un_envoi() {
        QByteArray bloc = bloc_avec({900, 700, 300});
        int nombre = -1;
        QCOMPARE(entrees_a_envoyer(bloc_avec({}, false), 0, nombre), QByteArray());
        QCOMPARE(nombre, 0);
        const QByteArray entrees = entrees_a_envoyer(bloc, 0, nombre);
        QCOMPARE(nombre, 3);
        const QByteArray charge = charge_utile_scores(0, "ID42", entrees);
        const QList<QByteArray> l = charge.split('\n');
        QCOMPARE(l.size(), 7);
        QVERIFY(!l[0].isEmpty());
        QCOMPARE(l[1], QByteArray("0"));
        QCOMPARE(l[2], QByteArray("ID42"));
        QCOMPARE(l[3], QByteArray("joueur1\t900\t01012005"));
        QCOMPARE(l[5], QByteArray("joueur3\t300\t01012005"));
        QCOMPARE(l[6], QByteArray("#END"));
        // Entries are sent as stored (untrimmed), free places skipped.
        bloc.replace("joueur2\t700\t01012005", " j2\t700\t01012005 ");
        bloc.replace("joueur1\t900\t01012005", "-");
        QCOMPARE(entrees_a_envoyer(bloc, 0, nombre),
                 QByteArray(" j2\t700\t01012005 \njoueur3\t300\t01012005\n"));
        QCOMPARE(nombre, 2);
    }

    void echappement_des_octets() {
        QByteArray tous;
        for (int b = 0; b < 256; ++b) {
            tous += char(b);
        }
        const QByteArray e = echapper_octets(tous);
        QCOMPARE(QByteArray::fromPercentEncoding(e), tous);
        for (const char* garde : {"&", "+", "=", "\t", "\n", "A", "~", "\x01"}) {
            QVERIFY2(e.contains(garde), garde);
        }
        QCOMPARE(echapper_octets(" *#%<>\x80\xff&+="), QByteArray("%20%2A%23%25%3C%3E%80%FF&+="));
        QCOMPARE(e.count('%'), 6 + 128);
    }

    void corps_d_un_envoi() {
        const QByteArray charge = charge_utile_scores(2, "abc", "Zoé Ü\t12\t01012005\n");
        const QByteArray corps = corps_envoi_scores(charge);
        QVERIFY(corps.startsWith("synGame="));
        const QByteArray octets = QByteArray::fromPercentEncoding(corps.mid(8));
        QCOMPARE(octets, compacter_bits(encoding(CLE_SCORES).encode(charge)));
        QCOMPARE(encoding(CLE_SCORES).decode(decompacter_bits(octets)), charge);
    }

    void reponse_du_serveur_data() {
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QByteArray>("identifiant");
        using G = ReponseEnvoi::Genre;
        QTest::newRow("empty") << QByteArray() << int(G::Vide) << QByteArray();
        QTest::newRow("refused") << QByteArray("#error") << int(G::Refus) << QByteArray();
        QTest::newRow("long id") << QByteArray("ABCDEFGHIJKLMNOPQRS") << int(G::Identifiant)
                                 << QByteArray("ABCDEFGHIJKLMNO");
        QTest::newRow("short id") << QByteArray("XY") << int(G::Identifiant) << QByteArray("XY");
        // Only the first 100 bytes count: a '#' later on is no refusal.
        QTest::newRow("hash later")
            << QByteArray(100, 'a') + "#" << int(G::Identifiant) << QByteArray(15, 'a');
    }
    void reponse_du_serveur() {
        QFETCH(QByteArray, reponse);
        QFETCH(int, genre);
        QFETCH(QByteArray, identifiant);
        const ReponseEnvoi r = analyser_reponse_envoi(reponse);
        QCOMPARE(int(r.genre), genre);
        QCOMPARE(r.identifiant, identifiant);
    }

    void identifiant_stable() {
        const QByteArray a = identifiant_installation("/jeu/");
        QCOMPARE(a.size(), 16);
        QCOMPARE(identifiant_installation("/jeu/"), a);
        QVERIFY(identifiant_installation("/autre/") != a);
        QVERIFY(!a.contains("jeu"));
    }
};

QTEST_GUILESS_MAIN(TestReglesScores)
#include "test_score_rules.moc"
