// The data-file store: the byte transform, the 9-bit packing and whole-file
// reads and writes, byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/data_store.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

QByteArray tous_les_octets() {
    QByteArray t;
    for (int b = 0; b < 256; ++b) {
        t.append(static_cast<char>(b));
    }
    return t;
}

QByteArray octets_de(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return f.readAll();
}

void poser_octets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

struct Journal {
    struct Message {
        QString texte, titre;
        ServicesStore::Style style;
    };
    QList<Message> messages;
    int fins = 0;
    QStringList write_failures;
};

// Unpacking as compactage.h words it, one bit at a time: 9-bit groups from
// the start, the marker dropped; the last group's data is the 8 - m bits
// after its marker, then the last m bits of the string.
QByteArray decompacter_bit_a_bit(const QByteArray& texte) {
    const qsizetype n = texte.size() * 8;
    const auto bit = [&](qsizetype i) {
        return i < 0 || i >= n ? 0 : (static_cast<uint8_t>(texte[i / 8]) >> (7 - i % 8)) & 1;
    };
    QByteArray resultat;
    for (qsizetype debut = 0; debut < n; debut += 9) {
        int octet = 0;
        if (n - debut > 16) {
            for (int k = 1; k <= 8; ++k) {
                octet = (octet << 1) | bit(debut + k);
            }
            resultat.append(static_cast<char>(octet));
            continue;
        }
        const int m = 8 - static_cast<int>(n % 9);
        for (int k = 1; k <= 8 - m; ++k) {
            octet = (octet << 1) | bit(debut + k);
        }
        for (int k = m; k >= 1; --k) {
            octet = (octet << 1) | bit(n - k);
        }
        resultat.append(static_cast<char>(octet));
        break;
    }
    return resultat;
}

}  // namespace

class TestStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void encode_exemples_data();
    void encode_exemples();
    void decode_inverse_encode_data();
    void decode_inverse_encode();
    void seule_la_cle_modulo_256_compte();

    void compacter_exemples_data();
    void compacter_exemples();
    void compacter_aller_retour();
    void decompacter_texte_quelconque();
    void decompacter_comme_bit_a_bit();

    void fichier_octet_pour_octet_data();
    void fichier_octet_pour_octet();
    void lecture_de_fichier_ecrit_ailleurs();
    void ecrire_vide_tronque();
    void lecture_avec_une_autre_cle();
    void lecture_absente();
    void lecture_absente_signalee();
    void lecture_bornee_data();
    void lecture_bornee();
    void ecriture_messages_data();
    void ecriture_messages();
    void ecriture_impossible_garde_l_ancien_data();
    void ecriture_impossible_garde_l_ancien();
    void ecriture_interrompue_garde_l_ancien();

private:
    Journal journal;
    std::unique_ptr<QTemporaryDir> temp;
    QDir dossier;
};

void TestStore::init() {
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    dossier = QDir(temp->path());
    journal = Journal();
    installer_services_store(ServicesStore{
        [this](const QString& texte, const QString& titre, ServicesStore::Style style) {
            journal.messages.append({texte, titre, style});
        },
        [this] { ++journal.fins; },
        [this](const QString& path) { journal.write_failures << path; }});
}

void TestStore::cleanup() {
    installer_services_store(ServicesStore());
}

void TestStore::encode_exemples_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("cle");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("vide") << QByteArray() << 58 << QByteArray();
    QTest::newRow("un octet") << QByteArray("\xFF", 1) << 3 << QByteArray("\x02", 1);
    QTest::newRow("cle 0, impair") << QByteArray("abcde") << 0 << QByteArray("badce");
    QTest::newRow("cle 0, pair") << QByteArray("abcd") << 0 << QByteArray("badc");
    QTest::newRow("cle 1") << QByteArray("AB") << 1 << QByteArray("CB");
    QTest::newRow("zero et 255") << QByteArray("\x00\xFF\x80", 3) << 1
                                 << QByteArray("\x00\x01\x81", 3);
    QTest::newRow("cle 97, accent latin-1")
        << QByteArray("\xE9t\xE9", 3) << 97 << QByteArray("\xD5\x4A\x4A", 3);
}

void TestStore::encode_exemples() {
    QFETCH(QByteArray, texte);
    QFETCH(int, cle);
    QFETCH(QByteArray, attendu);
    const encoding e(static_cast<uint16_t>(cle));
    QCOMPARE(e.encode(texte), attendu);
    QCOMPARE(e.decode(attendu), texte);
}

void TestStore::decode_inverse_encode_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("un octet") << QByteArray("\x00", 1);
    QTest::newRow("trois octets") << QByteArray("x\xFFy");
    QTest::newRow("tous les octets") << tous_les_octets();
    QTest::newRow("tous les octets, impair") << tous_les_octets().left(255);
}

void TestStore::decode_inverse_encode() {
    QFETCH(QByteArray, texte);
    for (int cle = 0; cle < 512; ++cle) {
        const encoding e(static_cast<uint16_t>(cle));
        const QByteArray code = e.encode(texte);
        QCOMPARE(code.size(), texte.size());
        QCOMPARE(e.decode(code), texte);
        if (texte.size() % 2 == 1) {
            QCOMPARE(
                static_cast<unsigned char>(code.back()),
                static_cast<unsigned char>((static_cast<unsigned char>(texte.back()) + cle) % 256));
        }
    }
}

void TestStore::seule_la_cle_modulo_256_compte() {
    const QByteArray t = tous_les_octets();
    for (int cle = 0; cle < 256; ++cle) {
        QCOMPARE(encoding(static_cast<uint16_t>(cle + 256)).encode(t),
                 encoding(static_cast<uint16_t>(cle)).encode(t));
        QCOMPARE(encoding(static_cast<uint16_t>(cle + 65280)).encode(t),
                 encoding(static_cast<uint16_t>(cle)).encode(t));
    }
    QVERIFY(encoding(1).encode(t) != encoding(2).encode(t));
}

void TestStore::compacter_exemples_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("compacte");
    QTest::newRow("vide") << QByteArray() << QByteArray();
    QTest::newRow("0xFF") << QByteArray("\xFF", 1) << QByteArray("\xFF\x01", 2);
    // 1 00000000 1 00000000 -> 10000000 01000000 00
    QTest::newRow("deux zeros") << QByteArray(2, '\0') << QByteArray("\x80\x40\x00", 3);
    // 72 bits: no filler.
    QTest::newRow("huit zeros") << QByteArray(8, '\0')
                                << QByteArray("\x80\x40\x20\x10\x08\x04\x02\x01\x00", 9);
    // 1 01000001 1 01000010 -> 10100000 11010000 10
    QTest::newRow("AB") << QByteArray("AB") << QByteArray("\xA0\xD0\x02", 3);
}

void TestStore::compacter_exemples() {
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, compacte);
    QCOMPARE(compacter_bits(texte), compacte);
    QCOMPARE(decompacter_bits(compacte), texte);
}

void TestStore::compacter_aller_retour() {
    const QByteArray source = tous_les_octets() + tous_les_octets();
    for (int n = 0; n <= 300; ++n) {
        // A window over all the byte values, starting at various places.
        const QByteArray t = source.mid((n * 37) % 200, n);
        const QByteArray c = compacter_bits(t);
        QCOMPARE(c.size(), (9 * n + 7) / 8);
        QCOMPARE(decompacter_bits(c), t);
        const QByteArray uns(n, '\xFF');
        QCOMPARE(decompacter_bits(compacter_bits(uns)), uns);
    }
}

void TestStore::decompacter_texte_quelconque() {
    // Lengths that packing never produces still give a text, without failing.
    for (int n = 0; n <= 40; ++n) {
        const QByteArray t(n, '\x5A');
        const QByteArray d = decompacter_bits(t);
        QVERIFY(d.size() <= (8 * n) / 9 + 1);
    }
}

void TestStore::decompacter_comme_bit_a_bit() {
    // Any bytes, of every length up to 80, packed or not, every bit position
    // of a group in its byte included.
    uint32_t graine = 12345;
    for (int n = 0; n <= 80; ++n) {
        for (int essai = 0; essai < 8; ++essai) {
            QByteArray t;
            for (int i = 0; i < n; ++i) {
                graine = graine * 1103515245u + 12345u;
                t.append(static_cast<char>(graine >> 24));
            }
            QCOMPARE(decompacter_bits(t), decompacter_bit_a_bit(t));
        }
        QCOMPARE(decompacter_bits(QByteArray(n, '\xFF')),
                 decompacter_bit_a_bit(QByteArray(n, '\xFF')));
    }
}

void TestStore::fichier_octet_pour_octet_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<bool>("compacter");
    QTest::newRow("vide") << QByteArray() << false;
    QTest::newRow("CR LF et zeros") << QByteArray("a\r\nb\nc\0\0", 8) << false;
    QTest::newRow("tous les octets") << tous_les_octets() << false;
    QTest::newRow("tous les octets, compacte") << tous_les_octets() << true;
    QTest::newRow("impair, compacte") << QByteArray("Glouto\t0001200\t05032005\r\n") << true;
}

void TestStore::fichier_octet_pour_octet() {
    QFETCH(QByteArray, texte);
    QFETCH(bool, compacter);
    Save_Fichier f(162);
    f.chemin = dossier.filePath("inf003");
    QVERIFY(ecrire_fichier(f, texte, 0, compacter));
    QByteArray attendu = encoding(162).encode(texte);
    if (compacter) {
        attendu = compacter_bits(attendu);
    }
    QCOMPARE(octets_de(f.chemin), attendu);
    QCOMPARE(lire_fichier(f, 0, {}, {}, compacter, true), texte);
    QCOMPARE(lire_fichier(f, 0, {}, {}, false, false), attendu);
    QVERIFY(journal.messages.isEmpty());
    // Nothing is left beside the file.
    QCOMPARE(dossier.entryList(QDir::Files | QDir::Hidden), QStringList{"inf003"});
}

void TestStore::lecture_de_fichier_ecrit_ailleurs() {
    // "FR\n1\n4\n0" with key 71, as any tool following the format writes it.
    const QByteArray sur_disque("\x99\x8D\x78\x51\x7B\x51\x77\x51", 8);
    Save_Fichier f(71);
    f.chemin = dossier.filePath("inf002");
    poser_octets(f.chemin, sur_disque);
    QCOMPARE(lire_fichier(f, 0, {}, {}, false, true), QByteArray("FR\n1\n4\n0"));
    QVERIFY(ecrire_fichier(f, "FR\n1\n4\n0", 0, false));
    QCOMPARE(octets_de(f.chemin), sur_disque);
}

void TestStore::ecrire_vide_tronque() {
    Save_Fichier f(58);
    f.chemin = dossier.filePath("conf.inf");
    poser_octets(f.chemin, "ancien contenu");
    QVERIFY(ecrire_fichier(f, QByteArray(), 0, false));
    QCOMPARE(octets_de(f.chemin), QByteArray());
    QCOMPARE(lire_fichier(f, 0, {}, {}, false, true), QByteArray());
}

void TestStore::lecture_avec_une_autre_cle() {
    Save_Fichier ecrit(58);
    ecrit.chemin = dossier.filePath("conf.inf");
    const QByteArray texte("752\r\n584");
    QVERIFY(ecrire_fichier(ecrit, texte, 0, false));
    Save_Fichier lu(71);
    lu.chemin = ecrit.chemin;
    const QByteArray autre = lire_fichier(lu, 0, {}, {}, false, true);
    QCOMPARE(autre.size(), texte.size());
    QVERIFY(autre != texte);
    QVERIFY(journal.messages.isEmpty());
}

void TestStore::lecture_absente() {
    Save_Fichier f(186);
    f.chemin = dossier.filePath("clavier");
    QCOMPARE(lire_fichier(f, 0, QStringLiteral("x"), QStringLiteral("y"), false, true),
             QByteArray());
    f.chemin = dossier.path();  // a folder is no file
    QCOMPARE(lire_fichier(f, 0, {}, {}, false, true), QByteArray());
    QVERIFY(journal.messages.isEmpty());
    QCOMPARE(journal.fins, 0);
}

void TestStore::lecture_absente_signalee() {
    Save_Fichier f(97);
    f.chemin = dossier.filePath("languages/XX");
    QCOMPARE(
        lire_fichier(f, 1, QStringLiteral("pas de langue"), QStringLiteral("Error"), false, true),
        QByteArray());
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].texte, QStringLiteral("pas de langue"));
    QCOMPARE(journal.messages[0].titre, QStringLiteral("Error"));
    QVERIFY(journal.messages[0].style == ServicesStore::Style::Avertissement);
    QCOMPARE(journal.fins, 1);
}

// Files past their kind's limit, and a device that never ends, are refused
// like a missing file (with the warning when one is asked for).
void TestStore::lecture_bornee_data() {
    QTest::addColumn<int>("cle");
    QTest::addColumn<qint64>("taille");  // -1: /dev/zero
    QTest::addColumn<bool>("lu");
    QTest::newRow("settings at the limit") << 58 << read_limit(58) << true;
    QTest::newRow("settings one byte over") << 58 << read_limit(58) + 1 << false;
    QTest::newRow("level file of 3 MB") << 149 << qint64(3 * 1024 * 1024) << true;
    QTest::newRow("level file one byte over") << 149 << read_limit(149) + 1 << false;
    QTest::newRow("scores one byte over") << 162 << read_limit(162) + 1 << false;
    QTest::newRow("/dev/zero as a level file") << 149 << qint64(-1) << false;
    QTest::newRow("/dev/zero as settings") << 58 << qint64(-1) << false;
}

void TestStore::lecture_bornee() {
    QFETCH(int, cle);
    QFETCH(qint64, taille);
    QFETCH(bool, lu);
    Save_Fichier f{uint16_t(cle)};
    if (taille < 0) {
        if (!QFileInfo::exists("/dev/zero")) {
            QSKIP("no /dev/zero here");
        }
        f.chemin = QStringLiteral("/dev/zero");
    } else {
        f.chemin = dossier.filePath("gros");
        poser_octets(f.chemin, QByteArray(taille, 'a'));
    }
    const QByteArray texte =
        lire_fichier(f, 1, QStringLiteral("illisible"), QStringLiteral("Erreur"), false, false);
    QCOMPARE(texte.size(), lu ? taille : 0);
    QCOMPARE(journal.messages.size(), lu ? 0 : 1);
    QCOMPARE(journal.fins, lu ? 0 : 1);
}

void TestStore::ecriture_messages_data() {
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<bool>("reussite");
    QTest::newRow("fichier neuf") << QStringLiteral("neuf.niv") << true;
    QTest::newRow("dossier absent") << QStringLiteral("absent/neuf.niv") << false;
    QTest::newRow("parent est un fichier") << QStringLiteral("un_fichier/neuf.niv") << false;
    QTest::newRow("cible est un dossier") << QStringLiteral("un_dossier") << false;
}

void TestStore::ecriture_messages() {
    QFETCH(QString, relatif);
    QFETCH(bool, reussite);
    poser_octets(dossier.filePath("un_fichier"), "x");
    QVERIFY(dossier.mkpath("un_dossier"));
    Save_Fichier f(149);
    f.chemin = dossier.filePath(relatif);
    f.texte_ok = QStringLiteral("Niveau enregistré");
    f.titre_ok = QStringLiteral("Glouto");
    f.texte_echec = QStringLiteral("Échec");
    f.titre_echec = QStringLiteral("Erreur");
    QCOMPARE(ecrire_fichier(f, "niveau", 1, false), reussite);
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].texte, reussite ? f.texte_ok : f.texte_echec);
    QCOMPARE(journal.messages[0].titre, reussite ? f.titre_ok : f.titre_echec);
    QVERIFY(journal.write_failures.isEmpty());
    // Without messages a success shows nothing; a failure is still told,
    // with the file's path, unless the caller tells it itself.
    journal.messages.clear();
    ecrire_fichier(f, "niveau", 0, false);
    QVERIFY(journal.messages.isEmpty());
    QCOMPARE(journal.write_failures, reussite ? QStringList() : QStringList{f.chemin});
    journal.write_failures.clear();
    f.reports_own_failure = true;
    ecrire_fichier(f, "niveau", 0, false);
    QVERIFY(journal.messages.isEmpty());
    QVERIFY(journal.write_failures.isEmpty());
}

void TestStore::ecriture_impossible_garde_l_ancien_data() {
    QTest::addColumn<bool>("dossier_en_lecture_seule");
    QTest::newRow("fichier en lecture seule") << false;
    QTest::newRow("dossier en lecture seule") << true;
}

void TestStore::ecriture_impossible_garde_l_ancien() {
    QFETCH(bool, dossier_en_lecture_seule);
    const QString sous = dossier.filePath("protege");
    QVERIFY(QDir().mkpath(sous));
    Save_Fichier f(203);
    f.chemin = sous + "/inf001";
    f.texte_echec = QStringLiteral("echec");
    QVERIFY(ecrire_fichier(f, "ancien\r\n", 0, false));
    const QByteArray ancien = octets_de(f.chemin);
    if (dossier_en_lecture_seule) {
        QVERIFY(QFile::setPermissions(sous, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QVERIFY(QFile::setPermissions(f.chemin, QFile::ReadOwner));
    }
    // Some accounts write through any permission; then there is nothing to see.
    QFile essai(dossier_en_lecture_seule ? sous + "/essai" : f.chemin);
    const bool contourne = essai.open(QIODevice::Append);
    essai.close();
    const bool ecrit = contourne ? false : ecrire_fichier(f, "nouveau", 1, false);
    QFile::setPermissions(sous, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(f.chemin, QFile::ReadOwner | QFile::WriteOwner);
    if (contourne) {
        QSKIP("this account ignores file permissions");
    }
    QVERIFY(!ecrit);
    QCOMPARE(octets_de(f.chemin), ancien);
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].texte, QStringLiteral("echec"));
}

void TestStore::ecriture_interrompue_garde_l_ancien() {
#ifdef Q_OS_UNIX
    // A file-size limit makes the disk "full" for this process.
    Save_Fichier f(162);
    f.chemin = dossier.filePath("inf003");
    f.texte_ok = QStringLiteral("ok");
    f.texte_echec = QStringLiteral("echec");
    const QByteArray ancien_texte("places\r\n-\r\n-\r\n");
    QVERIFY(ecrire_fichier(f, ancien_texte, 0, true));
    const QByteArray ancien = octets_de(f.chemin);

    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
    const auto ancien_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petit = avant;
    petit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &petit), 0);
    const bool ecrit = ecrire_fichier(f, QByteArray(100000, 'x'), 1, true);
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancien_signal);

    QVERIFY(!ecrit);
    QCOMPARE(octets_de(f.chemin), ancien);
    QCOMPARE(lire_fichier(f, 0, {}, {}, true, true), ancien_texte);
    QCOMPARE(journal.messages.size(), 1);
    QCOMPARE(journal.messages[0].texte, QStringLiteral("echec"));
    QCOMPARE(dossier.entryList(QDir::Files | QDir::Hidden), QStringList{"inf003"});
#else
    QSKIP("needs a file-size limit");
#endif
}

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
