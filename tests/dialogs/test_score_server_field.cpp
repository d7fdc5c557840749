// The options dialog's score server field: shown under its language text,
// written to data/synGame (key 45) on save so the game's readers find it,
// removed when emptied, left alone on cancel, shown again on the next
// opening.
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include "dialogs/score_server_field.h"
#include "dialog_windows.h"
#include "platform/application.h"
#include "store/server_address.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"

class TestScoreServerField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        remplacer_nom_langue_systeme([] { return QStringLiteral("français"); });
        toolkit::intercepter_messages([](const toolkit::Message&) {});
    }

    void savedWhereTheGameReadsIt_data() {
        QTest::addColumn<QByteArray>("before");  // data/synGame before; empty: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("after");  // empty: no file
        QTest::newRow("new server")
            << QByteArray() << "scores.example.org:8080" << QByteArray("scores.example.org:8080");
        QTest::newRow("blanks dropped")
            << QByteArray("old.example.org") << "  127.0.0.1:9000 " << QByteArray("127.0.0.1:9000");
        QTest::newRow("emptied") << QByteArray("old.example.org") << "" << QByteArray();
        QTest::newRow("left empty") << QByteArray() << "   " << QByteArray();
    }
    void savedWhereTheGameReadsIt() {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QByteArray, after);
        DossierAppli d;
        const QString file = d.chemin() + "data/synGame";
        if (!before.isEmpty()) {
            ecrire_donnee(file, CLE_SERVEUR, before);
        }
        Fenetres w(d.chemin());
        auto* field = w.options->findChild<ScoreServerField*>();
        QVERIFY(field != nullptr);
        QCOMPARE(field->title(), w.f->textes_langue.value(TEXTE_SERVEUR_SCORES));
        QCOMPARE(field->title(), QStringLiteral("Serveur de scores"));
        w.options->FormShow();
        QCOMPARE(field->edit()->text(), QString::fromLatin1(before));

        field->edit()->setText(typed);
        w.options->BitBtn_enregistrerClick();
        QCOMPARE(QFile::exists(file), !after.isEmpty());
        QCOMPARE(lire_serveur(d.chemin()), QString::fromLatin1(after));

        OptionsContext folder_only;
        folder_only.app_folder = d.chemin();
        TForm_options again(folder_only);
        again.FormShow();
        QCOMPARE(again.findChild<ScoreServerField*>()->edit()->text(), QString::fromLatin1(after));
    }

    void cancelWritesNothing() {
        DossierAppli d;
        ecrire_donnee(d.chemin() + "data/synGame", CLE_SERVEUR, "kept.example.org");
        Fenetres w(d.chemin());
        w.options->FormShow();
        w.options->findChild<ScoreServerField*>()->edit()->setText("other.example.org");
        w.options->BitBtn_closeClick();
        QCOMPARE(lire_serveur(d.chemin()), QStringLiteral("kept.example.org"));
    }
};

QTEST_MAIN(TestScoreServerField)
#include "test_score_server_field.moc"
