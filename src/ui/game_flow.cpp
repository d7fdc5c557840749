// The window's side of a game: starting one from the settings, turning the
// model's events into pictures, panels, sounds and menu states, pausing,
// ending, and which menu items are enabled when.
//
//   intro ── new game ──> banner ──> playing ──> banner of the next level ...
//                                     │  │  └──> won: panel, score entry 4 s later
//                                     │  └─ caught ──> dying ──> banner again
//                                     │                   └─ last life ──> circle, lost panel
//                                     └─ pause <──> playing
//
// The model decides all of it; this file shows it. The pause, and any menu
// of the window while it is open, hold the game clock: the window then
// does not advance the model.
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <ctime>

#include "dialogs/level_chooser.h"
#include "dialogs/score_dialog.h"
#include "dialogs/message_box.h"
#include "levels/level_file.h"
#include "levels/builtin_levels.h"
#include "ui/main_window.h"
#include "ui/game_over_animation.h"
#include "model/replay.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui_main_window.h"

void TForm1::brancher_partie() {
    connect(ui->new_game, &QAction::triggered, this, &TForm1::new_gameClick);
    connect(ui->new_game_niv_persos, &QAction::triggered, this, &TForm1::new_game_niv_persosClick);
    connect(ui->Pause, &QAction::triggered, this, &TForm1::PauseClick);
    connect(ui->fin_du_jeu, &QAction::triggered, this, &TForm1::fin_du_jeuClick);

    // An open menu holds the game. Qt hides the menu before it runs the
    // command chosen from it, so the command finds the game as it was.
    for (QMenu* menu : ui->menubar->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (open_menus++ == 0) {
                game_clock->hold(GameClock::Hold::Menu);
            }
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (open_menus > 0 && --open_menus == 0) {
                game_clock->release(GameClock::Hold::Menu);
            }
        });
    }

    // The start screen.
    ui->PaintBox_Game->hide();
    ui->Panel_Infos_Partie->hide();
    ui->Panel_Intro->show();
    ui->Panel_Intro->raise();
}

void TForm1::new_gameClick() {
    fichier_niveaux.clear();
    nouvelle_partie();
}

void TForm1::new_game_niv_persosClick() {
    if (etat_partie == 0) {
        basculer_pause();
    }
    ouvrir_dialogue(Form_choose_niveau);
}

void TForm1::nouvelle_partie() {
    test_level_text = pending_test_level;
    pending_test_level.clear();
    model.stop();
    masquer_jeu(true);
    ui->fin_du_jeu->setEnabled(true);
    ui->Panel_Intro->hide();
    game_clock->release(GameClock::Hold::Pause);

    lire_options();
    ouvrir_sons();
    charger_graphismes();

    const bool perso = in_test_play() || !fichier_niveaux.isEmpty();
    GameSetup setup;
    setup.level_text =
        in_test_play() ? test_level_text
        : perso        ? charger_texte_niveaux(cle_niveaux, fichier_niveaux, entete_niveaux_persos)
                       : niveaux_integres();
    setup.header_lines = perso ? LIGNES_ENTETE_NIVEAUX_PERSOS : 0;
    setup.difficulty = difficulte == QLatin1String("0")   ? 0
                       : difficulte == QLatin1String("2") ? 2
                                                          : 1;
    setup.tick_ms = delai_jeu;
    setup.seed = static_cast<uint32_t>(std::time(nullptr));
    const QByteArray graine = qgetenv("GLOUTO_SEED");
    if (!graine.isEmpty()) {
        setup.seed = graine.toUInt();
    }
    jouer_partie(setup);
}

void TForm1::jouer_partie(const GameSetup& setup) {
    model.start_game(setup);
    suivre_modele();
}

void TForm1::suivre_modele() {
    handle_report(model.take_report());
    suivre_phase();
}

// The model's sounds are the sound bank's effects, in the same order.
static_assert(int(Sound::Pellet) == SoundBank::Pellet &&
              int(Sound::PowerPellet) == SoundBank::PowerPellet &&
              int(Sound::ItemEaten) == SoundBank::ItemEaten &&
              int(Sound::Explosion) == SoundBank::Explosion &&
              int(Sound::GameLost) == SoundBank::GameLost &&
              int(Sound::LevelStart) == SoundBank::LevelStart &&
              int(Sound::GhostEaten) == SoundBank::GhostEaten &&
              int(Sound::ItemPlaced) == SoundBank::ItemPlaced &&
              int(Sound::GloutoCaught) == SoundBank::GloutoCaught);

void TForm1::handle_report(const Report& report) {
    const GameState& s = model.state();
    for (const GameEvent& event : report) {
        switch (event.kind) {
            case EventKind::PlaySound:
                jouer(static_cast<int>(event.sound));
                break;
            case EventKind::ReplaySound:
                rejouer(static_cast<int>(event.sound));
                break;
            case EventKind::StopSounds:
                arreter_sons();
                break;
            case EventKind::CellChanged:
                dessiner_case(event.row, event.column);
                break;
            case EventKind::MazeChanged:
                if (ui->PaintBox_Game->isHidden()) {
                    ui->PaintBox_Game->show();
                    ui->Panel_Infos_Partie->show();
                }
                ui->Pause->setEnabled(false);
                dessiner_grille(img_cache_level);
                dessiner_grille(img_mem);
                popups_dessines.clear();
                cases_retouchees.clear();
                oublier_figures();
                break;
            case EventKind::PowerPellets:
                dessiner_grosses_pastilles();
                break;
            case EventKind::ScoreChanged:
                afficher_score();
                break;
            case EventKind::LivesChanged:
                ui->PaintBox_Vies->update();
                break;
            case EventKind::LevelChanged:
                afficher_niveau_lcd();
                break;
            case EventKind::BombsChanged:
                ui->PaintBox_Opt->update();
                break;
            case EventKind::BannerShown:
                image_bouche = 0;
                sens_bouche = 1;
                ui->Pause->setEnabled(false);
                dessiner_image();
                envoyer_ecran(rect_source);
                update();
                ui->Panel_Level->setText(textes_langue.value(17) + QLatin1Char(' ') +
                                         QString::number(s.level));
                ui->Panel_Level->show();
                ui->Panel_Level->raise();
                break;
            case EventKind::BannerHidden:
                ui->Panel_Level->hide();
                ui->Pause->setEnabled(true);
                break;
            case EventKind::Paused:
                ui->Panel_Pause->show();
                ui->Panel_Pause->raise();
                ui->Pause->setText(textes_langue.value(56));
                game_clock->hold(GameClock::Hold::Pause);
                update();
                Timer_Joystick_Pause->setInterval(joystick_present ? PERIODE_JOYSTICK_MS
                                                                   : PERIODE_SANS_JOYSTICK_MS);
                Timer_Joystick_Pause->setEnabled(true);
                break;
            case EventKind::Unpaused:
                ui->Panel_Pause->hide();
                Timer_Joystick_Pause->setEnabled(true);
                ui->Pause->setText(textes_langue.value(54));
                game_clock->release(GameClock::Hold::Pause);
                break;
            case EventKind::Caught:
                break;
            case EventKind::LifeResumed:
                // The frame starts again from the maze as eaten so far.
                img_mem = img_cache_level.copy();
                popups_dessines.clear();
                cases_retouchees.clear();
                oublier_figures();
                break;
            case EventKind::GameLost:
                perdu = std::make_unique<Perdu>(*this);
                perdu->animer_fin();
                break;
            case EventKind::LostPanel:
                masquer_jeu(false);
                update();
                perdu.reset();
                ui->Panel_Lost->show();
                ui->Panel_Lost->raise();
                if (choix_sons == 0) {
                    commande_midi(
                        QStringLiteral("OPEN \"%1music/lost2.mid\" type sequencer alias soundLost2")
                            .arg(dossier_appli));
                    commande_midi(QStringLiteral("PLAY soundLost2 FROM 0"));
                }
                break;
            case EventKind::GameWon:
                masquer_jeu(false);
                update();
                ui->Panel_Win->setText(
                    textes_langue.value(fichier_niveaux.isEmpty() && !in_test_play() ? 118 : 119));
                if (choix_sons == 0) {
                    commande_midi(
                        QStringLiteral("OPEN \"%1music/win.mid\" type sequencer alias soundWin")
                            .arg(dossier_appli));
                    commande_midi(QStringLiteral("PLAY soundWin FROM 0"));
                }
                ui->Panel_Win->show();
                ui->Panel_Win->raise();
                break;
            case EventKind::ScoreOffered:
                enregistrer_replay();
                ui->fin_du_jeu->setEnabled(true);
                proposer_meilleur_score();
                break;
            case EventKind::LevelUnreadable:
                toolkit::message_standard(
                    this,
                    textes_langue.value(in_test_play() || !fichier_niveaux.isEmpty() ? 62 : 59),
                    textes_langue.value(29), toolkit::StyleMessage::Information);
                arreter_boucle();
                masquer_jeu(true);
                update();
                break;
        }
    }
}

void TForm1::proposer_meilleur_score() {
    if (in_test_play()) {
        end_test_play();
        return;
    }
    // The score table takes over here: it finds the place the score earns
    // among the ten of its difficulty and asks for the player's name.
    if (Form_meilleurs_scores != nullptr) {
        Form_meilleurs_scores->proposer_meilleur_score(fichier_niveaux, difficulte,
                                                       model.state().score);
    }
}

void TForm1::basculer_pause() {
    model.toggle_pause();
    suivre_modele();
}

void TForm1::utiliser_bombe() {
    model.use_bomb();
    suivre_modele();
}

void TForm1::PauseClick() {
    basculer_pause();
}

void TForm1::abandonner_partie() {
    enregistrer_replay();
    model.stop();
    suivre_phase();
    masquer_jeu(true);
    if (in_test_play()) {
        end_test_play();
    }
}

void TForm1::fin_du_jeuClick() {
    if (etat_partie != 0) {
        abandonner_partie();
        return;
    }
    basculer_pause();
    const QString reponse = MsgBox ? MsgBox->poser_question(this, textes_langue.value(60),
                                                            textes_langue.value(61), false)
                                   : QStringLiteral("annuler");
    if (reponse == QLatin1String("oui")) {
        abandonner_partie();
    } else {
        basculer_pause();
    }
}

void TForm1::masquer_jeu(bool intro) {
    arreter_sons();
    commande_midi(QStringLiteral("CLOSE soundLost2"));
    if (intro) {
        commande_midi(QStringLiteral("CLOSE soundWin"));
    }
    ui->PaintBox_Game->hide();
    if (intro) {
        ui->Panel_Intro->show();
        ui->Panel_Intro->raise();
    }
    ui->fin_du_jeu->setEnabled(false);
    ui->Pause->setText(textes_langue.value(54));
    ui->Pause->setEnabled(false);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Panel_Level), static_cast<QWidget*>(ui->Panel_Pause),
          static_cast<QWidget*>(ui->Panel_Win), static_cast<QWidget*>(ui->Panel_Lost),
          static_cast<QWidget*>(ui->Panel_Infos_Partie)}) {
        w->hide();
    }
    Timer_Joystick_Pause->setEnabled(false);
    perdu.reset();
    game_clock->release(GameClock::Hold::Pause);
    liberer_graphismes(intro);
}

void TForm1::ouvrir_dialogue(QDialog* dialogue) {
    if (etat_partie == 0) {
        basculer_pause();
    }
    if (!model.state().glouto.dead && dialogue) {
        dialogue->exec();
        activateWindow();
        setFocus();
    }
}

void TForm1::enregistrer_replay() const {
    const QByteArray chemin = qgetenv("GLOUTO_RECORD_REPLAY");
    if (chemin.isEmpty() || model.setup().level_text.isEmpty()) {
        return;
    }
    QFile fichier(QString::fromLocal8Bit(chemin));
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fichier.write(Replay::of(model).to_text());
    }
}
