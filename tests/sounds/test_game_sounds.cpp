// The game's sounds as a player hears them: effects on the events of play,
// the sound setting, the defeat and victory music and their closing.
#include <QTemporaryDir>
#include <QtTest>

#include "disk_output.h"
#include "app_folder.h"
#include "ui/main_window.h"
#include "window_game.h"
#include "platform/application.h"
#include "platform/midi_player.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "platform/toolkit.h"

namespace {

// The application folder with the shipped music, less the files named.
class DossierAvecMusique : public DossierAppli {
public:
    explicit DossierAvecMusique(const QStringList& sans = {}) {
        QDir().mkpath(chemin() + "music");
        const QDir musique(QStringLiteral(GLOUTO_APP_DIR "music"));
        for (const QString& nom : musique.entryList(QDir::Files)) {
            if (!sans.contains(nom)) {
                QFile::copy(musique.filePath(nom), chemin() + "music/" + nom);
            }
        }
    }
};

QTemporaryDir& dossier_sortie() {
    static QTemporaryDir d;
    return d;
}

}  // namespace

class TestSonsPartie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
    }

    void un_pellet_s_entend() {
        DossierAvecMusique d;
        TForm1 f(nullptr, d.chemin());
        f.choix_sons = 0;
        const auto son = sortie->capture([&] { f.rejouer(SoundBank::Pellet); }, 250);
        QVERIFY(f.sons->isLoaded(SoundBank::Pellet));
        QVERIFY2(son.peak() > 1000, qPrintable(QString("peak %1").arg(son.peak())));
    }

    void des_pellets_rapproches_redemarrent_le_son() {
        DossierAvecMusique d;
        TForm1 f(nullptr, d.chemin());
        f.choix_sons = 0;
        for (int i = 0; i < 8; ++i) {
            f.rejouer(SoundBank::Pellet);
            QTest::qWait(10);
        }
        QVERIFY(f.sons->isPlaying(SoundBank::Pellet));
        // One pellet sound lasts 75 ms: a queue of eight would still sound
        // after 250 ms, a restarted one has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!f.sons->isPlaying(SoundBank::Pellet), 250);
    }

    void sons_coupes_rien_ne_s_entend_mais_tout_se_ferme() {
        DossierAvecMusique d;
        TForm1 f(nullptr, d.chemin());
        f.choix_sons = 0;
        f.fichier_niveaux.clear();
        f.nouvelle_partie();
        gagner_la_partie(f);
        QCOMPARE(f.midi->playingAlias().toLower(), QString("soundwin"));

        f.choix_sons = 1;
        f.masquer_jeu(true);  // stops the effects and closes the music anyway
        QVERIFY(!f.midi->isOpen("soundWin"));
        QVERIFY(f.midi->playingAlias().isEmpty());
        QTest::qWait(200);
        const auto son = sortie->capture(
            [&] {
                f.rejouer(SoundBank::Pellet);
                f.jouer(SoundBank::Explosion);
                f.nouvelle_partie();  // the level-start jingle stays silent too
            },
            300);
        QVERIFY(!f.sons->isPlaying(SoundBank::Pellet));
        QVERIFY(!f.sons->isPlaying(SoundBank::Explosion));
        QVERIFY(!f.sons->isPlaying(SoundBank::LevelStart));
        QVERIFY2(son.peak() < 50, qPrintable(QString("peak %1").arg(son.peak())));
        f.abandonner_partie();
    }

    void la_defaite_joue_lost_puis_la_musique() {
        DossierAvecMusique d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        f.choix_sons = 0;
        f.nouvelle_partie();
        f.choix_sons = 0;  // a new game reads the options file: none here
        passer_le_bandeau(f);
        f.model_for_tests().setup_state().lives = 1;
        attraper_le_glouto(f);
        QVERIFY(f.sons->isPlaying(SoundBank::GloutoCaught));
        avancer(f, 2700);
        QVERIFY(f.sons->isPlaying(SoundBank::GameLost));
        QVERIFY(!f.midi->isOpen("soundLost2"));
        avancer(f, 2999);
        QVERIFY(!f.midi->isOpen("soundLost2"));
        avancer(f, 1);
        QCOMPARE(f.midi->playingAlias().toLower(), QString("soundlost2"));
        const auto son = sortie->capture([] {}, 1500);
        QVERIFY2(son.peak() > 500, qPrintable(QString("peak %1").arg(son.peak())));
    }

    void une_nouvelle_partie_coupe_la_musique_de_victoire() {
        DossierAvecMusique d;
        TForm1 f(nullptr, d.chemin());
        f.choix_sons = 0;
        f.nouvelle_partie();
        gagner_la_partie(f);
        QVERIFY(f.midi->isOpen("soundWin"));
        f.new_gameClick();
        QVERIFY(!f.midi->isOpen("soundWin"));
        QVERIFY(f.midi->playingAlias().isEmpty());
        f.abandonner_partie();
    }

    void quitter_deux_fois_ferme_une_fois() {
        DossierAvecMusique d;
        TForm1 f(nullptr, d.chemin());
        int fermetures = 0;
        connect(&f, &TForm1::sonsFermes, this, [&] { ++fermetures; });
        f.quitterClick();
        f.close();
        QCOMPARE(fermetures, 1);
        QVERIFY(f.sons->isClosed());
        QVERIFY(!f.sons->isLoaded(SoundBank::Pellet));
    }

    void un_effet_manquant_ne_change_rien_d_autre() {
        DossierAvecMusique d({"eat.xts"});
        TForm1 f(nullptr, d.chemin());
        f.choix_sons = 0;
        QVERIFY(!f.sons->isLoaded(SoundBank::Pellet));
        f.rejouer(SoundBank::Pellet);
        QVERIFY(!f.sons->isPlaying(SoundBank::Pellet));
        f.nouvelle_partie();
        QVERIFY(f.sons->isPlaying(SoundBank::LevelStart));
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        f.abandonner_partie();
    }

public:
    DiskOutput* sortie = nullptr;
};

int main(int argc, char** argv) {
    DiskOutput sortie(dossier_sortie().filePath("sortie.raw"));
    Application app(argc, argv);
    TestSonsPartie t;
    t.sortie = &sortie;
    return QTest::qExec(&t, argc, argv);
}
#include "test_game_sounds.moc"
