// The level editor window driven as a player would: painting with the mouse,
// saving, new and deleted levels, switching levels with unsaved changes, the
// state kept in data/conf.inf, a file named on the command line, and what
// the window shows.
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "app_folder.h"
#include "editor/level_editor.h"
#include "levels/level_file.h"
#include "levels/game.h"
#include "levels/builtin_levels.h"
#include "ui/main_window.h"
#include "window_game.h"
#include "platform/toolkit.h"
#include "store/file_keys.h"
#include "store/split.h"
#include "store/recent_files.h"
#include "store/data_store.h"
#include "ui_level_editor.h"
#include "ui_main_window.h"
#include "widgets/picture_chooser.h"

namespace {

QPoint centre(int ligne, int colonne) {
    return {24 + 26 * colonne + 13, 85 + 26 * ligne + 13};
}

void souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : bouton;
    const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : bouton;
    QMouseEvent event(type, p, w->mapToGlobal(p), b, tenus, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A playable level made of `mur` walls: pellets along row 1 and down
// column 13 to the ghost-house cell at (8, 13).
Grille niveau_jouable(int16_t mur) {
    Grille g{};
    for (auto& l : g) {
        l.fill(mur);
    }
    for (int c = 1; c < 26; ++c) {
        g[1][c] = 0;
    }
    for (int l = 2; l < 8; ++l) {
        g[l][13] = 0;
    }
    g[8][13] = 3;
    return g;
}

QList<int16_t> codes_de(const Grille& g) {
    QList<int16_t> codes;
    for (const auto& l : g) {
        for (int16_t c : l) {
            codes << c;
        }
    }
    return codes;
}

// Everything a test of the window needs: its own application folder, the
// main window and what it hands the editor, the messages shown, and answers
// to the questions.
struct Banc {
    DossierAppli d;
    TForm1 f{nullptr, d.chemin()};
    QTemporaryDir fichiers;
    QStringList messages;
    QStringList questions;
    QString reponse = QStringLiteral("non");

    Banc() {
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m.texte; });
    }
    ~Banc() { toolkit::intercepter_messages(nullptr); }
    // What the game hands its editor.
    EditorContext contexte() { return editor_context(f); }
    QString texte(int n) const { return f.textes_langue.value(n); }

    void preparer(Tform_editeur_niveaux& e, const QString& chemin_enregistrement = QString()) {
        e.poser_question = [this](const QString& q, const QString&) {
            questions << q;
            return reponse;
        };
        e.choisir_fichier_ouvrir = [] { return QString(); };
        e.choisir_fichier_enregistrer = [chemin_enregistrement] { return chemin_enregistrement; };
    }

    // A level file with one level per wall code given.
    QString fichier(const QString& nom, const QList<int16_t>& murs) {
        QByteArray texte = texte_nouveau_fichier(f.entete_niveaux_persos,
                                                 bloc_niveau(niveau_jouable(murs.first())));
        for (qsizetype i = 1; i < murs.size(); ++i) {
            texte += bloc_niveau(niveau_jouable(murs[i]));
        }
        return ecrire(nom, texte);
    }
    QString ecrire(const QString& nom, const QByteArray& texte) {
        Save_Fichier s(CLE_NIVEAUX);
        s.chemin = fichiers.filePath(nom);
        ecrire_fichier(s, texte, 0, false);
        return s.chemin;
    }
    QByteArray lire(const QString& chemin) const {
        return charger_texte_niveaux(CLE_NIVEAUX, chemin, f.entete_niveaux_persos);
    }
    QByteArray conf() const {
        Save_Fichier s(CLE_CONF);
        s.chemin = d.chemin() + QStringLiteral("data/conf.inf");
        return lire_fichier(s, 0, {}, {}, false, true);
    }
};

QList<int16_t> niveau_du_texte(const QByteArray& texte, int n, int* nombre = nullptr) {
    Game jeu(nullptr, 26, 0, 0, 17, 27);
    QList<int16_t> codes;
    jeu.lire_niveau(codes, texte, LIGNES_ENTETE_NIVEAUX_PERSOS, n);
    if (nombre) {
        *nombre = jeu.nb_niveaux();
    }
    return codes;
}

void ouvrir(Tform_editeur_niveaux& e, const QString& chemin) {
    e.demande_ouverture(QStringLiteral("open file"),
                        {chemin, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
}

}  // namespace

class TestEditeur : public QObject {
    Q_OBJECT

private slots:
    void peinture_a_la_souris() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        QWidget* zone = e.form()->PaintBox1;
        e.form()->ChooseImg1->index_choisi = 6;
        souris(zone, QEvent::MouseButtonPress, centre(2, 3));
        souris(zone, QEvent::MouseMove, {10, 300});  // left of the grid
        souris(zone, QEvent::MouseMove, centre(2, 4));
        souris(zone, QEvent::MouseButtonRelease, centre(2, 4));
        souris(zone, QEvent::MouseMove, centre(2, 5));  // button up: nothing
        for (const QPoint& c : {QPoint(3, 2), QPoint(23, 2), QPoint(3, 14), QPoint(23, 14),
                                QPoint(4, 2), QPoint(22, 2), QPoint(4, 14), QPoint(22, 14)}) {
            QCOMPARE(e.grille.cases[c.y()][c.x()], int16_t(6));
        }
        int murs = 0;
        for (const auto& l : e.grille.cases) {
            murs += int(std::count(l.begin(), l.end(), int16_t(6)));
        }
        QCOMPARE(murs, 8);
        QVERIFY(e.modifie());

        // The right button clears to a pellet; one mirror only.
        e.form()->check_horizontale->setChecked(false);
        souris(zone, QEvent::MouseButtonPress, centre(2, 3), Qt::RightButton);
        souris(zone, QEvent::MouseButtonRelease, centre(2, 3), Qt::RightButton);
        QCOMPARE(e.grille.cases[2][3], int16_t(0));
        QCOMPARE(e.grille.cases[2][23], int16_t(0));
        QCOMPARE(e.grille.cases[14][3], int16_t(6));

        // The tile picture is drawn in the cell.
        const QImage tuile = toolkit::charger_image(QStringLiteral("BMP_MUR_GRIS")).toImage();
        QVERIFY(!tuile.isNull());
        const QImage vue = e.grab().toImage();
        QCOMPARE(vue.pixelColor(24 + 26 * 3 + 5, 85 + 26 * 14 + 7), tuile.pixelColor(5, 7));
    }

    void enregistrer_un_fichier_sans_nom() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte());
        const QString chemin = b.fichiers.filePath(QStringLiteral("nouveau.niv"));
        b.preparer(e, chemin);
        e.show();
        QVERIFY(e.fichier_courant.isEmpty());
        QVERIFY(!e.form()->btn_charger->isEnabled());

        e.enregistrer_niveau();  // all pellets: no ghost house
        QCOMPARE(b.messages, QStringList{b.texte(53)});
        QVERIFY(!QFile::exists(chemin));

        e.grille.cases = niveau_jouable(11);
        e.enregistrer_niveau();
        QCOMPARE(b.messages.last(), b.texte(38));
        QCOMPARE(e.fichier_courant, chemin);
        QCOMPARE(e.form()->label_nom_fichier->text(), QStringLiteral("nouveau.niv"));
        QVERIFY(e.form()->btn_charger->isEnabled());
        QVERIFY(!e.modifie());
        const QByteArray texte = b.lire(chemin);
        QVERIFY(texte.startsWith(b.f.entete_niveaux_persos + "\n-\n"));
        int nombre = 0;
        QCOMPARE(niveau_du_texte(texte, 1, &nombre), codes_de(niveau_jouable(11)));
        QCOMPARE(nombre, 1);
        QCOMPARE(e.texte_fichier, texte);
    }

    void echec_d_enregistrement() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e, b.fichiers.filePath(QStringLiteral("absent/x.niv")));
        e.show();
        e.grille.cases = niveau_jouable(4);
        QVERIFY(!e.enregistrer_niveau());
        QCOMPARE(b.messages, QStringList{b.texte(39)});
        // Nothing changes: still untitled, the changes still unsaved.
        QVERIFY(e.fichier_courant.isEmpty());
        QVERIFY(e.texte_fichier.isEmpty());
        QVERIFY(e.modifie());
        QVERIFY(!e.form()->btn_charger->isEnabled());
    }

    void nouveau_niveau_puis_abandon() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("deux.niv"), {4, 6});
        const QByteArray avant = b.lire(chemin);
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        ouvrir(e, chemin);
        QCOMPARE(e.nb_niveaux_editeur, uint16_t(2));

        e.nouveau_niveau();
        QCOMPARE(e.niveau_courant, uint16_t(3));
        QCOMPARE(e.form()->liste_niveaux->count(), 3);
        QCOMPARE(e.form()->label_niveaux->text(), e.mot_niveau + QStringLiteral(" 3"));
        e.nouveau_niveau();
        QCOMPARE(b.messages, QStringList{b.texte(30)});

        e.dessiner_case(centre(5, 5).x(), centre(5, 5).y(), 4);
        e.form()->liste_niveaux->setCurrentIndex(0);
        b.reponse = QStringLiteral("annuler");
        e.charger_niveau();
        QCOMPARE(b.questions, QStringList{b.texte(26)});
        QCOMPARE(e.niveau_courant, uint16_t(3));
        QCOMPARE(e.form()->liste_niveaux->currentIndex(), 2);  // back on the level shown

        e.form()->liste_niveaux->setCurrentIndex(0);
        b.reponse = QStringLiteral("non");
        e.charger_niveau();
        QCOMPARE(e.niveau_courant, uint16_t(1));
        QCOMPARE(e.form()->liste_niveaux->count(), 2);
        QCOMPARE(e.niveau_en_attente, uint16_t(0));
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(4)));
        QCOMPARE(b.lire(chemin), avant);
    }

    void nouveau_niveau_enregistre_a_la_fin() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("deux.niv"), {4, 6});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        ouvrir(e, chemin);
        e.nouveau_niveau();
        e.grille.cases = niveau_jouable(8);
        e.enregistrer_niveau();
        const QByteArray texte = b.lire(chemin);
        int nombre = 0;
        QCOMPARE(niveau_du_texte(texte, 3, &nombre), codes_de(niveau_jouable(8)));
        QCOMPARE(nombre, 3);
        QCOMPARE(e.form()->liste_niveaux->count(), 3);
        QCOMPARE(e.niveau_en_attente, uint16_t(0));

        // Saving again replaces level 3, nothing is appended.
        e.grille.peindre(2, 2, 10, false, false);
        e.enregistrer_niveau();
        QCOMPARE(niveau_du_texte(b.lire(chemin), 3, &nombre)[2 * 27 + 2], int16_t(10));
        QCOMPARE(nombre, 3);
        QCOMPARE(niveau_du_texte(b.lire(chemin), 1), codes_de(niveau_jouable(4)));
    }

    void question_oui_enregistre_sans_message() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("deux.niv"), {4, 6});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        ouvrir(e, chemin);
        e.dessiner_case(centre(3, 3).x(), centre(3, 3).y(), 9);
        b.reponse = QStringLiteral("oui");
        e.form()->liste_niveaux->setCurrentIndex(1);
        e.charger_niveau();
        QVERIFY(b.messages.isEmpty());
        QCOMPARE(e.niveau_courant, uint16_t(2));
        QCOMPARE(niveau_du_texte(b.lire(chemin), 1)[3 * 27 + 3], int16_t(9));

        // The level already shown: a message, no question.
        b.questions.clear();
        e.charger_niveau();
        QCOMPARE(b.messages, QStringList{b.texte(27) + QStringLiteral(" 2 ") + b.texte(28)});
        QVERIFY(b.questions.isEmpty());
    }

    void supprimer_data() {
        QTest::addColumn<int>("montre");
        QTest::addColumn<int>("apres");
        QTest::addColumn<QList<int>>("restants");
        QTest::newRow("the last level, shown") << 3 << 2 << QList<int>{4, 6};
        QTest::newRow("the middle level") << 2 << 2 << QList<int>{4, 8};
    }
    void supprimer() {
        QFETCH(int, montre);
        QFETCH(int, apres);
        QFETCH(QList<int>, restants);
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("trois.niv"), {4, 6, 8});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.demande_ouverture(
            QStringLiteral("open file"),
            {chemin, QString::number(montre), QStringLiteral("1"), QStringLiteral("1")});
        b.reponse = QStringLiteral("non");
        e.supprimer_niveau();
        QCOMPARE(niveau_du_texte(b.lire(chemin), 3), codes_de(niveau_jouable(8)));  // kept
        b.reponse = QStringLiteral("oui");
        e.supprimer_niveau();
        // French sets the mark off with a no-break space, the others do not.
        QCOMPARE(b.questions.last(),
                 b.texte(32) + QStringLiteral(" %1").arg(montre) +
                     (b.f.code_langue == "FR" ? QStringLiteral("\u00A0?") : QStringLiteral("?")));
        QCOMPARE(e.niveau_courant, uint16_t(apres));
        QCOMPARE(e.nb_niveaux_editeur, uint16_t(2));
        QCOMPARE(e.form()->liste_niveaux->count(), 2);
        QCOMPARE(e.form()->liste_niveaux->currentIndex(), apres - 1);
        const QByteArray texte = b.lire(chemin);
        int nombre = 0;
        QCOMPARE(niveau_du_texte(texte, 1, &nombre), codes_de(niveau_jouable(restants[0])));
        QCOMPARE(niveau_du_texte(texte, 2), codes_de(niveau_jouable(restants[1])));
        QCOMPARE(nombre, 2);
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(restants[apres - 1])));

        e.supprimer_niveau();
        e.supprimer_niveau();  // one level left
        QCOMPARE(b.messages.last(), b.texte(31));
    }

    void supprimer_sans_fichier() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        e.supprimer_niveau();
        QCOMPARE(b.messages, QStringList{b.texte(33)});
        QVERIFY(b.questions.isEmpty());
    }

    void fichier_invalide_garde_le_fichier_courant() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("bon.niv"), {4, 6});
        const QString mauvais = b.ecrire(QStringLiteral("mauvais.niv"), "autre chose\n");
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        ouvrir(e, chemin);
        e.form()->liste_niveaux->setCurrentIndex(1);
        e.charger_niveau();
        e.choisir_fichier_ouvrir = [mauvais] { return mauvais; };
        e.ouvrir_fichier();
        QCOMPARE(b.messages, QStringList{b.texte(37)});
        QCOMPARE(e.fichier_courant, chemin);
        QCOMPARE(e.niveau_courant, uint16_t(2));
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(6)));
    }

    void fichier_recrit_en_crlf_se_charge() {
        Banc b;
        QByteArray texte =
            texte_nouveau_fichier(b.f.entete_niveaux_persos, bloc_niveau(niveau_jouable(4)));
        texte += bloc_niveau(niveau_jouable(6));
        texte.replace("\n", "\r\n");
        const QString chemin = b.ecrire(QStringLiteral("crlf.niv"), texte);
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.demande_ouverture(
            QStringLiteral("open file"),
            {chemin, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")});
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(6)));
        e.grille.peindre(3, 3, 5, false, false);
        e.enregistrer_niveau();
        const QByteArray apres = b.lire(chemin);
        QVERIFY(!apres.contains('\r'));
        QCOMPARE(niveau_du_texte(apres, 1), codes_de(niveau_jouable(4)));
    }

    void nouveau_fichier() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("deux.niv"), {4, 6});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        ouvrir(e, chemin);
        e.nouveau_fichier();
        QVERIFY(e.fichier_courant.isEmpty());
        QCOMPARE(e.form()->label_nom_fichier->text(),
                 QStringLiteral("- ") + b.texte(22) + QStringLiteral(" -"));
        QCOMPARE(e.niveau_courant, uint16_t(1));
        QCOMPARE(e.nb_niveaux_editeur, uint16_t(1));
        QCOMPARE(e.form()->liste_niveaux->count(), 1);
        QVERIFY(!e.form()->btn_charger->isEnabled());
        QVERIFY(e.texte_fichier.isEmpty());
        QCOMPARE(codes_de(e.grille.cases), QList<int16_t>(17 * 27, 0));
    }

    void nom_de_fichier_affiche_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("short") << "a.niv"
                               << "a.niv";
        QTest::newRow("21 characters") << "abcdefghijklmnopq.niv"
                                       << "abcdefghijklmnopq.niv";
        QTest::newRow("22 characters") << "abcdefghijklmnopqr.niv"
                                       << "...abcdefghijklmnopqr.niv";
        QTest::newRow("30 characters") << "abcdefghijklmnopqrstuvwxyz.niv"
                                       << "...ijklmnopqrstuvwxyz.niv";
    }
    void nom_de_fichier_affiche() {
        QFETCH(QString, nom);
        QFETCH(QString, affiche);
        Banc b;
        const QString chemin = b.fichier(nom, {4});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        ouvrir(e, chemin);
        QCOMPARE(e.form()->label_nom_fichier->text(), affiche);
    }

    void etat_garde_entre_deux_lancements() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("trois.niv"), {4, 6, 8});
        {
            Tform_editeur_niveaux e(b.contexte());
            b.preparer(e);
            e.show();
            ouvrir(e, chemin);
            e.form()->liste_niveaux->setCurrentIndex(1);
            e.charger_niveau();
            e.form()->check_verticale->setChecked(false);
            e.nouveau_niveau();  // pending: the level before it is kept
            QCOMPARE(e.niveau_courant, uint16_t(4));
            e.close();
            QVERIFY(!e.isVisible());
        }
        QCOMPARE(b.conf(), chemin.toUtf8() + "\n3\n0\n1\n100%\n0\n");
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        QCOMPARE(e.fichier_courant, chemin);
        QCOMPARE(e.niveau_courant, uint16_t(3));
        QVERIFY(!e.form()->check_verticale->isChecked());
        QVERIFY(e.form()->check_horizontale->isChecked());
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(8)));
        QCOMPARE(e.form()->liste_niveaux->count(), 3);
        QVERIFY(e.form()->btn_charger->isEnabled());
    }

    void etat_sans_fichier() {
        Banc b;
        {
            Tform_editeur_niveaux e(b.contexte());
            b.preparer(e);
            e.show();
            e.close();
        }
        // The untitled set leaves a line that opens nothing, so the main
        // window still finds its two lines at 4 and 5.
        QCOMPARE(b.conf(), QByteArray("-\n1\n1\n1\n100%\n0\n"));
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        QVERIFY(e.fichier_courant.isEmpty());
        QCOMPARE(e.niveau_courant, uint16_t(1));
        QVERIFY(b.messages.isEmpty());
    }

    void fermer_avec_des_changements() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("un.niv"), {4});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        ouvrir(e, chemin);
        e.dessiner_case(centre(4, 4).x(), centre(4, 4).y(), 1);
        b.reponse = QStringLiteral("annuler");
        e.close();
        QVERIFY(e.isVisible());
        QCOMPARE(b.questions.size(), 1);
        b.reponse = QStringLiteral("non");
        e.close();
        QVERIFY(!e.isVisible());
        QCOMPARE(niveau_du_texte(b.lire(chemin), 1), codes_de(niveau_jouable(4)));
        QVERIFY(!e.modifie());
        QCOMPARE(e.grille.cases[4][4], int16_t(4));
    }

    void fichier_de_la_ligne_de_commande_data() {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("relatif");
        QTest::newRow("existing file") << true << false;
        QTest::newRow("existing file, relative path") << true << true;
        QTest::newRow("missing file") << false << false;
    }
    void fichier_de_la_ligne_de_commande() {
        QFETCH(bool, existe);
        QFETCH(bool, relatif);
        Banc b;
        const QString chemin = existe ? b.fichier(QStringLiteral("double clic.niv"), {4, 6})
                                      : b.fichiers.filePath(QStringLiteral("absent.niv"));
        const QString ici = QDir::currentPath();
        if (relatif) {
            QDir::setCurrent(b.fichiers.path());
        }
        b.f.FormCreate({relatif ? QStringLiteral("double clic.niv") : chemin});
        QDir::setCurrent(ici);
        QCOMPARE(b.f.ouvert_avec_fichier, uint8_t(1));
        QCOMPARE(b.f.fichier_ligne_commande, chemin);
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        form_editeur_niveaux = &e;
        QCOMPARE(e.fichier_courant, existe ? chemin : QString());
        if (existe) {
            QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(4)));
            QCOMPARE(e.nb_niveaux_editeur, uint16_t(2));
        }
        // The editor shows itself modally once the event loop runs.
        bool vu = false;
        QTimer::singleShot(50, &e, [&] {
            vu = e.isVisible() && e.isModal();
            e.close();
        });
        QTRY_VERIFY(vu);
        QTRY_VERIFY(!e.isVisible());
        form_editeur_niveaux = nullptr;
        QCOMPARE(b.f.ouvert_avec_fichier, uint8_t(0));
        QCOMPARE(e.fichier_courant, existe ? chemin : QString());
        QVERIFY(b.messages.isEmpty());
        // The next start, from any folder, reopens the same file.
        if (existe) {
            QVERIFY(b.conf().startsWith(chemin.toUtf8() + '\n'));
        }
    }

    void menu_ouvre_l_editeur() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        form_editeur_niveaux = &e;
        bool vu = false;
        QTimer::singleShot(0, &e, [&] {
            vu = e.isVisible() && e.isModal();
            e.done(0);
        });
        b.f.form()->gestion_niveaux->trigger();
        form_editeur_niveaux = nullptr;
        QVERIFY(vu);
        QVERIFY(!e.isVisible());
    }

    void palette() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        TChooseImg* p = e.form()->ChooseImg1;
        QCOMPARE(p->images.size(), 12);
        QCOMPARE(p->index_choisi, uint16_t(4));
        for (int code = 0; code < 12; ++code) {
            QCOMPARE(p->noms[code], b.texte(41 + code));
        }
        // The fourth row of the list (the chosen wall is left out) is the
        // ghost house, which the left button then paints; the right button
        // always paints a pellet.
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(p->ouvert());
        p->selectItem(2 + 3 * (26 + 7) + 5);
        QCOMPARE(p->index_choisi, uint16_t(3));
        QWidget* zone = e.form()->PaintBox1;
        souris(zone, QEvent::MouseButtonPress, centre(8, 13));
        souris(zone, QEvent::MouseButtonRelease, centre(8, 13));
        QCOMPARE(e.grille.cases[8][13], int16_t(3));
        QVERIFY(!p->ouvert());  // a press on the grid folds the list
    }

    // Answering Yes to "save the changes?" only lets the action go on once
    // the level is saved: a refused level or a cancelled file dialog keeps
    // the editor where it was, changes and all.
    void oui_sans_enregistrement_reste_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("sans_nom");
        for (const char* action : {"close", "load level", "open file", "new file"}) {
            QTest::addRow("%s, level refused", action) << QString(action) << false;
            if (QByteArray(action) != "load level") {
                QTest::addRow("%s, untitled, file dialog cancelled", action)
                    << QString(action) << true;
            }
        }
    }
    void oui_sans_enregistrement_reste() {
        QFETCH(QString, action);
        QFETCH(bool, sans_nom);
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("deux.niv"), {4, 6});
        const QString autre = b.fichier(QStringLiteral("autre.niv"), {8});
        const QByteArray avant = b.lire(chemin);
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);  // the save dialog gets cancelled
        e.choisir_fichier_ouvrir = [autre] { return autre; };
        e.show();
        if (sans_nom) {
            e.nouveau_fichier();
            e.grille.cases = niveau_jouable(6);
        } else {
            ouvrir(e, chemin);
            e.dessiner_case(centre(8, 13).x(), centre(8, 13).y(), 4);  // no ghost house
        }
        const Grille montre = e.grille.cases;
        const QString fichier = e.fichier_courant;
        b.messages.clear();
        b.reponse = QStringLiteral("oui");

        if (action == "close") {
            e.close();
        } else if (action == "load level") {
            e.form()->liste_niveaux->setCurrentIndex(1);
            e.charger_niveau();
        } else if (action == "open file") {
            e.ouvrir_fichier();
        } else {
            e.nouveau_fichier();
        }
        QCOMPARE(b.questions.size(), 1);
        QVERIFY(e.isVisible());
        QCOMPARE(e.fichier_courant, fichier);
        QCOMPARE(e.niveau_courant, uint16_t(1));
        QCOMPARE(e.form()->liste_niveaux->currentIndex(), 0);
        QCOMPARE(codes_de(e.grille.cases), codes_de(montre));
        QVERIFY(e.modifie());
        QCOMPARE(b.messages, sans_nom ? QStringList() : QStringList{b.texte(53)});
        QCOMPARE(b.lire(chemin), avant);
        if (!sans_nom) {
            QCOMPARE(e.flagged_cells(), QList<QPoint>());  // nothing to frame: no house
        }
    }

    // A refused save frames the cells at fault in red until the next
    // stroke; the pellets cut off by a wall here.
    void cellules_refusees_encadrees() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("un.niv"), {4});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        ouvrir(e, chemin);
        e.form()->check_verticale->setChecked(false);
        e.form()->check_horizontale->setChecked(false);
        e.dessiner_case(centre(1, 20).x(), centre(1, 20).y(), 4);
        QVERIFY(!e.enregistrer_niveau());
        QCOMPARE(b.messages, QStringList{b.texte(GrilleEditeur::TEXT_UNREACHABLE_PELLETS)});
        QCOMPARE(e.flagged_cells().size(), 5);  // (21..25, 1)
        QVERIFY(e.flagged_cells().contains(QPoint(25, 1)));
        const QImage vue = e.grab().toImage();
        const QColor cadre = vue.pixelColor(24 + 26 * 22 + 1, 85 + 26 * 1 + 13);
        QVERIFY2(cadre.red() > 200 && cadre.green() < 60 && cadre.blue() < 60,
                 qPrintable(cadre.name()));
        QVERIFY(vue.pixelColor(24 + 26 * 5 + 1, 85 + 26 * 1 + 13) != cadre);

        QWidget* zone = e.form()->PaintBox1;
        souris(zone, QEvent::MouseButtonPress, centre(1, 20), Qt::RightButton);
        QVERIFY(e.flagged_cells().isEmpty());
        souris(zone, QEvent::MouseButtonRelease, centre(1, 20), Qt::RightButton);
        QVERIFY(e.enregistrer_niveau());
    }

    // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) and the two buttons walk the
    // strokes made with the mouse; loading a level forgets them.
    void annuler_et_refaire() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("deux.niv"), {4, 6});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        ouvrir(e, chemin);
        QVERIFY(!e.form()->btn_undo->isEnabled());
        QVERIFY(!e.form()->btn_redo->isEnabled());
        QWidget* zone = e.form()->PaintBox1;
        e.form()->ChooseImg1->index_choisi = 6;
        souris(zone, QEvent::MouseButtonPress, centre(3, 3));
        souris(zone, QEvent::MouseMove, centre(3, 4));
        souris(zone, QEvent::MouseButtonRelease, centre(3, 4));
        const Grille peint = e.grille.cases;
        QCOMPARE(peint[3][4], int16_t(6));
        QCOMPARE(peint[3][22], int16_t(6));  // the mirror, in the same step
        QVERIFY(e.form()->btn_undo->isEnabled());

        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(4)));
        QVERIFY(!e.modifie());
        QVERIFY(!e.form()->btn_undo->isEnabled());
        QVERIFY(e.form()->btn_redo->isEnabled());
        QTest::keyClick(&e, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.grille.cases, peint);
        QVERIFY(e.modifie());
        e.form()->btn_undo->click();
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(4)));
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.grille.cases, peint);

        b.reponse = QStringLiteral("non");
        e.form()->liste_niveaux->setCurrentIndex(1);
        e.charger_niveau();
        QCOMPARE(e.niveau_courant, uint16_t(2));
        QVERIFY(!e.form()->btn_undo->isEnabled());
        QVERIFY(!e.form()->btn_redo->isEnabled());
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(6)));
    }

    // A level whose rows are damaged in the file: its message, and the
    // list, the label and the grid all stay on the level shown.
    void niveau_abime_ne_change_rien() {
        Banc b;
        QByteArray texte =
            texte_nouveau_fichier(b.f.entete_niveaux_persos, bloc_niveau(niveau_jouable(4)));
        QByteArray abime = bloc_niveau(niveau_jouable(6));
        abime.replace(5 * 55 + 10, 4, "x?;-");
        texte += abime;
        const QString chemin = b.ecrire(QStringLiteral("abime.niv"), texte);
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        ouvrir(e, chemin);
        QCOMPARE(e.form()->liste_niveaux->count(), 2);
        e.form()->liste_niveaux->setCurrentIndex(1);
        e.charger_niveau();
        QCOMPARE(b.messages, QStringList{b.texte(37)});  // the level-file message
        QCOMPARE(e.niveau_courant, uint16_t(1));
        QCOMPARE(e.form()->liste_niveaux->currentIndex(), 0);
        QCOMPARE(e.form()->label_niveaux->text(), e.mot_niveau + QStringLiteral(" 1"));
        QCOMPARE(codes_de(e.grille.cases), codes_de(niveau_jouable(4)));
    }

    // A saved set joins the recent level files (most recent first, by its
    // absolute path), so the game's level chooser offers it at once.
    void fichier_enregistre_dans_les_recents() {
        Banc b;
        const QString ancien = b.fichier(QStringLiteral("ancien.niv"), {4});
        recent_files::add(b.d.chemin(), ancien);
        Tform_editeur_niveaux e(b.contexte());
        const QString chemin = b.fichiers.filePath(QStringLiteral("neuf.niv"));
        b.preparer(e, chemin);
        e.show();
        e.grille.cases = niveau_jouable(6);
        QVERIFY(e.enregistrer_niveau());
        Save_Fichier s(CLE_RECENTS);
        s.chemin = b.d.chemin() + QStringLiteral("data/inf001");
        const QList<QByteArray> lignes =
            decouper(lire_fichier(s, 0, {}, {}, false, true), QByteArrayLiteral("\r\n"));
        QCOMPARE(lignes, (QList<QByteArray>{chemin.toUtf8(), ancien.toUtf8()}));
    }

    // Test play: the main window plays the level on the grid, saved or not;
    // a level that breaks the rules is refused like a save. Once the game
    // ends the editor comes back as it was.
    void essai_du_niveau() {
        Banc b;
        const QString chemin = b.fichier(QStringLiteral("un.niv"), {4});
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        form_editeur_niveaux = &e;
        e.show();
        ouvrir(e, chemin);
        e.hide();
        e.dessiner_case(centre(1, 5).x(), centre(1, 5).y(), 2);  // unsaved, mirrored at 21
        const Grille essai = e.grille.cases;
        bool refuse = false;
        QTimer::singleShot(0, &e, [&] {
            e.grille.cases[8][13] = 4;
            e.start_test_play();
            refuse = e.isVisible() && b.messages == QStringList{b.texte(53)};
            e.grille.cases = essai;
            e.form()->btn_test_play->click();
        });
        b.f.open_level_editor();
        QVERIFY(refuse);
        QVERIFY(!e.isVisible());
        QVERIFY(b.f.in_test_play());
        QVERIFY(b.f.boucle_en_cours());
        QCOMPARE(int(b.f.game().state().level_count), 1);
        QCOMPARE(b.f.game().state().pellets_left, 25 + 6 - 2);
        QVERIFY(b.f.fichier_niveaux.isEmpty());

        passer_le_bandeau(b.f);
        gagner_la_partie(b.f);
        QCOMPARE(b.f.form()->Panel_Win->text(), b.texte(119));
        avancer(b.f, 4000);  // no score table for a test game
        QVERIFY(!b.f.in_test_play());
        bool revenu = false;
        QTimer::singleShot(0, &e, [&] {  // runs once the editor is back
            revenu = e.isVisible() && e.fichier_courant == chemin && e.grille.cases == essai &&
                     e.modifie();
            e.done(0);
        });
        QTRY_VERIFY(revenu);
        QTRY_VERIFY(!e.isVisible());
        form_editeur_niveaux = nullptr;
        b.f.arreter_boucle();
    }

    // The editor belongs to the main window; the main window's white
    // texts on black must not leak into it nor into its message boxes.
    void textes_sombres_sous_la_fenetre_principale() {
        Banc b;
        Tform_editeur_niveaux e(b.contexte(), &b.f);
        b.preparer(e);
        b.f.show();
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        for (QLabel* texte : {e.form()->label_fichier, e.form()->label_symetrie}) {
            QVERIFY2(qGray(texte->palette().color(QPalette::WindowText).rgb()) < 100,
                     qPrintable(texte->objectName()));
        }
        QCOMPARE(b.f.form()->Label_Niveau->palette().color(QPalette::WindowText),
                 QColor(246, 237, 0));
    }

    void vue_avec_un_niveau() {
        Banc b;
        // The built-in level 1 in a level file.
        QByteArray texte = texte_nouveau_fichier(b.f.entete_niveaux_persos, QByteArray());
        const QList<QByteArray> lignes = niveaux_integres().split('\n');
        for (int i = 1; i <= 17 && i < lignes.size(); ++i) {
            texte += lignes[i] + '\n';
        }
        if (texte.count('\n') < 31 + 17) {
            texte += bloc_niveau(niveau_jouable(4));
        }
        const QString chemin = b.ecrire(QStringLiteral("vue.niv"), texte);
        Tform_editeur_niveaux e(b.contexte());
        b.preparer(e);
        e.show();
        ouvrir(e, chemin);
        const QImage vue = e.grab().toImage();
        const QString sortie = qEnvironmentVariable("GLOUTO_EDITOR_PNG");
        if (!sortie.isEmpty()) {
            vue.save(sortie);
        }
        QCOMPARE(vue.size(), QSize(740, 570));
        QCOMPARE(vue.pixelColor(700, 30), QColor(240, 240, 240));
        QCOMPARE(vue.pixelColor(400, 64), QColor(Qt::black));
        QCOMPARE(vue.pixelColor(24 + 26 * 27, 85 + 26 * 17 - 3), QColor(128, 128, 128));
    }
};

QTEST_MAIN(TestEditeur)
#include "test_level_editor.moc"
