// The options dialog's score server field: shown under its language text,
// written to data/synGame (key 45) on save so the game's readers find it,
// removed when emptied, left alone on cancel, shown again on the next
// opening.
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include "dialog_windows.h"
#include "dialogs/score_server_field.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/server_address.h"
#include "store/settings_files.h"

class TestScoreServerField : public QObject {
    Q_OBJECT

private slots:
    // The system language name is fixed to "français", which is why the title below must equal the
    // literal "Serveur de scores". Messages shown through the toolkit are swallowed so that no box
    // waits for a click.
    void initTestCase() {
        set_system_language_name_source([] { return QStringLiteral("français"); });
        toolkit::intercept_messages([](const toolkit::Message&) {});
    }

    // Each row gives the server stored before the dialog opens, what the user types, and what must
    // be stored after saving. The last two rows cover clearing a stored server and typing only
    // spaces where none was stored.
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
        AppFolder d;
        const QString file = d.path() + "data/synGame";
        // An empty `before` means no data file is written at all, so the field must open empty.
        if (!before.isEmpty()) {
            write_data(file, FILE_KEY_SERVER, before);
        }
        GameWindows w(d.path());
        auto* field = w.options->findChild<ScoreServerField*>();
        QVERIFY(field != nullptr);
        QCOMPARE(field->title(), w.f->language_texts.value(SCORE_SERVER_TEXT));
        QCOMPARE(field->title(), QStringLiteral("Serveur de scores"));
        w.options->FormShow();
        // The stored bytes are read as Latin-1, so the field shows exactly what was written
        // before.
        QCOMPARE(field->edit()->text(), QString::fromLatin1(before));

        field->edit()->setText(typed);
        w.options->BitBtn_saveClick();
        // Saving an empty value must remove the file rather than leave it with an empty entry.
        QCOMPARE(QFile::exists(file), !after.isEmpty());
        QCOMPARE(read_server(d.path()), QString::fromLatin1(after));

        // A second dialog is built from a context holding only the app folder. This shows that the
        // value comes back from disk, not from the first dialog's memory.
        OptionsContext folder_only;
        folder_only.app_folder = d.path();
        OptionsDialog again(folder_only);
        again.FormShow();
        QCOMPARE(again.findChild<ScoreServerField*>()->edit()->text(), QString::fromLatin1(after));
    }

    // Closing the dialog must leave the stored server untouched even after the field was edited.
    void cancelWritesNothing() {
        AppFolder d;
        write_data(d.path() + "data/synGame", FILE_KEY_SERVER, "kept.example.org");
        GameWindows w(d.path());
        w.options->FormShow();
        w.options->findChild<ScoreServerField*>()->edit()->setText("other.example.org");
        w.options->BitBtn_closeClick();
        QCOMPARE(read_server(d.path()), QStringLiteral("kept.example.org"));
    }
};

QTEST_MAIN(TestScoreServerField)
#include "test_score_server_field.moc"
