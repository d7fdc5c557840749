// The life of a game: new game, level start with its banner, level cleared,
// lives, pause, the game-over and game-won sequences, and which menu items
// are enabled when.
//
//   intro ── new game ──> banner (4.5 s) ──> playing ──> banner of the next level
//                                            │  │  └──> won: panel, score entry 4 s later
//                                            │  └─ caught ──> dying (2.7 s) ──> banner again
//                                            │                      └─ last life ──> game over
//                                            │                         (circle, 3 s) ──> lost panel
//                                            └─ pause <──> playing
//
// The pause, and any menu of the window while it is open, hold the game
// clock: the ticks wait and every rule timer keeps its remaining time.
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "dialogs/choose_niveau.h"
#include "dialogs/formmeilleursscores.h"
#include "dialogs/formmsgbox.h"
#include "levels/fichier_niveaux.h"
#include "levels/game.h"
#include "levels/niveaux_integres.h"
#include "levels/remplir_grille.h"
#include "main/main.h"
#include "main/perdu.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui_main.h"

// Connects the menu actions and the rule timers to their handlers, then drives a game through its
// states with etat_partie as the shared switch: 0 while playing, 1 while paused, 2 while dying or
// after the game has ended. nouvelle_partie resets the counters. demarrer_niveau loads the level
// text, fills the grid and draws both the maze image and the frame. afficher_niveau resets the
// per-level flags and timers and shows the banner until TimerStartLevel lets the figures move.
// demarrer_boucle is called only once etat_partie is 0 again, and each hold on game_clock, for the
// pause or for open menus, is paired with a release.
void TForm1::brancher_partie() {
    connect(ui->new_game, &QAction::triggered, this, &TForm1::new_gameClick);
    connect(ui->new_game_niv_persos, &QAction::triggered, this, &TForm1::new_game_niv_persosClick);
    connect(ui->Pause, &QAction::triggered, this, &TForm1::PauseClick);
    connect(ui->fin_du_jeu, &QAction::triggered, this, &TForm1::fin_du_jeuClick);
    connect(TimerStartLevel, &Timer::timeout, this, &TForm1::TimerStartLevelTimer);
    connect(Timer_glouto_died, &Timer::timeout, this, &TForm1::Timer_glouto_diedTimer);
    connect(Timer_Perdu_touche_Fantome, &Timer::timeout, this,
            &TForm1::Timer_Perdu_touche_FantomeTimer);
    connect(Timer_anim_End_Game, &Timer::timeout, this, &TForm1::Timer_anim_End_GameTimer);
    connect(Timer_Anim_Jeu_Termine, &Timer::timeout, this, &TForm1::Timer_Anim_Jeu_TermineTimer);

    // An open menu holds the game. Qt hides the menu before it runs the
    // command chosen from it, so the command finds the game as it was.
    for (QMenu* menu : ui->menubar->findChildren<QMenu*>()) {
        // Counts the open menus, because a submenu opens while its parent is still shown: only the
        // first menu to open holds the clock.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (open_menus++ == 0) {
                game_clock->hold(GameClock::Hold::Menu);
            }
        });
        // The check for zero keeps a hide without a matching show from driving the count negative;
        // only the last menu to close releases the hold.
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
    // An empty level file name makes demarrer_niveau use the built-in levels, unless a test level
    // is in play.
    fichier_niveaux.clear();
    nouvelle_partie();
}

void TForm1::new_game_niv_persosClick() {
    // Pausing here first leaves etat_partie at 1, so ouvrir_dialogue does not toggle the pause
    // back off.
    if (etat_partie == 0) {
        basculer_pause();
    }
    ouvrir_dialogue(Form_choose_niveau);
}

void TForm1::nouvelle_partie() {
    // The pending test level is moved into test_level_text and cleared, so it serves this game
    // only.
    test_level_text = pending_test_level;
    pending_test_level.clear();
    arreter_boucle();
    masquer_jeu(true);
    ui->fin_du_jeu->setEnabled(true);
    ui->Panel_Intro->hide();
    // A game started from the pause would otherwise keep the clock held.
    game_clock->release(GameClock::Hold::Pause);

    niveau = 1;
    etat_partie = 0;
    vies = 3;
    ui->PaintBox_Vies->update();
    score = 0;
    afficher_score();
    nb_bombes = 0;
    ui->PaintBox_Opt->update();
    case_option_a_redessiner = 0;

    lire_options();
    // Difficulty "0" gives four ghosts with range 2, "2" gives five ghosts with range 5, and any
    // other value gives four ghosts with range 4.
    if (difficulte == QLatin1String("0")) {
        nb_fantomes_partie = 4;
        portee_fantomes = 2;
    } else if (difficulte == QLatin1String("2")) {
        nb_fantomes_partie = 5;
        portee_fantomes = 5;
    } else {
        nb_fantomes_partie = 4;
        portee_fantomes = 4;
    }
    nb_fantomes = nb_fantomes_partie;

    charger_graphismes();
    Timer_anim_grosse_pastille->setEnabled(true);
    demarrer_niveau();
    if (etat_partie == 0) {
        demarrer_boucle();
    }
}

void TForm1::demarrer_niveau() {
    // A test level or a chosen file counts as custom; custom text is parsed past
    // LIGNES_ENTETE_NIVEAUX_PERSOS header lines, which the built-in text is read without.
    const bool perso = in_test_play() || !fichier_niveaux.isEmpty();
    const QByteArray texte =
        in_test_play() ? test_level_text
        : perso        ? charger_texte_niveaux(cle_niveaux, fichier_niveaux, entete_niveaux_persos)
                       : niveaux_integres();
    int16_t pastilles = 0;
    uint16_t niveaux = nb_niveaux;
    // An empty text is a failure without parsing; otherwise remplir_grille fills grille for the
    // current level and reports through pastilles and niveaux the pellet count and the number of
    // levels.
    const ResultatNiveau resultat =
        texte.isEmpty() ? ResultatNiveau::TexteVide
                        : remplir_grille(*plateau, texte, perso ? LIGNES_ENTETE_NIVEAUX_PERSOS : 0,
                                         niveau, grille, pastilles, niveaux);
    // On any failure the message differs for custom and built-in levels, and the game goes back to
    // the start screen.
    if (resultat != ResultatNiveau::Ok) {
        toolkit::message_standard(this, textes_langue.value(perso ? 62 : 59),
                                  textes_langue.value(29), toolkit::StyleMessage::Information);
        arreter_boucle();
        masquer_jeu(true);
        update();
        return;
    }

    if (ui->PaintBox_Game->isHidden()) {
        ui->PaintBox_Game->show();
        ui->Panel_Infos_Partie->show();
    }
    option_presente = 0;
    // An item that ran out on the tick the level ended must not paint its
    // old cell onto the new maze.
    case_option_a_redessiner = 0;
    afficher_niveau_lcd();
    ui->Pause->setEnabled(false);
    pastilles_restantes = static_cast<uint16_t>(pastilles);
    nb_niveaux = niveaux;

    // Both surfaces start from the same freshly drawn maze: img_cache_level is what wipes copy
    // back from, and img_mem is the frame the figures are laid on.
    dessiner_grille(img_cache_level);
    dessiner_grille(img_mem);
    afficher_niveau();
}

void TForm1::afficher_niveau() {
    image_bouche = 0;
    sens_bouche = 1;
    // attente_depart holds the figures during the banner and makes dessiner_image draw every ghost
    // facing down.
    attente_depart = 1;
    passage_tunnel = 0;
    case_option_a_rafraichir = 0;
    nb_zones_a_rafraichir = 0;

    arreter_sons();

    // The previous level's bonus item is removed, the next one chosen, and the item timer stopped
    // and started again.
    retirer_option();
    Timer_Options->setEnabled(false);
    prochaine_option();
    Timer_Options->setEnabled(true);

    for (Timer* t : {Timer_Glouto_Masque, Timer_Prevention_Glouto_Masque, Timer_Glouto_Invisible,
                     Timer_Prevention_Glouto_Invisible, Timer_fant_mangeables1,
                     Timer_fant_mangeables2, Timer_Animer_Option}) {
        t->setEnabled(false);
    }

    placer_figures();
    // The figures' previous places are their starts: the maze is fresh.
    glouto.x_prec = glouto.x;
    glouto.y_prec = glouto.y;
    for (Sprites& f : fantomes) {
        f.x_prec = f.x;
        f.y_prec = f.y;
    }
    dessiner_image();
    // The whole play area is queued for the screen, since the maze itself is new.
    envoyer_ecran(rect_source);
    update();

    ui->Panel_Level->setText(textes_langue.value(17) + QLatin1Char(' ') + QString::number(niveau));
    ui->Panel_Level->show();
    ui->Panel_Level->raise();
    TimerStartLevel->setEnabled(true);
    if (choix_sons == 0) {
        rejouer(SoundBank::LevelStart);
    }
}

void TForm1::TimerStartLevelTimer() {
    TimerStartLevel->setEnabled(false);
    ui->Panel_Level->hide();
    attente_depart = 0;
    ui->Pause->setEnabled(true);
    // A level with nothing to eat (from a file made elsewhere) would never
    // end: it counts as cleared as soon as its banner is gone.
    if (pastilles_restantes == 0) {
        verifier_fin_niveau();
    }
}

void TForm1::verifier_fin_niveau() {
    if (pastilles_restantes != 0) {
        return;
    }
    // Clearing a level is worth 1000 points; passing beyond the last level wins the game.
    niveau += 1;
    score += 1000;
    afficher_score();
    if (niveau > nb_niveaux) {
        partie_gagnee();
    } else {
        TimerStartLevel->setEnabled(true);
        demarrer_niveau();
    }
}

void TForm1::commencer_mort() {
    // etat_partie 2 blocks the pause and bombs while the death plays; Timer_glouto_died steps the
    // death frames and Timer_Perdu_touche_Fantome ends the sequence.
    glouto.mort = 1;
    image_mort = 0;
    etat_partie = 2;
    mort_glouto();
    Timer_Perdu_touche_Fantome->restart();
    Timer_glouto_died->restart();
    if (choix_sons == 0) {
        jouer(SoundBank::GloutoCaught);
    }
}

void TForm1::mort_glouto() {
    arreter_boucle();
    // Lives never go below zero; zero lives when the death ends means game over.
    if (vies > 0) {
        vies -= 1;
    }
    ui->PaintBox_Vies->update();
}

void TForm1::Timer_glouto_diedTimer() {
    // Each step redraws the frame with the next death frame; from image_mort 12 on, dessiner_image
    // draws no glouto.
    image_mort += 1;
    dessiner_image();
}

void TForm1::Timer_Perdu_touche_FantomeTimer() {
    Timer_Perdu_touche_Fantome->setEnabled(false);
    Timer_glouto_died->setEnabled(false);
    // glouto.mort is cleared before either path, so the next drawing shows the glouto again.
    glouto.mort = 0;
    if (vies > 0) {
        reprendre_apres_mort();
        etat_partie = 0;
        demarrer_boucle();
    } else {
        partie_perdue();
    }
}

void TForm1::reprendre_apres_mort() {
    ui->Pause->setEnabled(false);
    // A bonus item still on the board is removed and its tile painted back into the maze image,
    // because the frame is rebuilt from that image just below; the bound keeps the index inside
    // the 12 tile bitmaps.
    if (option_presente != 0 || case_option_a_rafraichir != 0) {
        case_option_a_rafraichir = 0;
        retirer_option();
        case_option_a_redessiner = 0;
        if (option_dessous < 12) {
            QPainter p(&img_cache_level);
            p.drawPixmap(option_col * taille_case + origine_x, option_lig * taille_case + origine_y,
                         bitmaps_cases[option_dessous]);
        }
    }
    // The frame restarts from the maze alone, dropping every figure and pop-up drawn into it.
    img_mem = img_cache_level.copy();
    afficher_niveau();
}

void TForm1::partie_perdue() {
    etat_partie = 2;
    arreter_sons();
    Timer_anim_End_Game->setEnabled(true);
    if (choix_sons == 0) {
        rejouer(SoundBank::GameLost);
    }
    // Perdu plays the closing animation and lives until Timer_anim_End_Game fires and resets it.
    perdu = std::make_unique<Perdu>(*this);
    perdu->animer_fin();
}

void TForm1::Timer_anim_End_GameTimer() {
    Timer_anim_End_Game->setEnabled(false);
    // masquer_jeu(false) leaves soundWin open and the start screen hidden, so the lost panel takes
    // the play area's place.
    masquer_jeu(false);
    update();
    perdu.reset();
    ui->Panel_Lost->show();
    ui->Panel_Lost->raise();
    if (choix_sons == 0) {
        commande_midi(QStringLiteral("OPEN \"%1music/lost2.mid\" type sequencer alias soundLost2")
                          .arg(dossier_appli));
        commande_midi(QStringLiteral("PLAY soundLost2 FROM 0"));
    }
    ui->fin_du_jeu->setEnabled(true);
    proposer_meilleur_score();
}

void TForm1::partie_gagnee() {
    etat_partie = 2;
    masquer_jeu(false);
    update();
    ui->Panel_Win->setText(
        textes_langue.value(fichier_niveaux.isEmpty() && !in_test_play() ? 118 : 119));
    if (choix_sons == 0) {
        commande_midi(QStringLiteral("OPEN \"%1music/win.mid\" type sequencer alias soundWin")
                          .arg(dossier_appli));
        commande_midi(QStringLiteral("PLAY soundWin FROM 0"));
    }
    ui->Panel_Win->show();
    ui->Panel_Win->raise();
    Timer_Anim_Jeu_Termine->setEnabled(true);
}

void TForm1::Timer_Anim_Jeu_TermineTimer() {
    Timer_Anim_Jeu_Termine->setEnabled(false);
    ui->fin_du_jeu->setEnabled(true);
    proposer_meilleur_score();
}

void TForm1::proposer_meilleur_score() {
    // A test game goes back to its test and never reaches the score table.
    if (in_test_play()) {
        end_test_play();
        return;
    }
    // The score table takes over here: it finds the place the score earns
    // among the ten of its difficulty and asks for the player's name.
    if (Form_meilleurs_scores != nullptr) {
        Form_meilleurs_scores->proposer_meilleur_score(fichier_niveaux, difficulte, score);
    }
}

void TForm1::basculer_pause() {
    // Toggles only between states 1 and 0; a game that is dying or over, or a dead glouto, is left
    // as it is.
    if (etat_partie == 1) {
        ui->Panel_Pause->hide();
        Timer_Joystick_Pause->setEnabled(true);
        ui->Pause->setText(textes_langue.value(54));
        etat_partie = 0;
        game_clock->release(GameClock::Hold::Pause);
        demarrer_boucle();
    } else if (etat_partie == 0 && glouto.mort == 0) {
        ui->Panel_Pause->show();
        ui->Panel_Pause->raise();
        ui->Pause->setText(textes_langue.value(56));
        arreter_boucle();
        etat_partie = 1;
        game_clock->hold(GameClock::Hold::Pause);
        update();
        Timer_Joystick_Pause->setEnabled(true);
    }
}

void TForm1::PauseClick() {
    basculer_pause();
}

void TForm1::fin_du_jeuClick() {
    // A game not in play, whether paused, dying or over, is ended at once without asking.
    if (etat_partie != 0) {
        arreter_boucle();
        masquer_jeu(true);
        if (in_test_play()) {
            end_test_play();
        }
        return;
    }
    // The question is asked with the game paused; any answer but "oui", including the one used
    // when there is no message box, resumes it.
    basculer_pause();
    const QString reponse = MsgBox ? MsgBox->poser_question(this, textes_langue.value(60),
                                                            textes_langue.value(61), false)
                                   : QStringLiteral("annuler");
    if (reponse == QLatin1String("oui")) {
        arreter_boucle();
        masquer_jeu(true);
        if (in_test_play()) {
            end_test_play();
        }
    } else {
        basculer_pause();
    }
}

// intro selects the full reset: it also closes the win music, shows the start screen and lets
// liberer_graphismes close both MIDI aliases.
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
    // The listed rule and animation timers are stopped, so none of them fires into the start
    // screen or a later game.
    for (Timer* t : {TimerStartLevel, Timer_Perdu_touche_Fantome, Timer_fant_mangeables1,
                     Timer_fant_mangeables2, Timer_fant_mangeables_prevention, Timer_anim_pts,
                     Timer_anim_grosse_pastille, Timer_glouto_died, Timer_Options,
                     Timer_explosion_fantomes, Timer_Glouto_Masque, Timer_Prevention_Glouto_Masque,
                     Timer_Glouto_Invisible, Timer_Prevention_Glouto_Invisible, Timer_Animer_Option,
                     Timer_Joystick_Pause, Timer_anim_End_Game, Timer_Anim_Jeu_Termine}) {
        t->setEnabled(false);
    }
    // The pause hold is released because the game may have ended while paused; the menu hold is
    // left to its own count.
    game_clock->release(GameClock::Hold::Pause);
    liberer_graphismes(intro);
}

void TForm1::ouvrir_dialogue(QDialog* dialogue) {
    if (etat_partie == 0) {
        basculer_pause();
    }
    // No dialog opens while the glouto is dying, and the window takes back the keyboard focus once
    // the dialog closes.
    if (glouto.mort == 0 && dialogue) {
        dialogue->exec();
        activateWindow();
        setFocus();
    }
}
