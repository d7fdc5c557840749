// Settings rules without windows: the tokenizer, the options and window
// files, the language texts, and the language files the game ships.
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTest>
#include <algorithm>

#include "store/file_keys.h"
#include "store/split.h"
#include "store/recent_files.h"
#include "store/settings_files.h"
#include "store/data_store.h"

using Forme = ConfFenetre::Forme;
Q_DECLARE_METATYPE(ConfFenetre::Forme)

namespace {
const QByteArray CRLF("\r\n");
}

class TestReglages : public QObject {
    Q_OBJECT

private slots:
    void decouper_octets_data();
    void decouper_octets();
    void decouper_chemin();

    void options_data();
    void options();
    void langue_par_defaut_data();
    void langue_par_defaut();
    void nom_langue_remplacable();

    void textes_de_langue_data();
    void textes_anglais_integres();
    void textes_completes_data();
    void textes_completes();
    void textes_de_langue();

    void conf_lue_data();
    void conf_lue();
    void conf_ecrite_data();
    void conf_ecrite();

    void fichiers_de_langue_data();
    void fichiers_de_langue();

    void key_bindings_data();
    void key_bindings();
    void recent_list_data();
    void recent_list();
};

void TestReglages::decouper_octets_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("separateurs");
    QTest::addColumn<QList<QByteArray>>("morceaux");
    QTest::newRow("vide") << QByteArray() << CRLF << QList<QByteArray>{};
    QTest::newRow("que des separateurs") << QByteArray("\r\n\n\r") << CRLF << QList<QByteArray>{};
    QTest::newRow("un morceau") << QByteArray("a") << CRLF << QList<QByteArray>{"a"};
    QTest::newRow("CR LF, LF, CR et lignes vides")
        << QByteArray("\r\nun\r\n\r\ndeux\ntrois\rquatre\n") << CRLF
        << QList<QByteArray>{"un", "deux", "trois", "quatre"};
    QTest::newRow("sans separateurs")
        << QByteArray("a\r\nb") << QByteArray() << QList<QByteArray>{"a\r\nb"};
    QTest::newRow("vide sans separateurs") << QByteArray() << QByteArray() << QList<QByteArray>{};
    QTest::newRow("octets 0 et 255") << QByteArray("\x00\xFF\n\xFF", 4) << CRLF
                                     << QList<QByteArray>{QByteArray("\x00\xFF", 2), "\xFF"};
    QTest::newRow("tabulation") << QByteArray("Nom\t0001200\t05032005") << QByteArray("\t")
                                << QList<QByteArray>{"Nom", "0001200", "05032005"};
    QTest::newRow("separateur repete")
        << QByteArray("a\nb\r\nc") << QByteArray("\n\n\r\n") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("trois separateurs")
        << QByteArray(";a,b;;c d,") << QByteArray(",; ") << QList<QByteArray>{"a", "b", "c", "d"};
    QTest::newRow("octet 0 separateur")
        << QByteArray("x\0\0y\0", 5) << QByteArray("\0", 1) << QList<QByteArray>{"x", "y"};
    QTest::newRow("separateur en tete et en fin")
        << QByteArray("\nun\rdeux\n") << CRLF << QList<QByteArray>{"un", "deux"};
    QByteArray long_texte;
    QList<QByteArray> longs;
    for (int i = 0; i < 200; ++i) {
        longs.append(QByteArray(i % 7 + 1, char('a' + i % 26)));
        long_texte += longs.last() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n\n" : "\r");
    }
    QTest::newRow("200 lignes") << long_texte << CRLF << longs;
}

// The views and the single pieces give the same pieces as decouper(), the
// first n of them when asked for n.
void TestReglages::decouper_octets() {
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, separateurs);
    QFETCH(QList<QByteArray>, morceaux);
    QCOMPARE(decouper(texte, separateurs), morceaux);
    for (qsizetype n = -1; n <= morceaux.size() + 1; ++n) {
        QList<QByteArray> vus;
        for (const QByteArrayView vue : decouper_vues(texte, separateurs, n)) {
            vus.append(vue.toByteArray());
        }
        QCOMPARE(vus, morceaux.mid(0, std::max<qsizetype>(n, 0)));
        QCOMPARE(morceau_numero(texte, separateurs, n).toByteArray(), morceaux.value(n));
    }
}

void TestReglages::decouper_chemin() {
    QCOMPARE(decouper(QStringLiteral("/opt/glouto//app/glouto"), QStringLiteral("/")),
             (QStringList{"opt", "glouto", "app", "glouto"}));
    QCOMPARE(decouper(QString(), QString()), QStringList{});
}

void TestReglages::options_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("difficulte");
    QTest::addColumn<int>("delai");
    QTest::addColumn<int>("sons");
    // The values before reading: "EN", "1", 10, 0.
    QTest::newRow("vide") << QByteArray() << "EN"
                          << "1" << 10 << 0;
    QTest::newRow("ecrit par les options") << QByteArray("FR\n1\n4\n0") << "FR"
                                           << "1" << 10 << 0;
    QTest::newRow("CR LF, lent, sans sons") << QByteArray("DE\r\n2\r\n0\r\n1\r\n") << "DE"
                                            << "2" << 14 << 1;
    QTest::newRow("le plus rapide") << QByteArray("FR\n0\n8\n0") << "FR"
                                    << "0" << 6 << 0;
    QTest::newRow("lignes vides") << QByteArray("\n\nDE\n\n\n0\n\n3\n1") << "DE"
                                  << "0" << 11 << 1;
    QTest::newRow("une seule ligne") << QByteArray("DE") << "DE"
                                     << "1" << 10 << 0;
    QTest::newRow("trois lignes") << QByteArray("FR\n2\n7") << "FR"
                                  << "2" << 7 << 0;
    QTest::newRow("champs non numeriques") << QByteArray("FR\nfacile\nvite\noui") << "FR"
                                           << "1" << 10 << 0;
    QTest::newRow("hors limites") << QByteArray("FR\n3\n9\n2") << "FR"
                                  << "1" << 10 << 0;
    QTest::newRow("negatifs") << QByteArray("FR\n-1\n-1\n-1") << "FR"
                              << "1" << 10 << 0;
    QTest::newRow("hexadecimal") << QByteArray("FR\n0x1\n0x4\n0") << "FR"
                                 << "1" << 10 << 0;
    QTest::newRow("langue inconnue") << QByteArray("XX\n2\n4\n1") << "EN"
                                     << "2" << 10 << 1;
    QTest::newRow("minuscules et espaces") << QByteArray(" de \n 2 \n 5 \n 1 ") << "DE"
                                           << "2" << 9 << 1;
    QTest::newRow("binaire") << QByteArray("\x00\x9C\xFF\x01\x02\x80\x7F", 7) << "EN"
                             << "1" << 10 << 0;
}

void TestReglages::options() {
    QFETCH(QByteArray, texte);
    QFETCH(QString, code);
    QFETCH(QString, difficulte);
    QFETCH(int, delai);
    QFETCH(int, sons);
    const Options o = analyser_options(texte, CRLF, Options{"EN", "1", 10, 0});
    QCOMPARE(o.code_langue, code);
    QCOMPARE(o.difficulte, difficulte);
    QCOMPARE(int(o.delai_jeu), delai);
    QCOMPARE(int(o.choix_sons), sons);
}

void TestReglages::langue_par_defaut_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("code");
    QTest::newRow("français") << QStringLiteral("français") << "FR";
    QTest::newRow("Français") << QStringLiteral("Français") << "FR";
    QTest::newRow("francais") << "francais"
                              << "FR";
    QTest::newRow("Deutsch") << "Deutsch"
                             << "DE";
    QTest::newRow("deutsch") << "deutsch"
                             << "DE";
    QTest::newRow("German") << "German"
                            << "DE";
    QTest::newRow("English") << "English"
                             << "EN";
    QTest::newRow("American English") << "American English"
                                      << "EN";
    QTest::newRow("español") << QStringLiteral("español") << "EN";
    QTest::newRow("Schweizer Hochdeutsch") << "Schweizer Hochdeutsch"
                                           << "EN";
    QTest::newRow("vide") << QString() << "EN";
}

void TestReglages::langue_par_defaut() {
    QFETCH(QString, nom);
    QFETCH(QString, code);
    QCOMPARE(code_langue_par_defaut(nom), code);
}

void TestReglages::nom_langue_remplacable() {
    remplacer_nom_langue_systeme([] { return QStringLiteral("Deutsch"); });
    QCOMPARE(nom_langue_systeme(), QStringLiteral("Deutsch"));
    remplacer_nom_langue_systeme(nullptr);
    QCOMPARE(nom_langue_systeme(), QLocale::system().nativeLanguageName());
}

// The English texts in the executable are the shipped file's, line by line.
void TestReglages::textes_anglais_integres() {
    QFile source(QStringLiteral(GLOUTO_SOURCE_DIR "data/languages/EN.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(source.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList& integres = built_in_english_texts();
    QCOMPARE(integres.size(), lignes.size());
    QCOMPARE(integres.first(), lignes.first());
    QCOMPARE(integres.last(), lignes.last());
    QVERIFY(integres.size() >= NB_TEXTES_LANGUE);
}

// A file with fewer than half the texts is damaged; a shorter one takes
// the texts it lacks from the fallback.
void TestReglages::textes_completes_data() {
    QTest::addColumn<int>("lignes");  // in the file, of 10 fallback texts
    QTest::addColumn<bool>("accepte");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one text") << 1 << false;
    QTest::newRow("just under half") << 4 << false;
    QTest::newRow("half") << 5 << true;
    QTest::newRow("all but one") << 9 << true;
    QTest::newRow("all") << 10 << true;
    QTest::newRow("more") << 12 << true;
}

void TestReglages::textes_completes() {
    QFETCH(int, lignes);
    QFETCH(bool, accepte);
    QStringList anglais;
    for (int i = 0; i < 10; ++i) {
        anglais << QStringLiteral("E%1").arg(i);
    }
    QByteArray texte;
    for (int i = 0; i < lignes; ++i) {
        texte += "F" + QByteArray::number(i) + "\r\n";
    }
    const std::optional<QStringList> textes = completed_language_texts(texte, CRLF, anglais);
    QCOMPARE(textes.has_value(), accepte);
    if (!accepte) {
        return;
    }
    QCOMPARE(textes->size(), std::max(NB_TEXTES_LANGUE, lignes));
    for (int i = 0; i < std::max(lignes, 10); ++i) {
        QCOMPARE(textes->at(i), i < lignes ? QStringLiteral("F%1").arg(i) : anglais[i]);
    }
}

void TestReglages::textes_de_langue_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QStringList>("debut");
    QTest::addColumn<int>("nombre");
    QTest::newRow("vide") << QByteArray() << QStringList{"", ""} << NB_TEXTES_LANGUE;
    QTest::newRow("lignes vides entre les textes")
        << QByteArray("Partie\r\n\r\nNouvelle partie\n\n\nOptions\r\n")
        << QStringList{"Partie", "Nouvelle partie", "Options", ""} << NB_TEXTES_LANGUE;
    QTest::newRow("latin-1") << QByteArray("\xC9\x64iteur\n\xC0 propos")
                             << QStringList{QStringLiteral("Éditeur"), QStringLiteral("À propos")}
                             << NB_TEXTES_LANGUE;
    QByteArray long_texte;
    for (int i = 0; i < NB_TEXTES_LANGUE + 5; ++i) {
        long_texte += "t" + QByteArray::number(i) + "\n";
    }
    QTest::newRow("plus long") << long_texte << QStringList{"t0", "t1"} << NB_TEXTES_LANGUE + 5;
}

void TestReglages::textes_de_langue() {
    QFETCH(QByteArray, texte);
    QFETCH(QStringList, debut);
    QFETCH(int, nombre);
    const QStringList textes = ::textes_de_langue(texte, CRLF);
    QCOMPARE(textes.size(), nombre);
    QCOMPARE(textes.mid(0, debut.size()), debut);
    if (nombre == NB_TEXTES_LANGUE) {
        QCOMPARE(textes.last(), QString());
    }
}

void TestReglages::conf_lue_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<Forme>("forme");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("vide") << QByteArray() << Forme::Defaut << 0 << 0;
    QTest::newRow("deux lignes") << QByteArray("640\r\n480") << Forme::Taille << 640 << 480;
    QTest::newRow("100% et 584") << QByteArray("100%\n584") << Forme::Maximisee << 0 << 0;
    QTest::newRow("100% seul") << QByteArray("100%") << Forme::Maximisee << 0 << 0;
    QTest::newRow("largeur seule") << QByteArray("640") << Forme::Defaut << 0 << 0;
    QTest::newRow("six lignes") << QByteArray("C:/niv.niv\n3\n1\n0\n800\n600") << Forme::Taille
                                << 800 << 600;
    QTest::newRow("six lignes de l'editeur")
        << QByteArray("/jeu/a.niv\n2\n0\n1\n100%\n0") << Forme::Maximisee << 0 << 0;
    QTest::newRow("sept lignes") << QByteArray("a\nb\nc\nd\n700\n500\nz") << Forme::Taille << 700
                                 << 500;
    QTest::newRow("trois lignes") << QByteArray("a\n640\n480") << Forme::Defaut << 0 << 0;
    QTest::newRow("quatre lignes") << QByteArray("a\nb\n640\n480") << Forme::Defaut << 0 << 0;
    QTest::newRow("cinq lignes") << QByteArray("a\nb\nc\n640\n480") << Forme::Defaut << 0 << 0;
    QTest::newRow("largeur non numerique") << QByteArray("large\n480") << Forme::Defaut << 0 << 0;
    QTest::newRow("hauteur non numerique") << QByteArray("640\n48O") << Forme::Defaut << 0 << 0;
    QTest::newRow("zero") << QByteArray("0\n480") << Forme::Defaut << 0 << 0;
    QTest::newRow("negatif") << QByteArray("640\n-480") << Forme::Defaut << 0 << 0;
    QTest::newRow("trop grand") << QByteArray("99999\n480") << Forme::Defaut << 0 << 0;
    QTest::newRow("binaire") << QByteArray("\x01\xFF\x00\n\x80", 5) << Forme::Defaut << 0 << 0;
}

void TestReglages::conf_lue() {
    QFETCH(QByteArray, texte);
    QFETCH(Forme, forme);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    const ConfFenetre conf = analyser_conf_fenetre(texte, CRLF);
    QCOMPARE(conf.forme, forme);
    if (forme == Forme::Taille) {
        QCOMPARE(conf.largeur, largeur);
        QCOMPARE(conf.hauteur, hauteur);
    }
}

void TestReglages::conf_ecrite_data() {
    QTest::addColumn<QByteArray>("ancien");
    QTest::addColumn<bool>("plein_ecran");
    QTest::addColumn<QByteArray>("nouveau");
    QTest::newRow("pas d'ancien") << QByteArray() << false << QByteArray("752\n584");
    QTest::newRow("deux lignes restent deux")
        << QByteArray("640\r\n480") << false << QByteArray("752\n584");
    QTest::newRow("plein ecran") << QByteArray() << true << QByteArray("100%\n584");
    QTest::newRow("six lignes, CR LF devient LF")
        << QByteArray("/jeu/a.niv\r\n2\r\n0\r\n1\r\n100%\r\n0") << false
        << QByteArray("/jeu/a.niv\n2\n0\n1\n752\n584");
    QTest::newRow("trois lignes") << QByteArray("/jeu/a.niv\n2\n0") << false
                                  << QByteArray("/jeu/a.niv\n2\n0\n1\n752\n584");
    QTest::newRow("cinq lignes") << QByteArray("a\nb\nc\nd\ne") << true
                                 << QByteArray("a\nb\nc\nd\n100%\n584");
}

void TestReglages::conf_ecrite() {
    QFETCH(QByteArray, ancien);
    QFETCH(bool, plein_ecran);
    QFETCH(QByteArray, nouveau);
    const QByteArray texte = composer_conf_fenetre(ancien, CRLF, plein_ecran, 752, 584);
    QCOMPARE(texte, nouveau);
    const ConfFenetre relu = analyser_conf_fenetre(texte, CRLF);
    QCOMPARE(relu.forme, plein_ecran ? Forme::Maximisee : Forme::Taille);
}

void TestReglages::fichiers_de_langue_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("reperes");  // texts 0, 29, 34, 35, 36, 54, 138
    QTest::newRow("FR") << "FR" << QStringList{"Partie",  "Glouto 2005", "Oui",   "Non",
                                               "Annuler", "Pause",       "Bouton"};
    QTest::newRow("EN") << "EN" << QStringList{"Game",   "Glouto 2005", "Yes",   "No",
                                               "Cancel", "Pause",       "Button"};
    QTest::newRow("DE") << "DE" << QStringList{"Spiel",     "Glouto 2005", "Ja",   "Nein",
                                               "Abbrechen", "Pause",       "Knopf"};
}

void TestReglages::fichiers_de_langue() {
    QFETCH(QString, code);
    QFETCH(QStringList, reperes);

    // The source: UTF-8, one text per line, no blank line, all in Latin-1.
    QFile source(QStringLiteral(GLOUTO_SOURCE_DIR "data/languages/%1.txt").arg(code));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray utf8 = source.readAll();
    QStringDecoder decodeur(QStringConverter::Utf8);
    const QString texte = decodeur.decode(utf8);
    QVERIFY(!decodeur.hasError());
    QVERIFY(texte.endsWith(QLatin1Char('\n')));
    const QStringList lignes = texte.chopped(1).split(QLatin1Char('\n'));
    QVERIFY2(lignes.size() >= NB_TEXTES_LANGUE, qPrintable(QString::number(lignes.size())));
    // Every language has every text: a missing line would shift the others.
    QFile francais(QStringLiteral(GLOUTO_SOURCE_DIR "data/languages/FR.txt"));
    QVERIFY(francais.open(QIODevice::ReadOnly));
    QCOMPARE(lignes.size(), francais.readAll().count('\n'));
    for (int n = 0; n < lignes.size(); ++n) {
        const QString& ligne = lignes[n];
        QVERIFY2(!ligne.trimmed().isEmpty(), qPrintable(QStringLiteral("text %1 is blank").arg(n)));
        for (const QChar ch : ligne) {
            QVERIFY2(ch.unicode() <= 0xFF,
                     qPrintable(QStringLiteral("text %1 is not Latin-1").arg(n)));
        }
    }

    // The shipped file: the same texts, Latin-1, with the language files' key.
    Save_Fichier fichier(CLE_LANGUES);
    fichier.chemin = QStringLiteral(GLOUTO_APP_DIR "data/languages/%1").arg(code);
    const QByteArray livre = lire_fichier(fichier, 0, {}, {}, false, true);
    QCOMPARE(livre, texte.toLatin1());
    const QStringList textes = ::textes_de_langue(livre, CRLF);
    QCOMPARE(textes.mid(0, lignes.size()), lignes);
    const QList<int> numeros{0, 29, 34, 35, 36, 54, 138};
    for (int i = 0; i < numeros.size(); ++i) {
        QCOMPARE(textes[numeros[i]], reperes[i]);
    }
}

void TestReglages::key_bindings_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("keys");
    // The bindings before reading: 4114, 4115, 4116, 4117, 4100, 32, 1, 2.
    QTest::newRow("empty") << QByteArray() << QList<int>{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
    QTest::newRow("written by the keys dialog")
        << QByteArray("81\r\n65\r\n79\r\n80\r\n16777216\r\n32\r\n3\r\n4\r\n")
        << QList<int>{81, 65, 79, 80, 4100, 32, 3, 4};
    QTest::newRow("two lines, LF, blanks")
        << QByteArray(" 90 \n\n 88\n") << QList<int>{90, 88, 4116, 4117, 4100, 32, 1, 2};
    QTest::newRow("zero, negative, hexadecimal, text")
        << QByteArray("0\n-5\n0x41\nA\n65535\n65536\n7\n9\n10")
        << QList<int>{4114, 4115, 4116, 4117, 65535, 32, 7, 9};
    QTest::newRow("binary") << QByteArray("\x00\xff\r\x80\x7f", 5)
                            << QList<int>{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
}

void TestReglages::key_bindings() {
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, keys);
    const KeyBindings read =
        parse_key_bindings(text, CRLF, KeyBindings{4114, 4115, 4116, 4117, 4100, 32, 1, 2});
    QCOMPARE(QList<int>(read.begin(), read.end()), keys);
}

void TestReglages::recent_list_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("first file") << QByteArray() << "/a/1.niv" << QByteArray("/a/1.niv\r\n");
    QTest::newRow("moved to the top")
        << QByteArray("/a/1.niv\r\n/a/2.niv\r\n/a/3.niv\r\n") << "/a/3.niv"
        << QByteArray("/a/3.niv\r\n/a/1.niv\r\n/a/2.niv\r\n");
    QTest::newRow("sixth drops the oldest") << QByteArray("/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n") << "/6"
                                            << QByteArray("/6\r\n/1\r\n/2\r\n/3\r\n/4\r\n");
    QTest::newRow("damaged: twice, LF, blank lines")
        << QByteArray("/1\n\n/1\r\n/2\n/2\n") << "/3" << QByteArray("/3\r\n/1\r\n/2\r\n");
    QTest::newRow("UTF-8 name") << QByteArray("/1\r\n") << QString::fromUtf8("/caf\u00e9.niv")
                                << QByteArray("/caf\xc3\xa9.niv\r\n/1\r\n");
}

void TestReglages::recent_list() {
    QFETCH(QByteArray, old);
    QFETCH(QString, added);
    QFETCH(QByteArray, written);
    QCOMPARE(recent_files::compose(old, added), written);
    QCOMPARE(recent_files::paths(written).first(), added);
}

QTEST_GUILESS_MAIN(TestReglages)
#include "test_settings_files.moc"
