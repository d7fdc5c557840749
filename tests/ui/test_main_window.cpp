// The main window: command line, menus, size limits, animation threads and
// the shutdown order.
#include <QDir>
#include <QMenu>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include "app_folder.h"
#include "ui/main_window.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui/ghost_animation_thread.h"
#include "ui/mouth_animation_thread.h"
#include "ui_main_window.h"

namespace {

class Lanceur : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("boom");
        }
        if (e->type() == QEvent::Type(QEvent::User + 1)) {
            ++apres;
            return true;
        }
        return QObject::event(e);
    }
    int apres = 0;
};

}  // namespace

class TestFenetrePrincipale : public QObject {
    Q_OBJECT

private slots:
    void init() {
        messages.clear();
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m.texte; });
    }
    void cleanup() { toolkit::intercepter_messages(nullptr); }

    void ligne_de_commande() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.FormCreate({"/home/joueur/mes niveaux/labyrinthes.niv"});
        QCOMPARE(f.ouvert_avec_fichier, uint8_t(1));
        QCOMPARE(f.fichier_ligne_commande, QString("/home/joueur/mes niveaux/labyrinthes.niv"));
        f.FormCreate({});
        QCOMPARE(f.ouvert_avec_fichier, uint8_t(0));
    }

    void etat_initial() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        QCOMPARE(f.windowTitle(), QString("Glouto 2005"));
        QCOMPARE(f.dossier_appli, d.chemin());
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QCOMPARE(f.form()->PaintBox_Game->size(), QSize(702, 442));
        QCOMPARE(f.img_mem.size(), QSize(702, 442));
        QCOMPARE(f.img_cache_level.size(), QSize(702, 442));
        QCOMPARE(f.rect_source, QRect(0, 0, 702, 442));
        QCOMPARE(int(f.game().state().glouto.step), 1);
        QCOMPARE(f.game().state().phase, Phase::Stopped);
        QCOMPARE(f.version, QString("1.1"));
        QVERIFY(f.entete_niveaux_persos.startsWith("Niveaux persos - Glouto 2005 - "));
        QCOMPARE(f.separateurs_lignes, QByteArray("\r\n"));
        QVERIFY(!f.boucle_en_cours());
        QVERIFY(f.Timer_Joystick_Pause->interval() == 20 && !f.Timer_Joystick_Pause->enabled());
    }

    void menus_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QKeySequence>("raccourci");
        QTest::addColumn<bool>("actif");
        QTest::newRow("new_game") << "new_game"
                                  << "jeu" << QKeySequence(Qt::Key_F2) << true;
        QTest::newRow("new_game_niv_persos") << "new_game_niv_persos"
                                             << "jeu" << QKeySequence(Qt::Key_F3) << true;
        QTest::newRow("fin_du_jeu") << "fin_du_jeu"
                                    << "jeu" << QKeySequence(Qt::Key_F10) << false;
        QTest::newRow("Pause") << "Pause"
                               << "jeu" << QKeySequence(Qt::Key_F5) << false;
        QTest::newRow("options") << "options"
                                 << "jeu" << QKeySequence(Qt::Key_F4) << true;
        QTest::newRow("meilleurs_scores") << "meilleurs_scores"
                                          << "jeu" << QKeySequence() << true;
        QTest::newRow("Config_clavier") << "Config_clavier"
                                        << "jeu" << QKeySequence() << true;
        QTest::newRow("quitter") << "quitter"
                                 << "jeu" << QKeySequence(Qt::CTRL | Qt::Key_Q) << true;
        QTest::newRow("gestion_niveaux") << "gestion_niveaux"
                                         << "editeur" << QKeySequence() << true;
        QTest::newRow("aide_glouto") << "aide_glouto"
                                     << "aide" << QKeySequence(Qt::Key_F1) << true;
        QTest::newRow("version") << "version"
                                 << "aide" << QKeySequence() << true;
        QTest::newRow("Site_web") << "Site_web"
                                  << "aide" << QKeySequence() << true;
        QTest::newRow("a_propos") << "a_propos"
                                  << "aide" << QKeySequence() << true;
    }
    void menus() {
        QFETCH(QString, nom);
        QFETCH(QString, menu);
        QFETCH(QKeySequence, raccourci);
        QFETCH(bool, actif);
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        auto* action = f.findChild<QAction*>(nom);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), raccourci);
        QCOMPARE(action->isEnabled(), actif);
        QVERIFY(!action->text().isEmpty());
        auto* m = f.findChild<QMenu*>(menu);
        QVERIFY(m);
        QVERIFY(m->actions().contains(action));
    }

    void taille_minimale() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        QCOMPARE(f.minimumSize(), QSize(708, 546));
        f.resize(300, 200);
        QVERIFY(f.width() >= 708);
        QVERIFY(f.height() >= 546);
        f.resize(900, 700);
        QCOMPARE(f.size(), QSize(900, 700));
    }

    void bouche_et_fantomes() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.image_bouche = 0;
        f.sens_bouche = 1;
        QList<int> images;
        for (int i = 0; i < 8; ++i) {
            f.avancer_bouche();
            images << f.image_bouche;
        }
        QCOMPARE(images, (QList<int>{1, 2, 1, 0, 1, 2, 1, 0}));

        f.basculer_images_fantomes();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(int(f.images_fantomes[i]), 1);
        }
        f.basculer_images_fantomes();
        QCOMPARE(int(f.images_fantomes[0]), 0);
    }

    void les_threads_animent_pendant_la_boucle() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        // A new game: under the banner nothing moves, the frames still change.
        f.new_gameClick();
        QVERIFY(f.game().state().waiting_start);
        QVERIFY(f.boucle_en_cours() && f.thread_bouche && f.thread_fantomes);
        QVERIFY(f.thread_bouche->isRunning());
        // Following the same phase again starts nothing new.
        auto* premier = f.thread_bouche.get();
        f.suivre_phase();
        QCOMPARE(f.thread_bouche.get(), premier);

        QSet<int> bouches, corps;
        QTRY_VERIFY_WITH_TIMEOUT(
            (bouches.insert(f.image_bouche), corps.insert(f.images_fantomes[2]),
             bouches.size() == 3 && corps.size() == 2),
            3000);

        f.abandonner_partie();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QVERIFY(!f.boucle_en_cours() && !f.thread_bouche && !f.thread_fantomes);
        const int bouche = f.image_bouche;
        QTest::qWait(300);
        QCOMPARE(int(f.image_bouche), bouche);  // nothing animates once stopped
    }

    void quitter_arrete_les_threads_avant_les_sons() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        f.new_gameClick();
        QVERIFY(f.thread_bouche && f.thread_fantomes);
        QMutex verrou;
        QStringList ordre;
        auto noter = [&](const QString& quoi) {
            QMutexLocker l(&verrou);
            ordre << quoi;
        };
        connect(
            f.thread_bouche.get(), &QThread::finished, this, [&] { noter("bouche"); },
            Qt::DirectConnection);
        connect(
            f.thread_fantomes.get(), &QThread::finished, this, [&] { noter("fantomes"); },
            Qt::DirectConnection);
        int fermetures = 0;
        connect(&f, &TForm1::sonsFermes, this, [&] {
            ++fermetures;
            QVERIFY(!f.thread_bouche && !f.thread_fantomes && !f.boucle_en_cours());
            noter("sons");
        });
        QTest::qWait(150);

        f.form()->quitter->trigger();
        f.close();  // the window closing after the quit closes nothing twice
        QCOMPARE(fermetures, 1);
        QCOMPARE(f.sons_fermes, uint8_t(1));
        QCOMPARE(ordre.size(), 3);
        QCOMPARE(ordre.last(), QString("sons"));
    }

    void fermer_pendant_la_pause_ferme_les_sons() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        int fermetures = 0;
        connect(&f, &TForm1::sonsFermes, this, [&] { ++fermetures; });
        f.new_gameClick();
        f.basculer_pause();
        QCOMPARE(f.etat_partie.load(), uint8_t(1));
        f.close();
        QCOMPARE(fermetures, 1);
        f.fermer_sons();
        f.quitterClick();
        QCOMPARE(fermetures, 1);
    }

    void une_exception_d_un_handler_est_montree_et_le_jeu_continue() {
        Lanceur l;
        QCoreApplication::postEvent(&l, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&l, new QEvent(QEvent::Type(QEvent::User + 1)));
        QCoreApplication::processEvents();
        QCOMPARE(messages, QStringList{"boom"});
        QCOMPARE(l.apres, 1);
    }

private:
    QStringList messages;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestFenetrePrincipale t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_main_window.moc"
