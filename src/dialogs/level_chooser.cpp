// The level chooser. It receives the texts and folder, the main window's focus
// and the start of a game (ChooserContext); its modes are in choose_niveau.h.
#include "dialogs/level_chooser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "dialogs/score_dialog.h"
#include "store/file_keys.h"
#include "store/split.h"
#include "store/player_files.h"
#include "store/recent_files.h"
#include "store/data_store.h"
#include "ui_level_chooser.h"

TForm_choose_niveau* Form_choose_niveau = nullptr;

namespace {

const QColor JAUNE_SURVOL(221, 213, 0);
constexpr int LARGEUR_FENETRE = 396;
constexpr int LARGEUR_TMP = 31;
constexpr int HAUTEUR_TMP = 211;
constexpr int LONGUEUR_MAX_CHEMIN = 60;

void colorer_texte(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur);
    w->setPalette(p);
}

}  // namespace

TForm_choose_niveau::TForm_choose_niveau(const ChooserContext& contexte, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TForm_choose_niveau>()),
      contexte(contexte),
      dossier(contexte.folder()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    noir.setColor(QPalette::WindowText, Qt::white);
    setPalette(noir);
    setAutoFillBackground(true);
    setFixedSize(LARGEUR_FENETRE, height());

    image_normale = toolkit::charger_image(QStringLiteral("GLOUTO_PERSOS1"));
    image_survolee = toolkit::charger_image(QStringLiteral("GLOUTO_PERSOS2"));

    ui->PaintBox_Bordure->setPaintHandler([this](QPainter& p, const QRect&) {
        const QRect zone = ui->PaintBox_Bordure->rect();
        p.fillRect(zone, Qt::black);
        p.setPen(Qt::white);
        p.drawRect(zone.adjusted(0, 0, -1, -1));
    });
    ui->PaintBox1->setPaintHandler([this](QPainter& p, const QRect&) { PaintBox1Paint(p); });

    for (QWidget* w :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->Panel_Bordure),
          static_cast<QWidget*>(ui->PaintBox_Bordure), static_cast<QWidget*>(ui->Panel1),
          static_cast<QWidget*>(ui->Label_derniers_niveaux), static_cast<QWidget*>(ui->PaintBox1),
          static_cast<QWidget*>(ui->Btn_LoadLevel)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    QFont police_lignes = ui->Panel_niv1->font();
    police_lignes.setPointSize(8);
    for (int n = 1; n <= NB_RECENTS; ++n) {
        panneau(n)->setFont(police_lignes);
        panneau(n)->setMouseTracking(true);
        panneau(n)->installEventFilter(this);
        colorer_texte(panneau(n), Qt::white);
    }
    ui->Btn_LoadLevel->setIcon(QIcon(image_normale));
    ui->BitBtn_Glouto2005->setIcon(QIcon(toolkit::charger_image(QStringLiteral("Img_Logo"))));
    connect(ui->Btn_LoadLevel, &QPushButton::clicked, this,
            &TForm_choose_niveau::Btn_LoadLevelClick);
    connect(ui->BitBtn_Glouto2005, &QPushButton::clicked, this,
            &TForm_choose_niveau::BitBtn_Glouto2005Click);
    appliquer_textes();
}

TForm_choose_niveau::~TForm_choose_niveau() = default;

QLabel* TForm_choose_niveau::panneau(int n) const {
    switch (n) {
        case 1:
            return ui->Panel_niv1;
        case 2:
            return ui->Panel_niv2;
        case 3:
            return ui->Panel_niv3;
        case 4:
            return ui->Panel_niv4;
        default:
            return ui->Panel_niv5;
    }
}

QString TForm_choose_niveau::dossier_application() const {
    return dossier;
}

void TForm_choose_niveau::appliquer_textes() {
    if (!contexte.texts) {
        return;
    }
    const QStringList t = contexte.texts();
    setWindowTitle(t.value(82));
    if (nb_lignes == 0) {
        ui->Btn_LoadLevel->setText(t.value(63));
    } else {
        ui->Btn_LoadLevel->setText(t.value(67));
        ui->Label_derniers_niveaux->setText(nb_lignes == 1 ? t.value(64)
                                                           : t.value(65) + QLatin1Char(' ') +
                                                                 QString::number(nb_lignes) +
                                                                 QLatin1Char(' ') + t.value(66));
    }
}

QString TForm_choose_niveau::raccourcir_chemin(const QString& chemin) {
    if (chemin.size() <= LONGUEUR_MAX_CHEMIN) {
        return chemin;
    }
    return chemin.left(25) + QStringLiteral(" ... ") + chemin.right(30);
}

void TForm_choose_niveau::ajouter_recent(const QString& chemin) {
    recent_files::add(dossier_application(), chemin);
}

void TForm_choose_niveau::FormShow() {
    survoler_ligne(0);
    ui->PaintBox1->update();

    const bool jeu = mode_choix == QLatin1String("PLAY");
    ui->BitBtn_Glouto2005->setVisible(!jeu);
    ui->Btn_LoadLevel->move(jeu ? 93 : 164, ui->Btn_LoadLevel->y());

    Save_Fichier fichier(CLE_RECENTS);
    fichier.chemin = player_files::path(dossier_application(), QStringLiteral("inf001"));
    const QStringList chemins =
        recent_files::paths(lire_fichier(fichier, 0, QString(), QString(), false, true));
    nb_lignes = 0;
    for (const QString& chemin : chemins) {
        if (nb_lignes >= NB_RECENTS) {
            break;
        }
        if (!QFileInfo(chemin).isFile()) {
            continue;
        }
        // The shortened path, and narrower still if the font is too wide for
        // the row: the file name at its end stays in sight.
        QLabel* rangee = panneau(nb_lignes + 1);
        const int largeur = ui->Panel1->width() - rangee->x() - 4;
        rangee->setText(
            rangee->fontMetrics().elidedText(raccourcir_chemin(chemin), Qt::ElideMiddle, largeur));
        panneau(nb_lignes + 1)->setToolTip(chemin);
        derniers_fichiers[nb_lignes] = chemin;
        nb_lignes += 1;
    }

    QFrame* panel1 = ui->Panel1;
    if (nb_lignes == 0) {
        panel1->hide();
        panel1->resize(panel1->width(), 0);
    } else {
        panel1->show();
        panel1->resize(panel1->width(), 31 * nb_lignes + 24);
    }
    appliquer_textes();

    const int haut = panel1->y() + panel1->height() + (nb_lignes == 0 ? 10 : 15);
    ui->Btn_LoadLevel->move(ui->Btn_LoadLevel->x(), haut);
    ui->BitBtn_Glouto2005->move(ui->BitBtn_Glouto2005->x(), haut);
    const int hauteur = haut + ui->Btn_LoadLevel->height() + 35;
    setFixedSize(LARGEUR_FENETRE, hauteur);
    ui->Panel_Bordure->resize(ui->Panel_Bordure->width(), hauteur - 20);
    ui->PaintBox_Bordure->resize(ui->PaintBox_Bordure->width(), hauteur - 20);
    update();
}

void TForm_choose_niveau::showEvent(QShowEvent* event) {
    FormShow();
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->geometry();
        move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

void TForm_choose_niveau::survoler_ligne(int n) {
    if (n == ligne_survolee) {
        return;
    }
    if (ligne_survolee != 0) {
        colorer_texte(panneau(ligne_survolee), Qt::white);
    }
    if (n != 0) {
        colorer_texte(panneau(n), JAUNE_SURVOL);
    }
    ligne_survolee = static_cast<int16_t>(n);
    ui->PaintBox1->update();
}

int TForm_choose_niveau::ligne_a_hauteur(int y) {
    const int pas = HAUTEUR_IMAGE + ECART_LIGNES;
    if (y < 0) {
        return 0;
    }
    const int n = y / pas + 1;
    if (y > pas * n - ECART_LIGNES || n >= NB_RECENTS + 1) {
        return 0;
    }
    return n;
}

void TForm_choose_niveau::PaintBox1Paint(QPainter& p) {
    QPixmap tmp(LARGEUR_TMP, HAUTEUR_TMP);
    tmp.fill(Qt::black);
    {
        QPainter surface(&tmp);
        for (int ligne = 1; ligne <= NB_RECENTS; ++ligne) {
            surface.drawPixmap(0, (ligne - 1) * (HAUTEUR_IMAGE + ECART_LIGNES),
                               ligne == ligne_survolee ? image_survolee : image_normale);
        }
    }
    p.fillRect(ui->PaintBox1->rect(), Qt::black);
    p.drawPixmap(0, 0, tmp);
}

bool TForm_choose_niveau::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* souris = static_cast<QMouseEvent*>(event);
        int ligne = 0;
        bool sur_une_ligne = false;
        if (objet == ui->PaintBox1) {
            ligne = ligne_a_hauteur(souris->position().toPoint().y());
            sur_une_ligne = true;
        }
        for (int n = 1; n <= NB_RECENTS; ++n) {
            if (objet == panneau(n)) {
                ligne = n;
                sur_une_ligne = true;
            }
        }
        survoler_ligne(ligne);
        // Handled here: the move must not reach the panel behind the row.
        if (sur_une_ligne) {
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* souris = static_cast<QMouseEvent*>(event);
        for (int n = 1; n <= NB_RECENTS; ++n) {
            if (objet == panneau(n) && souris->button() == Qt::LeftButton &&
                panneau(n)->rect().contains(souris->position().toPoint())) {
                Panel_nivClick(n);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objet, event);
}

void TForm_choose_niveau::Panel_nivClick(int n) {
    // The highlighted row is the one under the mouse; without one, the row
    // clicked.
    const int ligne = ligne_survolee != 0 ? ligne_survolee : n;
    if (ligne < 1 || ligne > nb_lignes) {
        return;
    }
    const QString chemin = derniers_fichiers[ligne - 1];
    ajouter_recent(chemin);
    choisir(chemin);
}

void TForm_choose_niveau::Btn_LoadLevelClick() {
    toolkit::DialogueFichier d;
    if (contexte.texts) {
        d.titre = contexte.text(10);
        d.filtre = contexte.text(23) + QStringLiteral(" (*.niv)");
    } else {
        d.filtre = QStringLiteral("(*.niv)");
    }
    d.extension_par_defaut = QStringLiteral("niv");
    d.dossier_initial =
        player_files::path(dossier_application(), QStringLiteral("personals levels"));
    const QString chemin = OpenDialog1 ? OpenDialog1(this, d) : QString();
    if (!chemin.isEmpty()) {
        ajouter_recent(chemin);
        choisir(chemin);
    } else {
        activateWindow();
        setFocus();
        ui->PaintBox1->update();
        update();
    }
}

void TForm_choose_niveau::BitBtn_Glouto2005Click() {
    choisir(QString());
}

void TForm_choose_niveau::choisir(const QString& chemin) {
    if (mode_choix == QLatin1String("MEILLEURS_SCORES")) {
        if (Form_meilleurs_scores != nullptr) {
            Form_meilleurs_scores->niveau_affiche = chemin;
            Form_meilleurs_scores->afficher_scores();
        }
        done(Accepted);
        return;
    }
    done(Accepted);
    if (contexte.start_game) {
        if (contexte.focus_main_window) {
            contexte.focus_main_window();
        }
        contexte.start_game(chemin);
    }
}

void TForm_choose_niveau::done(int resultat) {
    QDialog::done(resultat);
    if (proprietaire) {
        proprietaire->activateWindow();
        proprietaire->setFocus();
    } else if (contexte.focus_main_window) {
        contexte.focus_main_window();
    }
    mode_choix = QStringLiteral("PLAY");
    proprietaire = nullptr;
}
