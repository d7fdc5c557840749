// The help menu: the help page of each language, the web site and the
// about box with its link, with and without data/synGame; and the shipped
// help pages themselves. The version item has its own test, test_version.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"
#include "ui_about_dialog.h"
#include "ui_main_window.h"

class TestAideEtLiens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        remplacer_nom_langue_systeme([] { return QStringLiteral("français"); });
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m; });
    }
    void init() { messages.clear(); }

    void page_d_aide_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("français") << "FR"
                                  << "help/glouto_fr.htm";
        QTest::newRow("anglais") << "EN"
                                 << "help/glouto_en.htm";
        QTest::newRow("allemand") << "DE"
                                  << "help/glouto_de.htm";
    }
    void page_d_aide() {
        QFETCH(QString, code);
        QFETCH(QString, page);
        DossierAppli d;
        ecrire_donnee(d.chemin() + "data/inf002", CLE_OPTIONS, code.toLatin1() + "\r\n1\r\n4\r\n0");
        Fenetres w(d.chemin());
        Navigateur navigateur;
        w.f->form()->aide_glouto->trigger();
        QCOMPARE(navigateur.pages, QList<QUrl>{QUrl::fromLocalFile(d.chemin() + page)});
        QVERIFY(messages.isEmpty());
        QCOMPARE(w.f->fichier_aide, d.chemin() + page.chopped(4) + ".hlp");
    }

    void aide_pendant_une_partie() {
        DossierAppli d;
        Fenetres w(d.chemin());
        Navigateur navigateur;
        w.f->new_gameClick();
        QCOMPARE(w.f->etat_partie.load(), uint8_t(0));
        w.f->form()->aide_glouto->trigger();
        QCOMPARE(w.f->etat_partie.load(), uint8_t(1));
        QCOMPARE(navigateur.pages.size(), 1);

        // Not while the glouto is dying.
        w.f->model_for_tests().setup_state().glouto.dead = 1;
        w.f->form()->aide_glouto->trigger();
        QCOMPARE(navigateur.pages.size(), 1);
        w.f->arreter_boucle();
    }

    void site_web_data() {
        QTest::addColumn<QByteArray>("hote");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("pas de fichier") << QByteArray() << QString();
        QTest::newRow("hôte") << QByteArray("jeux.example.org") << "http://jeux.example.org/";
        QTest::newRow("hôte, port et fin de ligne")
            << QByteArray("jeux.example.org:8080\r\n") << "http://jeux.example.org:8080/";
        QTest::newRow("un chemin glissé dans le fichier")
            << QByteArray("example.org/autre?x=1") << QString();
        QTest::newRow("un utilisateur glissé dans le fichier")
            << QByteArray("moi@example.org") << QString();
    }
    void site_web() {
        QFETCH(QByteArray, hote);
        QFETCH(QString, adresse);
        DossierAppli d;
        if (!hote.isEmpty()) {
            ecrire_donnee(d.chemin() + "data/synGame", CLE_SERVEUR, hote);
        }
        Fenetres w(d.chemin());
        Navigateur navigateur;
        w.f->form()->Site_web->trigger();
        if (adresse.isEmpty()) {
            QVERIFY(navigateur.pages.isEmpty());
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].texte, w.f->textes_langue.value(105));
            QCOMPARE(messages[0].titre, w.f->textes_langue.value(29));
        } else {
            QCOMPARE(navigateur.pages, QList<QUrl>{QUrl(adresse)});
            QVERIFY(messages.isEmpty());
        }
    }

    void a_propos_sans_serveur() {
        DossierAppli d;
        Fenetres w(d.chemin());
        Navigateur navigateur;
        const Ui::TFormAPropos& a = *w.a_propos->form();
        QCOMPARE(a.Label_url->text(), QStringLiteral("http:///"));
        QVERIFY(a.Label_version->text().contains(w.f->version));
        QVERIFY(a.Label_copyright->text().endsWith(w.f->textes_langue.value(115)));
        QCOMPARE(w.a_propos->windowTitle(), w.f->textes_langue.value(116));
        w.a_propos->show();
        QTest::mouseClick(a.Label_url, Qt::LeftButton);
        QVERIFY(navigateur.pages.isEmpty());
        QVERIFY(messages.isEmpty());
        QTest::mouseClick(a.Button1, Qt::LeftButton);
        QVERIFY(!w.a_propos->isVisible());
    }

    // The host is read once, when the box is built.
    void a_propos_avec_serveur() {
        DossierAppli d;
        ecrire_donnee(d.chemin() + "data/synGame", CLE_SERVEUR, "jeux.example.org");
        Fenetres w(d.chemin());
        ecrire_donnee(d.chemin() + "data/synGame", CLE_SERVEUR, "autre.example.org");
        Navigateur navigateur;
        const Ui::TFormAPropos& a = *w.a_propos->form();
        QCOMPARE(a.Label_url->text(), QStringLiteral("http://jeux.example.org/"));
        w.a_propos->show();
        QTest::mouseClick(a.Label_url, Qt::LeftButton);
        QCOMPARE(navigateur.pages, QList<QUrl>{QUrl("http://jeux.example.org/")});
        w.a_propos->hide();
    }

    void a_propos_par_le_menu() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.f->new_gameClick();
        bool vu = false;
        QTimer::singleShot(0, w.a_propos.get(), [&] {
            vu = w.a_propos->isVisible() && w.a_propos->isModal();
            w.a_propos->form()->Button1->click();
        });
        w.f->form()->a_propos->trigger();
        QVERIFY(vu);
        QCOMPARE(w.f->etat_partie.load(), uint8_t(1));
        w.f->arreter_boucle();
    }

    // Plain pages, one per language, with nothing fetched from outside.
    void pages_livrees_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void pages_livrees() {
        QFETCH(QString, code);
        QFile page(QStringLiteral(GLOUTO_APP_DIR "help/glouto_%1.htm").arg(code));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString texte = QString::fromUtf8(page.readAll()).toLower();
        QVERIFY(texte.contains(QStringLiteral("<html lang=\"%1\">").arg(code)));
        QVERIFY(texte.contains(QStringLiteral("</html>")));
        for (const char* interdit : {"<script", "http:", "https:", "src=", "@import"}) {
            QVERIFY2(!texte.contains(QLatin1String(interdit)), interdit);
        }
        // The default keys are explained.
        QVERIFY(texte.contains(QStringLiteral("f1")));
        QVERIFY(texte.contains(QStringLiteral(".niv")));
    }

private:
    QList<toolkit::Message> messages;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestAideEtLiens t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_help_and_links.moc"
