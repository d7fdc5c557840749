// The main window's settings: options and default language, language texts
// and their captions, the window size read at start-up and written at the
// end. Each case builds a TForm1 on an application folder of its own.
//
// The screen is an offscreen screen of the size named by GLOUTO_TEST_SCREEN
// ("1024x768" when unset), so the rules that depend on it can run with a
// wide and with a narrow screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/main_window.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/file_keys.h"
#include "store/settings_files.h"
#include "store/data_store.h"
#include "ui_main_window.h"

namespace {

// An application folder with the shipped language files.
class Dossier {
public:
    Dossier() {
        QDir().mkpath(temp.filePath("data/languages"));
        for (const char* code : {"FR", "EN", "DE"}) {
            QFile::copy(QStringLiteral(GLOUTO_APP_DIR "data/languages/%1").arg(code),
                        temp.filePath(QStringLiteral("data/languages/%1").arg(code)));
        }
    }
    QString chemin() const { return temp.path() + '/'; }

    void ecrire(const QString& relatif, uint16_t cle, const QByteArray& texte) const {
        Save_Fichier f(cle);
        f.chemin = chemin() + relatif;
        QVERIFY(ecrire_fichier(f, texte, 0, false));
    }
    QByteArray lire(const QString& relatif, uint16_t cle) const {
        Save_Fichier f(cle);
        f.chemin = chemin() + relatif;
        return lire_fichier(f, 0, {}, {}, false, true);
    }
    // A language file whose text N is "T<N>", for `nombre` texts.
    void langue_numerotee(const QString& code, int nombre) const {
        QByteArray texte;
        for (int n = 0; n < nombre; ++n) {
            texte += "T" + QByteArray::number(n) + "\r\n";
        }
        ecrire("data/languages/" + code, CLE_LANGUES, texte);
    }

private:
    QTemporaryDir temp;
};

QRect ecran() {
    return QGuiApplication::primaryScreen()->geometry();
}

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chemins_data();
    void chemins();
    void langue_du_systeme_data();
    void langue_du_systeme();
    void fichier_d_options_data();
    void fichier_d_options();
    void textes_de_la_fenetre();
    void pause_garde_reprendre();
    void changement_de_langue_immediat();
    void langue_courte_et_lignes_vides();
    void langue_vide_ou_incomplete();

    void taille_lue_data();
    void taille_lue();
    void taille_ecrite_data();
    void taille_ecrite();

    void langue_absente();

private:
    std::unique_ptr<TForm1> fenetre(const Dossier& d) {
        return std::make_unique<TForm1>(nullptr, d.chemin());
    }
    QList<toolkit::Message> messages;
};

void TestSettings::init() {
    messages.clear();
    toolkit::intercepter_messages([this](const toolkit::Message& m) { messages.append(m); });
    remplacer_nom_langue_systeme([] { return QStringLiteral("français"); });
}

void TestSettings::cleanup() {
    toolkit::intercepter_messages(nullptr);
    remplacer_nom_langue_systeme(nullptr);
}

void TestSettings::chemins_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("resultat");
    QTest::newRow("dossier absolu") << "/opt/glouto 2005/app/glouto"
                                    << "dossier"
                                    << "/opt/glouto 2005/app/";
    QTest::newRow("barres doublees") << "//opt//app/glouto"
                                     << "dossier"
                                     << "/opt/app/";
    QTest::newRow("dossier relatif") << "app/glouto"
                                     << "dossier"
                                     << "app/";
    QTest::newRow("nom seul") << "glouto"
                              << "dossier"
                              << "";
    QTest::newRow("fichier") << "/home/joueur/niveaux/a.niv"
                             << "fichier"
                             << "a.niv";
    QTest::newRow("autre mode") << "/opt/app/glouto"
                                << "chemin"
                                << QStringLiteral(
                                       "Erreur dans le paramètre \"type\" de la fonction.");
}

void TestSettings::chemins() {
    QFETCH(QString, chemin);
    QFETCH(QString, mode);
    QFETCH(QString, resultat);
    Dossier d;
    const auto f = fenetre(d);
    QCOMPARE(f->extraire_chemin(chemin, mode), resultat);
}

void TestSettings::langue_du_systeme_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("menu_jeu");
    QTest::newRow("français") << QStringLiteral("français") << "FR"
                              << "Partie";
    QTest::newRow("English") << "English"
                             << "EN"
                             << "Game";
    QTest::newRow("Deutsch") << "Deutsch"
                             << "DE"
                             << "Spiel";
    QTest::newRow("español") << QStringLiteral("español") << "EN"
                             << "Game";
}

void TestSettings::langue_du_systeme() {
    QFETCH(QString, nom);
    QFETCH(QString, code);
    QFETCH(QString, menu_jeu);
    remplacer_nom_langue_systeme([nom] { return nom; });
    Dossier d;
    const auto f = fenetre(d);
    QCOMPARE(f->code_langue, code);
    QCOMPARE(f->form()->jeu->title(), menu_jeu);
    QCOMPARE(f->difficulte, QStringLiteral("1"));
    QCOMPARE(int(f->delai_jeu), 10);
    QCOMPARE(int(f->choix_sons), 0);
    QVERIFY(messages.isEmpty());
}

void TestSettings::fichier_d_options_data() {
    QTest::addColumn<QByteArray>("inf002");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("difficulte");
    QTest::addColumn<int>("delai");
    QTest::addColumn<int>("sons");
    // The system says French.
    QTest::newRow("DE l'emporte") << QByteArray("DE\n2\n0\n1") << "DE"
                                  << "2" << 14 << 1;
    QTest::newRow("le plus rapide") << QByteArray("EN\n0\n8\n0") << "EN"
                                    << "0" << 6 << 0;
    QTest::newRow("normal, CR LF") << QByteArray("FR\r\n1\r\n4\r\n0\r\n") << "FR"
                                   << "1" << 10 << 0;
    QTest::newRow("champs abimes") << QByteArray("XX\nun\nvite\n7") << "FR"
                                   << "1" << 10 << 0;
    QTest::newRow("deux lignes") << QByteArray("EN\n2") << "EN"
                                 << "2" << 10 << 0;
    QTest::newRow("binaire") << QByteArray("\x00\xFF\x13\x80\n\x01", 6) << "FR"
                             << "1" << 10 << 0;
}

void TestSettings::fichier_d_options() {
    QFETCH(QByteArray, inf002);
    QFETCH(QString, code);
    QFETCH(QString, difficulte);
    QFETCH(int, delai);
    QFETCH(int, sons);
    Dossier d;
    d.ecrire("data/inf002", CLE_OPTIONS, inf002);
    const auto f = fenetre(d);
    QCOMPARE(f->code_langue, code);
    QCOMPARE(f->difficulte, difficulte);
    QCOMPARE(int(f->delai_jeu), delai);
    // The speed reaches the game model's ticks.
    f->new_gameClick();
    QCOMPARE(f->game().tick_ms(), delai);
    f->abandonner_partie();
    QCOMPARE(int(f->choix_sons), sons);
    QCOMPARE(f->textes_langue.value(29), QStringLiteral("Glouto 2005"));
    QVERIFY(messages.isEmpty());
}

void TestSettings::textes_de_la_fenetre() {
    Dossier d;
    d.langue_numerotee("FR", NB_TEXTES_LANGUE);
    const auto f = fenetre(d);
    const Ui::TForm1& ui = *f->form();
    const QList<std::pair<QString, QString>> attendus{
        {ui.jeu->title(), "T0"},
        {ui.new_game->text(), "T1"},
        {ui.new_game_niv_persos->text(), "T2"},
        {ui.options->text(), "T3"},
        {ui.quitter->text(), "T4"},
        {ui.editeur->title(), "T5"},
        {ui.gestion_niveaux->text(), "T6"},
        {ui.aide_glouto->text(), "T7"},
        {ui.version->text(), "T8"},
        {ui.a_propos->text(), "T9"},
        {ui.Pause->text(), "T54"},
        {ui.fin_du_jeu->text(), "T57"},
        {ui.meilleurs_scores->text(), "T58"},
        {ui.Site_web->text(), "T110"},
        {ui.Label_Niveau->text(), "T17 :"},
        {ui.Label_Score->text(), "T98 :"},
        {ui.Label_Vies->text(), "T99 :"},
        {ui.Panel_Lost->text(), "T117"},
        {ui.Config_clavier->text(), "T120"},
        {ui.Panel_Pause->text(), "T54"},
        {ui.aide->title(), "?"},
    };
    for (const auto& [vu, attendu] : attendus) {
        QCOMPARE(vu, attendu);
    }
    QCOMPARE(f->fichier_aide, d.chemin() + "help/glouto_fr.hlp");
}

void TestSettings::pause_garde_reprendre() {
    Dossier d;
    const auto f = fenetre(d);
    f->etat_partie = 1;
    f->appliquer_textes();
    QCOMPARE(f->form()->Pause->text(), QStringLiteral("Reprendre"));
    QCOMPARE(f->form()->Panel_Pause->text(), QStringLiteral("Pause"));
    f->etat_partie = 2;
}

void TestSettings::changement_de_langue_immediat() {
    Dossier d;
    const auto f = fenetre(d);
    QCOMPARE(f->form()->new_game->text(), QStringLiteral("Nouvelle partie"));
    f->code_langue = QStringLiteral("DE");
    f->charger_langue();
    f->appliquer_textes();
    QCOMPARE(f->form()->jeu->title(), QStringLiteral("Spiel"));
    QCOMPARE(f->form()->new_game->text(), QStringLiteral("Neues Spiel"));
    QCOMPARE(f->form()->Label_Score->text(), QStringLiteral("Punkte :"));
    QCOMPARE(f->fichier_aide, d.chemin() + "help/glouto_de.hlp");
    f->code_langue = QStringLiteral("EN");
    f->charger_langue();
    f->appliquer_textes();
    QCOMPARE(f->form()->quitter->text(), QStringLiteral("Quit"));
    QCOMPARE(f->form()->Label_Vies->text(), QStringLiteral("Lives :"));
    QVERIFY(messages.isEmpty());
}

// Four texts (blank lines do not count) are fewer than half: the file is
// damaged, the player is told which, and the game goes on in English.
void TestSettings::langue_courte_et_lignes_vides() {
    Dossier d;
    d.ecrire("data/languages/FR", CLE_LANGUES, "Partie\r\n\r\n\r\nNouvelle\n\nAutre\n");
    const auto f = fenetre(d);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].texte,
             QStringLiteral(
                 "The language file definition (\"data/languages/FR\") could not be charged."));
    QVERIFY(!Application::terminaison_demandee());
    QCOMPARE(f->textes_langue.mid(0, built_in_english_texts().size()), built_in_english_texts());
    QCOMPARE(f->form()->jeu->title(), built_in_english_texts().value(0));
    QVERIFY(!f->form()->options->text().isEmpty());
}

// An empty file is damaged too; a file lacking its last texts keeps its own
// and takes the missing ones from English, without a word.
void TestSettings::langue_vide_ou_incomplete() {
    const QStringList& anglais = built_in_english_texts();
    {
        Dossier d;
        d.ecrire("data/languages/FR", CLE_LANGUES, "");
        const auto f = fenetre(d);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(f->form()->jeu->title(), anglais.value(0));
    }
    messages.clear();
    Dossier d;
    d.langue_numerotee("FR", int(anglais.size()) - 10);
    const auto f = fenetre(d);
    QVERIFY(messages.isEmpty());
    QCOMPARE(f->textes_langue.value(0), QStringLiteral("T0"));
    QCOMPARE(f->textes_langue.value(anglais.size() - 11),
             QStringLiteral("T%1").arg(anglais.size() - 11));
    QCOMPARE(f->textes_langue.mid(anglais.size() - 10, 10), anglais.mid(anglais.size() - 10));
}

void TestSettings::taille_lue_data() {
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<bool>("maximisee");
    QTest::addColumn<QSize>("taille");
    const bool ecran_large = ecran().width() > 800;
    QTest::newRow("pas de fichier") << QByteArray() << !ecran_large << QSize(752, 584);
    QTest::newRow("100% et 584") << QByteArray("100%\r\n584") << true << QSize();
    QTest::newRow("640 x 480") << QByteArray("640\n480") << false << QSize(640, 480);
    QTest::newRow("760 x 600") << QByteArray("760\n600") << false << QSize(760, 600);
    QTest::newRow("six lignes") << QByteArray("/a.niv\n1\n1\n1\n770\n560") << false
                                << QSize(770, 560);
    QTest::newRow("six lignes de l'editeur")
        << QByteArray("/a.niv\n1\n1\n1\n100%\n0") << true << QSize();
    QTest::newRow("quatre lignes")
        << QByteArray("/a.niv\n1\n760\n600") << !ecran_large << QSize(752, 584);
    QTest::newRow("non numerique") << QByteArray("large\nhaut") << !ecran_large << QSize(752, 584);
    QTest::newRow("32767 x 32767, bounded by the screen")
        << QByteArray("32767\n32767") << false << ecran().size();
}

void TestSettings::taille_lue() {
    QFETCH(QByteArray, conf);
    QFETCH(bool, maximisee);
    QFETCH(QSize, taille);
    Dossier d;
    if (!conf.isEmpty()) {
        d.ecrire("data/conf.inf", CLE_CONF, conf);
    }
    const auto f = fenetre(d);
    QCOMPARE(bool(f->windowState() & Qt::WindowMaximized), maximisee);
    if (!maximisee) {
        // The window never gets smaller than its minimum size.
        QCOMPARE(f->size(), taille.expandedTo(f->minimumSize()));
        QCOMPARE(f->pos(),
                 QPoint((ecran().width() - f->width()) / 2, (ecran().height() - f->height()) / 2));
    }
}

void TestSettings::taille_ecrite_data() {
    QTest::addColumn<QByteArray>("ancien");
    QTest::addColumn<int>("largeur");  // 0: maximised, -1: as wide as the screen
    QTest::addColumn<QByteArray>("nouveau");
    QTest::newRow("pas de fichier") << QByteArray() << 760 << QByteArray("760\n600");
    QTest::newRow("deux lignes restent deux")
        << QByteArray("640\r\n480") << 770 << QByteArray("770\n600");
    QTest::newRow("six lignes gardent les quatre premieres")
        << QByteArray("/jeux/mes niveaux.niv\r\n3\r\n0\r\n1\r\n100%\r\n0") << 760
        << QByteArray("/jeux/mes niveaux.niv\n3\n0\n1\n760\n600");
    QTest::newRow("maximisee") << QByteArray("640\n480") << 0 << QByteArray("100%\n600");
    QTest::newRow("aussi large que l'ecran") << QByteArray() << -1 << QByteArray("100%\n600");
    QTest::newRow("wider than the screen is written as the screen's width")
        << QByteArray() << 32000 << QByteArray("100%\n600");
}

void TestSettings::taille_ecrite() {
    QFETCH(QByteArray, ancien);
    QFETCH(int, largeur);
    QFETCH(QByteArray, nouveau);
    Dossier d;
    if (!ancien.isEmpty()) {
        d.ecrire("data/conf.inf", CLE_CONF, ancien);
    }
    {
        const auto f = fenetre(d);
        f->setWindowState(Qt::WindowNoState);
        f->resize(largeur > 0 ? largeur : ecran().width(), 600);
        if (largeur == 0) {
            f->setWindowState(Qt::WindowMaximized);
            nouveau.replace("600", QByteArray::number(f->height()));
        }
        if (f->width() != (largeur > 0 ? largeur : f->width())) {
            QSKIP("the screen is too narrow for this window width");
        }
    }
    QCOMPARE(d.lire("data/conf.inf", CLE_CONF), nouveau);
}

void TestSettings::langue_absente() {
    Dossier d;
    d.ecrire("data/inf002", CLE_OPTIONS, "EN\n1\n4\n0");
    QVERIFY(QFile::remove(d.chemin() + "data/languages/EN"));
    const auto f = fenetre(d);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].titre, QStringLiteral("Error"));
    QCOMPARE(messages[0].texte,
             QStringLiteral(
                 "The language file definition (\"data/languages/EN\") could not be charged."));
    QVERIFY(messages[0].style == toolkit::StyleMessage::Avertissement);
    QVERIFY(Application::terminaison_demandee());
    QCOMPARE(f->textes_langue.size(), NB_TEXTES_LANGUE);
    QCOMPARE(f->form()->jeu->title(), QString());
}

int main(int argc, char** argv) {
    // An offscreen screen of a chosen size.
    const QByteArray taille = qEnvironmentVariable("GLOUTO_TEST_SCREEN", "1024x768").toLatin1();
    const QList<QByteArray> dimensions = taille.split('x');
    QTemporaryDir dossier;
    const QString config = dossier.filePath("ecran.json");
    QFile fichier(config);
    if (dimensions.size() != 2 || !fichier.open(QIODevice::WriteOnly)) {
        return 2;
    }
    fichier.write("{\"screens\":[{\"name\":\"Ecran\",\"x\":0,\"y\":0,\"width\":" + dimensions[0] +
                  ",\"height\":" + dimensions[1] +
                  ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    fichier.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings.moc"
