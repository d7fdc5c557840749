// Keys: Qt's key codes to the stored codes, the bindings, key repeat, and
// keys typed at the window.
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include "app_folder.h"
#include "ui/main_window.h"
#include "platform/application.h"
#include "platform/keys.h"
#include "platform/toolkit.h"

class TestClavier : public QObject {
    Q_OBJECT

private slots:
    void traduction_data() {
        QTest::addColumn<int>("qt");
        QTest::addColumn<int>("stocke");
        QTest::newRow("gauche") << int(Qt::Key_Left) << 4114;
        QTest::newRow("haut") << int(Qt::Key_Up) << 4115;
        QTest::newRow("droite") << int(Qt::Key_Right) << 4116;
        QTest::newRow("bas") << int(Qt::Key_Down) << 4117;
        QTest::newRow("entree") << int(Qt::Key_Return) << 4100;
        QTest::newRow("entree du pave") << int(Qt::Key_Enter) << 4101;
        QTest::newRow("espace") << int(Qt::Key_Space) << 32;
        QTest::newRow("echap") << int(Qt::Key_Escape) << 4096;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 4097;
        QTest::newRow("suppr") << int(Qt::Key_Delete) << 4103;
        QTest::newRow("fin") << int(Qt::Key_End) << 4113;
        QTest::newRow("ctrl") << int(Qt::Key_Control) << 4129;
        QTest::newRow("alt") << int(Qt::Key_Alt) << 4131;
        QTest::newRow("F1") << int(Qt::Key_F1) << 4144;
        QTest::newRow("F10") << int(Qt::Key_F10) << 4153;
        QTest::newRow("A") << int(Qt::Key_A) << 65;
        QTest::newRow("a minuscule") << int('a') << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << 90;
        QTest::newRow("4") << int(Qt::Key_4) << 52;
        QTest::newRow("point") << int(Qt::Key_Period) << 46;
        QTest::newRow("e accent") << int(Qt::Key_Eacute) << 0xC9;
        QTest::newRow("AltGr") << int(Qt::Key_AltGr) << 0x1103;
        QTest::newRow("inconnue") << int(Qt::Key_unknown) << 0;
        QTest::newRow("aucune") << 0 << 0;
    }
    void traduction() {
        QFETCH(int, qt);
        QFETCH(int, stocke);
        QCOMPARE(int(keys::stored_code(qt)), stocke);
    }

    // The keypad gives the code of the same key on the main keyboard.
    void pave_numerique() {
        const QKeyEvent quatre(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier, "4");
        QCOMPARE(int(keys::stored_code(quatre)), 52);
        const QKeyEvent gauche(QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier);
        QCOMPARE(int(keys::stored_code(gauche)), 4114);
        const QKeyEvent maj(QEvent::KeyPress, Qt::Key_B, Qt::ShiftModifier, "B");
        QCOMPARE(int(keys::stored_code(maj)), 66);
    }

    void liaisons_data() {
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<int>("attente");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("demandee");
        QTest::addColumn<int>("pauses");
        QTest::addColumn<int>("bombes");
        const QList<int> defaut{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
        const QList<int> lettres{81, 90, 68, 83, 80, 66, 1, 2};  // Q Z D S P B
        QTest::newRow("gauche") << defaut << 0 << 4114 << int(LEFT) << 0 << 0;
        QTest::newRow("haut") << defaut << 0 << 4115 << int(UP) << 0 << 0;
        QTest::newRow("droite") << defaut << 0 << 4116 << int(RIGHT) << 0 << 0;
        QTest::newRow("bas") << defaut << 0 << 4117 << int(DOWN) << 0 << 0;
        QTest::newRow("pause") << defaut << 0 << 4100 << int(NO_DIRECTION) << 1 << 0;
        QTest::newRow("pause pendant le bandeau")
            << defaut << 1 << 4100 << int(NO_DIRECTION) << 0 << 0;
        QTest::newRow("bombe") << defaut << 0 << 32 << int(NO_DIRECTION) << 0 << 1;
        QTest::newRow("bombe pendant le bandeau")
            << defaut << 1 << 32 << int(NO_DIRECTION) << 0 << 1;
        QTest::newRow("touche libre") << defaut << 0 << 65 << int(NO_DIRECTION) << 0 << 0;
        QTest::newRow("Entree du pave") << defaut << 0 << 4101 << int(NO_DIRECTION) << 0 << 0;
        QTest::newRow("lettres: Z") << lettres << 0 << 90 << int(UP) << 0 << 0;
        QTest::newRow("lettres: P") << lettres << 0 << 80 << int(NO_DIRECTION) << 1 << 0;
        QTest::newRow("lettres: fleche") << lettres << 0 << 4114 << int(NO_DIRECTION) << 0 << 0;
        // The first binding that matches acts.
        QTest::newRow("espace a gauche et bombe")
            << QList<int>{32, 4115, 4116, 4117, 4100, 32, 1, 2} << 0 << 32 << int(LEFT) << 0 << 0;
        QTest::newRow("entree a la pause et bombe, bandeau")
            << QList<int>{4114, 4115, 4116, 4117, 4100, 4100, 1, 2} << 1 << 4100
            << int(NO_DIRECTION) << 0 << 1;
    }
    void liaisons() {
        QFETCH(QList<int>, touches);
        QFETCH(int, attente);
        QFETCH(int, touche);
        QFETCH(int, demandee);
        QFETCH(int, pauses);
        QFETCH(int, bombes);
        TForm1 f(nullptr, dossier.chemin());
        for (int i = 0; i < 8; ++i) {
            f.touches[i] = static_cast<uint16_t>(touches[i]);
        }
        f.model_for_tests().setup_state().waiting_start = static_cast<uint8_t>(attente);
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        QSignalSpy bombe(&f, &TForm1::bombeDemandee);
        f.FormKeyDown(touche);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), demandee);
        QCOMPARE(pause.count(), pauses);
        QCOMPARE(bombe.count(), bombes);
    }

    // Directions are taken whatever the game is doing.
    void une_direction_est_gardee_hors_du_jeu() {
        TForm1 f(nullptr, dossier.chemin());
        f.etat_partie = 1;
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        f.FormKeyDown(4116);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(RIGHT));
    }

    // Holding a direction asks again for the same thing; holding the pause
    // or bomb key acts once.
    void repetition_automatique() {
        TForm1 f(nullptr, dossier.chemin());
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        QSignalSpy bombe(&f, &TForm1::bombeDemandee);
        const auto envoyer = [&f](Qt::Key cle, bool repetee) {
            QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, QString(), repetee);
            QCoreApplication::sendEvent(&f, &e);
        };
        envoyer(Qt::Key_Return, false);
        envoyer(Qt::Key_Return, true);
        envoyer(Qt::Key_Return, true);
        QCOMPARE(pause.count(), 1);
        envoyer(Qt::Key_Space, false);
        envoyer(Qt::Key_Space, true);
        QCOMPARE(bombe.count(), 1);

        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;
        envoyer(Qt::Key_Up, false);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(UP));
        f.model_for_tests().setup_state().glouto.requested = NO_DIRECTION;  // taken by the glouto
        envoyer(Qt::Key_Up, true);
        QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(UP));
        envoyer(Qt::Key_Return, false);
        QCOMPARE(pause.count(), 2);
    }

    // Keys typed on the shown window reach the bindings, arrows included,
    // while the menu bar and its shortcuts are there.
    void touches_tapees_sur_la_fenetre() {
        TForm1 f(nullptr, dossier.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QTRY_VERIFY(f.hasFocus());
        QSignalSpy pause(&f, &TForm1::pauseDemandee);
        for (const auto& [cle, direction] :
             {std::pair{Qt::Key_Left, LEFT}, std::pair{Qt::Key_Down, DOWN},
              std::pair{Qt::Key_Right, RIGHT}, std::pair{Qt::Key_Up, UP}}) {
            QTest::keyClick(f.windowHandle(), cle);
            QCOMPARE(int(f.model_for_tests().setup_state().glouto.requested), int(direction));
        }
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);
        QCOMPARE(pause.count(), 1);
    }

private:
    DossierAppli dossier;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    // A message box would wait for a click: show its text in the log.
    toolkit::intercepter_messages([](const toolkit::Message& m) { qWarning() << m.texte; });
    TestClavier t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_keyboard.moc"
