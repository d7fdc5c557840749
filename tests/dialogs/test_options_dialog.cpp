// The options dialog: the file it writes and reads back, the language
// applied to every window at once, the speed, the sounds, the difficulty
// message, cancelling, and its opening from the menu.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/settings_files.h"
#include "ui_about_dialog.h"
#include "ui_keys_dialog.h"
#include "ui_message_box.h"
#include "ui_main_window.h"
#include "ui_options_dialog.h"

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        remplacer_nom_langue_systeme([] { return QStringLiteral("français"); });
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m; });
    }
    void init() { messages.clear(); }

    void enregistre_puis_relit_data() {
        QTest::addColumn<int>("langue");
        QTest::addColumn<int>("difficulte");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("sons");
        QTest::addColumn<QByteArray>("fichier");
        QTest::newRow("allemand, difficile, très lent, muet")
            << 2 << 2 << 0 << 1 << QByteArray("DE\r\n2\r\n0\r\n1");
        QTest::newRow("français, débutant, très rapide")
            << 0 << 0 << 8 << 0 << QByteArray("FR\r\n0\r\n8\r\n0");
        QTest::newRow("anglais, normal") << 1 << 1 << 4 << 0 << QByteArray("EN\r\n1\r\n4\r\n0");
    }
    void enregistre_puis_relit() {
        QFETCH(int, langue);
        QFETCH(int, difficulte);
        QFETCH(int, position);
        QFETCH(int, sons);
        QFETCH(QByteArray, fichier);
        DossierAppli d;
        Fenetres w(d.chemin());
        TForm_options& o = *w.options;
        o.FormShow();
        o.form()->ComboBox_langue->setCurrentIndex(langue);
        o.choisir_difficulte(difficulte);
        o.form()->TrackBar1->setValue(position);
        o.choisir_sons(sons);
        o.BitBtn_enregistrerClick();

        QCOMPARE(lire_donnee(d.chemin() + "data/inf002", CLE_OPTIONS), fichier);
        QCOMPARE(w.f->delai_jeu, uint16_t(14 - position));
        QCOMPARE(w.f->choix_sons, uint16_t(sons));

        // The main window reads the same values back at its next game.
        w.f->delai_jeu = 0;
        w.f->lire_options();
        QCOMPARE(w.f->code_langue, QString::fromLatin1(fichier.left(2)));
        QCOMPARE(w.f->difficulte, QString::number(difficulte));
        QCOMPARE(w.f->delai_jeu, uint16_t(14 - position));
        QCOMPARE(w.f->choix_sons, uint16_t(sons));

        // A dialog opened afterwards shows what the file holds.
        TForm_options autre(options_context(*w.f));
        autre.form()->ComboBox_langue->setCurrentIndex(langue == 0 ? 1 : 0);
        autre.choisir_difficulte(difficulte == 1 ? 0 : 1);
        autre.FormShow();
        QCOMPARE(autre.form()->ComboBox_langue->currentIndex(), langue);
        QCOMPARE(autre.index_difficulte(), difficulte);
        QCOMPARE(autre.form()->TrackBar1->value(), position);
        QCOMPARE(autre.index_sons(), sons);
    }

    void sans_fichier_montre_la_langue_du_jeu() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.f->code_langue = QStringLiteral("DE");
        w.options->FormShow();
        QCOMPARE(w.options->form()->ComboBox_langue->currentText(), QStringLiteral("deutsch"));
        QCOMPARE(w.options->index_difficulte(), 1);
        QCOMPARE(w.options->form()->TrackBar1->value(), 4);
        QCOMPARE(w.options->form()->LabelInfoVitesse->text(), QStringLiteral("0"));
        QCOMPARE(w.options->index_sons(), 0);
    }

    // Values the game never writes leave the controls as they were.
    void fichier_abime() {
        DossierAppli d;
        Fenetres w(d.chemin());
        ecrire_donnee(d.chemin() + "data/inf002", CLE_OPTIONS, "XX\r\n7\r\nvite\r\n1");
        w.options->FormShow();
        QCOMPARE(w.options->form()->ComboBox_langue->currentIndex(), 0);
        QCOMPARE(w.options->index_difficulte(), 1);
        QCOMPARE(w.options->form()->TrackBar1->value(), 4);
        QCOMPARE(w.options->index_sons(), 1);
    }

    void vitesse_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("delai");
        QTest::newRow("très lent") << 0 << "-4" << 14;
        QTest::newRow("un cran sous normal") << 3 << "-1" << 11;
        QTest::newRow("normal") << 4 << "0" << 10;
        QTest::newRow("deux crans au-dessus") << 6 << "+2" << 8;
        QTest::newRow("très rapide") << 8 << "+4" << 6;
    }
    void vitesse() {
        QFETCH(int, position);
        QFETCH(QString, info);
        QFETCH(int, delai);
        DossierAppli d;
        Fenetres w(d.chemin());
        w.options->FormShow();
        w.options->form()->TrackBar1->setValue(position);
        QCOMPARE(w.options->form()->LabelInfoVitesse->text(), info);
        w.options->BitBtn_enregistrerClick();
        QCOMPARE(int(w.f->delai_jeu), delai);
    }

    // The running game ticks at the new speed as soon as it resumes.
    void vitesse_pendant_une_partie() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.f->new_gameClick();
        w.f->basculer_pause();
        QCOMPARE(w.f->etat_partie.load(), uint8_t(1));
        w.options->FormShow();
        w.options->form()->TrackBar1->setValue(0);
        w.options->BitBtn_enregistrerClick();
        w.f->basculer_pause();
        QCOMPARE(w.f->etat_partie.load(), uint8_t(0));
        // The tick clock: the window's own running precise timer.
        QTimer* horloge = nullptr;
        for (QTimer* t : w.f->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (t->timerType() == Qt::PreciseTimer && t->isActive()) {
                horloge = t;
            }
        }
        QVERIFY(horloge != nullptr);
        QTRY_COMPARE(horloge->interval(), 14);
        w.f->arreter_boucle();
    }

    void changement_de_langue() {
        DossierAppli d;
        Fenetres w(d.chemin());
        QCOMPARE(w.f->code_langue, QStringLiteral("FR"));
        QCOMPARE(w.f->form()->options->text(), QStringLiteral("Options"));
        w.options->FormShow();
        w.options->form()->ComboBox_langue->setCurrentIndex(2);
        w.options->BitBtn_enregistrerClick();

        QCOMPARE(w.f->code_langue, QStringLiteral("DE"));
        const QStringList& t = w.f->textes_langue;
        QCOMPARE(t.value(3), QStringLiteral("Optionen"));
        // Every window shows the German texts at once.
        QCOMPARE(w.f->form()->options->text(), t.value(3));
        QCOMPARE(w.f->form()->jeu->title(), t.value(0));
        QCOMPARE(w.f->form()->Config_clavier->text(), t.value(120));
        QCOMPARE(w.msgbox->form()->BtnYes->text(), t.value(34));
        QCOMPARE(w.editeur->windowTitle(), t.value(21));
        QCOMPARE(w.choix_niveau->windowTitle(), t.value(82));
        QCOMPARE(w.scores->windowTitle(), t.value(85));
        QCOMPARE(w.a_propos->windowTitle(), t.value(116));
        QCOMPARE(w.options->windowTitle(), t.value(3));
        QCOMPARE(w.options->form()->RadioGroup_difficult->title(), t.value(70));
        QCOMPARE(w.options->form()->Label_Tres_Rapide->text(), t.value(102));
        QCOMPARE(w.options->form()->BitBtn_close->text(), t.value(36));
        QCOMPARE(w.clavier->windowTitle(), t.value(121));
        QCOMPARE(w.clavier->form()->Label_DGauche->text(), t.value(129));
        // The help follows the language.
        QVERIFY(w.f->fichier_aide.endsWith(QStringLiteral("help/glouto_de.hlp")));
        // The list of languages is never translated.
        QCOMPARE(w.options->form()->ComboBox_langue->itemText(0), QStringLiteral("français"));
    }

    // Saving with the language shown reloads no texts.
    void meme_langue_ne_recharge_rien() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.options->FormShow();
        w.f->textes_langue[3] = QStringLiteral("témoin");
        w.options->BitBtn_enregistrerClick();
        QCOMPARE(w.f->textes_langue.value(3), QStringLiteral("témoin"));
        QCOMPARE(w.f->form()->options->text(), QStringLiteral("Options"));
        QCOMPARE(lire_donnee(d.chemin() + "data/inf002", CLE_OPTIONS),
                 QByteArray("FR\r\n1\r\n4\r\n0"));
    }

    void message_de_difficulte_data() {
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("difficulte");
        QTest::addColumn<bool>("message");
        QTest::newRow("partie en pause, difficulté changée") << 1 << 2 << true;
        QTest::newRow("partie en pause, même difficulté") << 1 << 1 << false;
        QTest::newRow("pas de partie, difficulté changée") << 2 << 0 << false;
    }
    void message_de_difficulte() {
        QFETCH(int, etat);
        QFETCH(int, difficulte);
        QFETCH(bool, message);
        DossierAppli d;
        Fenetres w(d.chemin());
        w.f->etat_partie = static_cast<uint8_t>(etat);
        w.options->FormShow();
        w.options->choisir_difficulte(difficulte);
        w.options->BitBtn_enregistrerClick();
        QCOMPARE(messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(messages[0].texte, w.f->textes_langue.value(68));
            QCOMPARE(messages[0].titre, w.f->textes_langue.value(29));
        }
        // The difficulty reaches the game at the next game only.
        QCOMPARE(w.f->difficulte, QStringLiteral("1"));
    }

    void annuler_ne_change_rien() {
        DossierAppli d;
        Fenetres w(d.chemin());
        ecrire_donnee(d.chemin() + "data/inf002", CLE_OPTIONS, "FR\r\n1\r\n4\r\n0");
        w.options->show();
        w.options->form()->ComboBox_langue->setCurrentIndex(1);
        w.options->form()->TrackBar1->setValue(8);
        w.options->choisir_sons(1);
        QTest::mouseClick(w.options->form()->BitBtn_close, Qt::LeftButton);
        QVERIFY(!w.options->isVisible());
        QCOMPARE(lire_donnee(d.chemin() + "data/inf002", CLE_OPTIONS),
                 QByteArray("FR\r\n1\r\n4\r\n0"));
        QCOMPARE(w.f->code_langue, QStringLiteral("FR"));
        QCOMPARE(w.f->delai_jeu, uint16_t(10));
        QCOMPARE(w.f->choix_sons, uint16_t(0));
        // The next opening shows the file again.
        w.options->show();
        QCOMPARE(w.options->form()->TrackBar1->value(), 4);
        QCOMPARE(w.options->index_sons(), 0);
        w.options->hide();
    }

    // A key pressed on a button acts as its click.
    void touche_sur_un_bouton() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.options->show();
        w.options->choisir_sons(1);
        QTest::keyClick(w.options->form()->BitBtn_enregistrer, Qt::Key_S);
        QVERIFY(!w.options->isVisible());
        QCOMPARE(w.f->choix_sons, uint16_t(1));
    }

    // The menu pauses a running game; it stays paused after the dialog.
    void ouvert_par_le_menu() {
        DossierAppli d;
        Fenetres w(d.chemin());
        w.f->new_gameClick();
        QCOMPARE(w.f->etat_partie.load(), uint8_t(0));
        bool vu = false;
        QTimer::singleShot(0, w.options.get(), [&] {
            vu = w.options->isVisible() && w.options->isModal();
            w.options->form()->BitBtn_close->click();
        });
        w.f->form()->options->trigger();
        QVERIFY(vu);
        QCOMPARE(w.f->etat_partie.load(), uint8_t(1));
        w.f->arreter_boucle();
    }

private:
    QList<toolkit::Message> messages;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestOptions t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_options_dialog.moc"
