// The online submission from the score dialog, against a small HTTP server
// of the test's own on 127.0.0.1: what is sent (and when nothing is), the
// body's encoding, the answers, the score sheet's page on the same server,
// and a server that does not answer.
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "score_windows.h"
#include "platform/score_client.h"
#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/scores.h"
#include "store/text_numbers.h"
#include "ui_score_dialog.h"

namespace {

struct Requete {
    QByteArray methode, chemin, corps;
    QMap<QByteArray, QByteArray> entetes;  // names in lower case
};

struct Reponse {
    int statut = 200;
    QByteArray type = "text/plain";
    QByteArray corps;
    QByteArray autres_entetes;
};

}  // namespace

Q_DECLARE_METATYPE(Reponse)

namespace {

// One request per connection; answers by path (without the query).
class ServeurTest : public QTcpServer {
public:
    ServeurTest() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { lire(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        QVERIFY(listen(QHostAddress(QHostAddress::LocalHost), 0));
    }
    QByteArray hote() const { return "127.0.0.1:" + QByteArray::number(serverPort()); }

    QMap<QByteArray, Reponse> reponses;
    QList<Requete> requetes;
    // Reads the requests and never answers.
    bool muet = false;

private:
    void lire(QTcpSocket* s) {
        QByteArray& tampon = tampons[s];
        tampon += s->readAll();
        const qsizetype fin = tampon.indexOf("\r\n\r\n");
        if (fin < 0) {
            return;
        }
        Requete r;
        const QList<QByteArray> lignes = tampon.left(fin).split('\n');
        const QList<QByteArray> premiere = lignes[0].trimmed().split(' ');
        r.methode = premiere.value(0);
        r.chemin = premiere.value(1);
        for (const QByteArray& l : lignes.mid(1)) {
            const qsizetype deux_points = l.indexOf(':');
            r.entetes[l.left(deux_points).trimmed().toLower()] = l.mid(deux_points + 1).trimmed();
        }
        const int longueur = r.entetes.value("content-length", "0").toInt();
        if (tampon.size() < fin + 4 + longueur) {
            return;
        }
        r.corps = tampon.mid(fin + 4, longueur);
        requetes << r;
        if (muet) {
            return;
        }
        const Reponse rep = reponses.value(r.chemin.split('?').first());
        s->write("HTTP/1.1 " + QByteArray::number(rep.statut) + " X\r\nContent-Type: " + rep.type +
                 "\r\nContent-Length: " + QByteArray::number(rep.corps.size()) +
                 "\r\nConnection: close\r\n" + rep.autres_entetes + "\r\n" + rep.corps);
        s->disconnectFromHost();
        tampons.remove(s);
    }

    QMap<QTcpSocket*, QByteArray> tampons;
};

QByteArray entree(const char* nom, int score) {
    return QByteArray(nom) + '\t' + QByteArray::number(score) + "\t05032006";
}

// A built-in table with `mode1` entries in mode 1 and one entry in mode 0.
QByteArray table(const QList<QByteArray>& mode1) {
    QByteArray b = "Meilleurs scores\r\n" + entree("Zero", 5) + "\r\n";
    for (int i = 2; i <= 10; ++i) {
        b += "-\r\n";
    }
    for (int p = 1; p <= 10; ++p) {
        b += (p <= mode1.size() ? mode1[p - 1] : QByteArray("-")) + "\r\n";
    }
    for (int p = 1; p <= 10; ++p) {
        b += "-\r\n";
    }
    return b;
}

}  // namespace

class TestEnvoiScores : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m.texte; });
    }
    void init() { messages.clear(); }

    void adresse_du_serveur_data() {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("name") << "scores.example.org"
                              << "http://scores.example.org/synchro.php";
        QTest::newRow("name, line end") << "jeu.example.net\r\n"
                                        << "http://jeu.example.net/synchro.php";
        QTest::newRow("address and port") << "127.0.0.1:8080"
                                          << "http://127.0.0.1:8080/synchro.php";
        QTest::newRow("IPv6") << "[::1]:81"
                              << "http://[::1]:81/synchro.php";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("user part") << "evil.example@good.example"
                                   << "";
        QTest::newRow("path") << "example.org/steal?x="
                              << "";
        QTest::newRow("scheme") << "https://example.org"
                                << "";
        QTest::newRow("blank inside") << "exa mple.org"
                                      << "";
        QTest::newRow("two lines") << "a.example\nb.example"
                                   << "";
        QTest::newRow("port 0") << "example.org:0"
                                << "";
    }
    void adresse_du_serveur() {
        QFETCH(QString, hote);
        QFETCH(QString, adresse);
        const QUrl url = ScoreClient::serverUrl(hote, "/synchro.php");
        QCOMPARE(url.isValid() ? url.toString() : QString(), adresse);
    }

    void rien_n_est_envoye_data() {
        QTest::addColumn<bool>("avec_serveur");
        QTest::addColumn<QByteArray>("hote");
        QTest::addColumn<QByteArray>("scores");
        QTest::addColumn<int>("message");
        QTest::newRow("no server file") << false << QByteArray() << table({entree("A", 1)}) << 105;
        QTest::newRow("not a host name")
            << true << QByteArray("@") << table({entree("A", 1)}) << 105;
        QTest::newRow("mode all free") << true << QByteArray() << table({}) << 107;
        QTest::newRow("no score file") << true << QByteArray() << QByteArray() << 107;
    }
    void rien_n_est_envoye() {
        QFETCH(bool, avec_serveur);
        QFETCH(QByteArray, hote);
        QFETCH(QByteArray, scores);
        QFETCH(int, message);
        FenetresScores w;
        ServeurTest serveur;
        if (avec_serveur) {
            w.ecrire("data/synGame", CLE_SERVEUR, serveur.hote() + hote);
        }
        if (!scores.isEmpty()) {
            w.ecrire("data/inf003", CLE_SCORES, scores, true);
        }
        w.scores->form()->ComboBox_Niveau->setCurrentIndex(1);
        w.scores->BitBtn_WebClick();
        QCOMPARE(messages, QStringList({w.form.textes_langue.value(message)}));
        QTest::qWait(50);
        QVERIFY(serveur.requetes.isEmpty());
        QVERIFY(!serveur.hasPendingConnections());
    }

    void envoi_et_feuille_de_scores() {
        FenetresScores w;
        ServeurTest serveur;
        w.ecrire("data/synGame", CLE_SERVEUR, serveur.hote());
        const QList<QByteArray> entrees = {entree("Zoé Ü", 900), entree("Bob", 800),
                                           entree("<Al*#%>", 700)};
        // The built-in table is sent even while a personal set is shown.
        w.ecrire("data/inf003", CLE_SCORES, table(entrees), true);
        w.scores->niveau_affiche = w.fichier_niveaux("p.niv");
        w.scores->afficher_scores();
        w.scores->form()->ComboBox_Niveau->setCurrentIndex(1);
        serveur.reponses["/synchro.php"].corps = "ABCDEFGHIJKLMNOPQRS";
        QList<QUrl> ouverts;
        w.scores->IdHTTP1().urlOpener = [&](const QUrl& url) {
            ouverts << url;
            return true;
        };

        w.scores->form()->BitBtn_Web->click();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
        // The game does not fetch the sheet itself.
        QCOMPARE(serveur.requetes.size(), 1);

        const Requete& envoi = serveur.requetes[0];
        QCOMPARE(envoi.methode, QByteArray("POST"));
        QCOMPARE(envoi.chemin, QByteArray("/synchro.php"));
        QCOMPARE(envoi.entetes.value("accept"), QByteArray("text/html, */*"));
        QCOMPARE(envoi.entetes.value("content-type"),
                 QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!envoi.entetes.value("user-agent").isEmpty());
        QVERIFY(envoi.corps.startsWith("synGame="));
        // Escaped bytes: a space, * # % < > and bytes from 128 up, nothing else.
        const QByteArray echappe = envoi.corps.mid(8);
        for (qsizetype i = 0; i < echappe.size(); ++i) {
            const auto b = static_cast<uint8_t>(echappe[i]);
            QVERIFY(b < 128 && b != ' ' && b != '*' && b != '#' && b != '<' && b != '>');
            if (b == '%') {
                const int v = echappe.mid(i + 1, 2).toInt(nullptr, 16);
                QVERIFY(v >= 128 || QByteArray(" *#%<>").contains(char(v)));
                QCOMPARE(echappe.mid(i + 1, 2), echappe.mid(i + 1, 2).toUpper());
                i += 2;
            }
        }
        const QByteArray charge =
            encoding(CLE_SCORES).decode(decompacter_bits(QByteArray::fromPercentEncoding(echappe)));
        const QList<QByteArray> l = charge.split('\n');
        QCOMPARE(l.size(), 7);
        QVERIFY(!l[0].isEmpty());
        QCOMPARE(l[1], QByteArray("1"));
        QCOMPARE(l[2], identifiant_installation(w.chemin("")));
        QCOMPARE(l.mid(3, 3), entrees);
        QCOMPARE(l[6], QByteArray("#END"));

        // The browser gets the server's own page of the sheet.
        QCOMPARE(ouverts, QList<QUrl>{QUrl("http://" + serveur.hote() +
                                           "/saveScores.php?ns=ABCDEFGHIJKLMNO")});
    }

    // Whatever the identifier holds, it only fills the ns value.
    void identifiant_de_la_feuille_data() {
        QTest::addColumn<QByteArray>("identifiant");
        QTest::newRow("letters") << QByteArray("IDENTIFIANT0001");
        QTest::newRow("query and fragment characters") << QByteArray("a&b=c#d?e/f%g h");
        QTest::newRow("user part") << QByteArray("@evil.example/");
    }
    void identifiant_de_la_feuille() {
        QFETCH(QByteArray, identifiant);
        FenetresScores w;
        ServeurTest serveur;
        w.ecrire("data/synGame", CLE_SERVEUR, serveur.hote());
        w.ecrire("data/inf003", CLE_SCORES, table({entree("A", 1)}), true);
        w.scores->form()->ComboBox_Niveau->setCurrentIndex(1);
        serveur.reponses["/synchro.php"].corps = identifiant;
        QList<QUrl> ouverts;
        w.scores->IdHTTP1().urlOpener = [&](const QUrl& url) {
            ouverts << url;
            return false;  // a browser that fails is not reported
        };
        w.scores->BitBtn_WebClick();
        QVERIFY(messages.isEmpty());
        QCOMPARE(ouverts.size(), 1);
        const QUrl& url = ouverts[0];
        QCOMPARE(url.scheme(), QString("http"));
        QCOMPARE(url.authority(), QString::fromLatin1(serveur.hote()));
        QCOMPARE(url.path(), QString("/saveScores.php"));
        QVERIFY(!url.hasFragment());
        const QUrlQuery requete(url);
        QCOMPARE(requete.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(requete.queryItemValue("ns", QUrl::FullyDecoded),
                 QString::fromLatin1(identifiant));
    }

    // A server that never answers: a modal progress dialog names it and
    // offers Cancel; without a cancel the game gives up after ten seconds
    // with text 106. Either way nothing opens and the table stays.
    void serveur_muet_data() {
        QTest::addColumn<bool>("annuler");
        QTest::newRow("cancelled") << true;
        QTest::newRow("time-out") << false;
    }
    void serveur_muet() {
        QFETCH(bool, annuler);
        FenetresScores w;
        ServeurTest serveur;
        serveur.muet = true;
        w.ecrire("data/synGame", CLE_SERVEUR, serveur.hote());
        w.ecrire("data/inf003", CLE_SCORES, table({entree("A", 1)}), true);
        TForm_meilleurs_scores& s = *w.scores;
        s.form()->ComboBox_Niveau->setCurrentIndex(1);
        s.show();
        int ouvertures = 0;
        s.IdHTTP1().urlOpener = [&](const QUrl&) { return ++ouvertures > 0; };

        QString etiquette;
        bool modal = false;
        QTimer::singleShot(300, &s, [&] {
            auto* progres = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (progres == nullptr) {
                return;
            }
            etiquette = progres->labelText();
            // While it waits, no other window of the game takes input.
            modal = progres->isVisible() && progres->windowModality() == Qt::ApplicationModal;
            if (annuler) {
                progres->findChild<QPushButton*>()->click();
            }
        });
        QElapsedTimer duree;
        duree.start();
        s.form()->BitBtn_Web->click();
        const qint64 ms = duree.elapsed();

        QCOMPARE(etiquette, w.form.textes_langue.value(TEXT_SENDING_SCORES).arg(serveur.hote()));
        QVERIFY(etiquette.contains(serveur.hote()));
        QVERIFY(modal);
        QCOMPARE(serveur.requetes.size(), 1);
        QCOMPARE(ouvertures, 0);
        if (annuler) {
            QVERIFY(messages.isEmpty());
            QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
        } else {
            QCOMPARE(messages, QStringList({w.form.textes_langue.value(106)}));
            QVERIFY2(ms >= 9500 && ms < 20000, qPrintable(QString::number(ms)));
        }
        QCOMPARE(w.lire("data/inf003", CLE_SCORES, true), table({entree("A", 1)}));
        s.hide();
    }

    void reponses_du_serveur_data() {
        QTest::addColumn<int>("statut");
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<int>("message");
        QTest::newRow("refused") << 200 << QByteArray("#error") << 108;
        QTest::newRow("empty") << 200 << QByteArray() << 106;
        QTest::newRow("server error") << 500 << QByteArray("ABCDEFGHIJKLMNOP") << 106;
        QTest::newRow("redirect not followed") << 302 << QByteArray("ABCDEFGHIJKLMNOP") << 106;
    }
    void reponses_du_serveur() {
        QFETCH(int, statut);
        QFETCH(QByteArray, corps);
        QFETCH(int, message);
        FenetresScores w;
        ServeurTest serveur;
        w.ecrire("data/synGame", CLE_SERVEUR, serveur.hote());
        w.ecrire("data/inf003", CLE_SCORES, table({entree("A", 1)}), true);
        w.scores->form()->ComboBox_Niveau->setCurrentIndex(1);
        serveur.reponses["/synchro.php"] =
            Reponse{statut, "text/plain", corps, "Location: http://elsewhere.invalid/\r\n"};
        int ouvertures = 0;
        w.scores->IdHTTP1().urlOpener = [&](const QUrl&) { return ++ouvertures > 0; };
        w.scores->BitBtn_WebClick();
        QCOMPARE(messages, QStringList({w.form.textes_langue.value(message)}));
        QCOMPARE(serveur.requetes.size(), 1);
        QCOMPARE(ouvertures, 0);
    }

    void serveur_absent() {
        FenetresScores w;
        quint16 port = 0;
        {
            ServeurTest ferme;
            port = ferme.serverPort();
        }
        w.ecrire("data/synGame", CLE_SERVEUR, "127.0.0.1:" + QByteArray::number(port));
        w.ecrire("data/inf003", CLE_SCORES, table({entree("A", 1)}), true);
        w.scores->form()->ComboBox_Niveau->setCurrentIndex(1);
        w.scores->BitBtn_WebClick();
        QCOMPARE(messages, QStringList({w.form.textes_langue.value(106)}));
        // The table is left as it was.
        QCOMPARE(w.lire("data/inf003", CLE_SCORES, true), table({entree("A", 1)}));
    }

private:
    QStringList messages;
};

QTEST_MAIN(TestEnvoiScores)
#include "test_score_sending.moc"
