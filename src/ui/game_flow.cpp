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
#include "dialogs/message_box.h"
#include "dialogs/score_dialog.h"
#include "levels/builtin_levels.h"
#include "levels/level_file.h"
#include "model/replay.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui/game_over_animation.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

// Connects the game commands, makes each menu of the menu bar hold the game clock while it is
// open, and leaves the start screen showing with the play area and info bar hidden.
void MainWindow::connect_game() {
    connect(ui->new_game, &QAction::triggered, this, &MainWindow::new_gameClick);
    connect(ui->new_game_personal_levels, &QAction::triggered, this,
            &MainWindow::new_game_personal_levelsClick);
    connect(ui->Pause, &QAction::triggered, this, &MainWindow::PauseClick);
    connect(ui->end_game, &QAction::triggered, this, &MainWindow::end_gameClick);

    // An open menu holds the game. Qt hides the menu before it runs the
    // command chosen from it, so the command finds the game as it was.
    for (QMenu* menu : ui->menubar->findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            // open_menus counts menus open at once, since a submenu shows while its parent is
            // still open. Only the first show takes the hold. Example: menu shows (0→1, hold),
            // submenu shows (1→2), submenu hides (2→1), menu hides (1→0, release).
            if (open_menus++ == 0) {
                game_clock->hold(GameClock::Hold::Menu);
            }
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // The count is never taken below zero by a hide without a matching show, and only the
            // last hide releases the hold.
            if (open_menus > 0 && --open_menus == 0) {
                game_clock->release(GameClock::Hold::Menu);
            }
        });
    }

    // The start screen.
    ui->PaintBox_Game->hide();
    ui->Panel_Game_Info->hide();
    show_start_screen(true);
}

void MainWindow::show_start_screen(bool shown) {
    // The start picture takes 1.1 MB once decoded: it is held only while the
    // start screen shows.
    if (shown) {
        // The picture is loaded only when none is held, so showing the start screen again does not
        // decode it twice.
        if (ui->Img_Intro->pixmap().isNull()) {
            ui->Img_Intro->setPixmap(toolkit::load_picture("intro"));
        }
        ui->Panel_Intro->show();
        ui->Panel_Intro->raise();
    } else {
        ui->Panel_Intro->hide();
        // Clearing the label drops the decoded picture while the game is on screen.
        ui->Img_Intro->clear();
    }
}

void MainWindow::new_gameClick() {
    // With no levels file, start_new_game plays the built-in levels, unless a test level is
    // waiting.
    levels_file.clear();
    start_new_game();
}

void MainWindow::new_game_personal_levelsClick() {
    // The running game is paused before the chooser opens.
    if (game_status == 0) {
        toggle_pause();
    }
    open_dialog(level_chooser);
}

void MainWindow::start_new_game() {
    // The waiting test level is used once: after this, a new game plays normally unless another is
    // set.
    test_level_text = pending_test_level;
    pending_test_level.clear();
    model.stop();
    // hide_game(true) closes both MIDI songs, frees graphics and shows the start screen. The next
    // steps then hide that screen again and re-enable End game.
    hide_game(true);
    ui->end_game->setEnabled(true);
    show_start_screen(false);
    game_clock->release(GameClock::Hold::Pause);

    // The options are read before the setup is built, so game_delay, difficulty and sound_choice
    // are current. Graphics are loaded before the first maze events draw.
    read_options();
    open_sounds();
    load_graphics();

    // A test play or a chosen levels file counts as personal: its text has header lines to skip.
    const bool personal = in_test_play() || !levels_file.isEmpty();
    GameSetup setup;
    // The level text is, in this order of choice: the test text, the personal file read with its
    // key and header, or the built-in levels.
    setup.level_text =
        in_test_play() ? test_level_text
        : personal     ? load_level_file_text(levels_file_key, levels_file, personal_levels_header)
                       : built_in_levels();
    setup.header_lines = personal ? PERSONAL_LEVEL_HEADER_LINES : 0;
    // The difficulty string maps "0" to 0 and "2" to 2; anything else, including an empty string,
    // gives 1.
    setup.difficulty = difficulty == QLatin1String("0")   ? 0
                       : difficulty == QLatin1String("2") ? 2
                                                          : 1;
    setup.tick_ms = game_delay;
    // The seed is the clock in seconds. GLOUTO_SEED overrides it so a game can be repeated; a
    // value that is not a number gives 0 through toUInt.
    setup.seed = static_cast<uint32_t>(std::time(nullptr));
    const QByteArray seed_env = qgetenv("GLOUTO_SEED");
    if (!seed_env.isEmpty()) {
        setup.seed = seed_env.toUInt();
    }
    play_game(setup);
}

void MainWindow::play_game(const GameSetup& setup) {
    // follow_model shows the events of the start, such as the first maze and banner, at once.
    model.start_game(setup);
    follow_model();
}

void MainWindow::follow_model() {
    // The report's events are shown first, then the window follows the model's phase.
    handle_report(model.take_report());
    follow_phase();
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

// Events are handled in the order the model reported them. Each one updates drawing, a panel, a
// sound or a menu state.
void MainWindow::handle_report(const Report& report) {
    const GameState& s = model.state();
    for (const GameEvent& event : report) {
        switch (event.kind) {
            case EventKind::PlaySound:
                play_sound(static_cast<int>(event.sound));
                break;
            case EventKind::ReplaySound:
                replay_sound(static_cast<int>(event.sound));
                break;
            case EventKind::StopSounds:
                stop_sounds();
                break;
            case EventKind::CellChanged:
                draw_cell(event.row, event.column);
                break;
            case EventKind::MazeChanged:
                // The first maze of a game brings back the play area and info bar, which hide_game
                // hid.
                if (ui->PaintBox_Game->isHidden()) {
                    ui->PaintBox_Game->show();
                    ui->Panel_Game_Info->show();
                }
                // Pause stays disabled until BannerHidden enables it.
                ui->Pause->setEnabled(false);
                // Both surfaces are redrawn from the grid. Forgetting the figures, pop-ups and
                // redrawn cells makes draw_frame draw every figure afresh and wipe nothing from
                // the old maze.
                draw_grid(maze_image);
                draw_grid(frame_image);
                drawn_popups.clear();
                redrawn_cells.clear();
                forget_figures();
                break;
            case EventKind::PowerPellets:
                draw_power_pellets();
                break;
            case EventKind::ScoreChanged:
                show_score();
                break;
            case EventKind::LivesChanged:
                ui->PaintBox_Lives->update();
                break;
            case EventKind::LevelChanged:
                show_level_lcd();
                break;
            case EventKind::BombsChanged:
                ui->PaintBox_Bombs->update();
                break;
            case EventKind::BannerShown:
                // The glouto's mouth starts each level at frame 0, opening.
                mouth_frame = 0;
                mouth_direction = 1;
                ui->Pause->setEnabled(false);
                draw_frame();
                // The whole play area is sent, so the new maze reaches the screen and not only the
                // figures' squares.
                send_to_screen(rect_source);
                update();
                // The banner reads text 17 and the level; for level 3 that is text 17, a space,
                // then "3".
                ui->Panel_Level->setText(language_texts.value(17) + QLatin1Char(' ') +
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
                ui->Pause->setText(language_texts.value(56));
                // The pause holds the game clock. The joystick timer polls faster when a joystick
                // is present.
                game_clock->hold(GameClock::Hold::Pause);
                update();
                Timer_Joystick_Pause->setInterval(joystick_present ? JOYSTICK_PERIOD_MS
                                                                   : NO_JOYSTICK_PERIOD_MS);
                Timer_Joystick_Pause->setEnabled(true);
                break;
            case EventKind::Unpaused:
                ui->Panel_Pause->hide();
                Timer_Joystick_Pause->setEnabled(true);
                ui->Pause->setText(language_texts.value(54));
                game_clock->release(GameClock::Hold::Pause);
                break;
            case EventKind::Caught:
                break;
            case EventKind::LifeResumed:
                // The frame starts again from the maze as eaten so far.
                frame_image = maze_image.copy();
                drawn_popups.clear();
                redrawn_cells.clear();
                forget_figures();
                break;
            case EventKind::GameLost:
                // The window owns the animation; it is destroyed when the lost panel shows or the
                // game is hidden.
                game_over_animation = std::make_unique<GameOverAnimation>(*this);
                game_over_animation->start();
                break;
            case EventKind::LostPanel:
                // hide_game(false) keeps the start screen hidden and only closes the lost song,
                // which is then opened again here.
                hide_game(false);
                update();
                game_over_animation.reset();
                ui->Panel_Lost->show();
                ui->Panel_Lost->raise();
                // Music plays only when sound_choice is 0.
                if (sound_choice == 0) {
                    midi_command(
                        QStringLiteral("OPEN \"%1music/lost2.mid\" type sequencer alias soundLost2")
                            .arg(app_folder));
                    midi_command(QStringLiteral("PLAY soundLost2 FROM 0"));
                }
                break;
            case EventKind::GameWon:
                hide_game(false);
                update();
                ui->Panel_Win->setText(
                    language_texts.value(levels_file.isEmpty() && !in_test_play() ? 118 : 119));
                if (sound_choice == 0) {
                    midi_command(
                        QStringLiteral("OPEN \"%1music/win.mid\" type sequencer alias soundWin")
                            .arg(app_folder));
                    midi_command(QStringLiteral("PLAY soundWin FROM 0"));
                }
                ui->Panel_Win->show();
                ui->Panel_Win->raise();
                break;
            case EventKind::ScoreOffered:
                // hide_game disabled End game; it is enabled again here so the player can leave
                // the win or lost panel.
                save_replay();
                ui->end_game->setEnabled(true);
                offer_high_score();
                break;
            case EventKind::LevelUnreadable:
                // Text 62 serves personal and test levels, text 59 the built-in ones. The loop is
                // then stopped and the start screen shown.
                toolkit::show_message(
                    this, language_texts.value(in_test_play() || !levels_file.isEmpty() ? 62 : 59),
                    language_texts.value(29), toolkit::MessageStyle::Information);
                stop_loop();
                hide_game(true);
                update();
                break;
        }
    }
}

void MainWindow::offer_high_score() {
    // A test play has no score table; reaching this point ends the test instead.
    if (in_test_play()) {
        end_test_play();
        return;
    }
    // The score table takes over here: it finds the place the score earns
    // among the ten of its difficulty and asks for the player's name.
    if (score_dialog != nullptr) {
        // levels_file, empty for the built-in levels, and difficulty choose the table.
        score_dialog->offer_high_score(levels_file, difficulty, model.state().score);
    }
}

void MainWindow::toggle_pause() {
    // Each player action goes through the model first, then follow_model shows its events at once.
    model.toggle_pause();
    follow_model();
}

void MainWindow::use_bomb() {
    model.use_bomb();
    follow_model();
}

void MainWindow::PauseClick() {
    toggle_pause();
}

void MainWindow::abandon_game() {
    // The replay is saved before stop(), from the model as it stands. follow_phase then lets the
    // window see the stopped phase before it hides the game.
    save_replay();
    model.stop();
    follow_phase();
    hide_game(true);
    if (in_test_play()) {
        end_test_play();
    }
}

void MainWindow::end_gameClick() {
    // Any status other than 0 abandons at once without asking.
    if (game_status != 0) {
        abandon_game();
        return;
    }
    // The game stays paused while the question is open. Any answer but "yes", including the
    // "cancel" used when there is no message box, resumes it.
    toggle_pause();
    const QString answer = message_box ? message_box->ask_question(this, language_texts.value(60),
                                                                   language_texts.value(61), false)
                                       : QStringLiteral("cancel");
    if (answer == QLatin1String("yes")) {
        abandon_game();
    } else {
        toggle_pause();
    }
}

// intro true returns to the start screen and also closes the win song, here and in free_graphics.
// false leaves the window ready for the win or lost panel.
void MainWindow::hide_game(bool intro) {
    stop_sounds();
    midi_command(QStringLiteral("CLOSE soundLost2"));
    if (intro) {
        midi_command(QStringLiteral("CLOSE soundWin"));
    }
    ui->PaintBox_Game->hide();
    if (intro) {
        show_start_screen(true);
    }
    ui->end_game->setEnabled(false);
    ui->Pause->setText(language_texts.value(54));
    ui->Pause->setEnabled(false);
    // All overlay panels are hidden; the caller raises the one it needs afterwards.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Panel_Level), static_cast<QWidget*>(ui->Panel_Pause),
          static_cast<QWidget*>(ui->Panel_Win), static_cast<QWidget*>(ui->Panel_Lost),
          static_cast<QWidget*>(ui->Panel_Game_Info)}) {
        w->hide();
    }
    Timer_Joystick_Pause->setEnabled(false);
    game_over_animation.reset();
    game_clock->release(GameClock::Hold::Pause);
    // The freed pictures are loaded again by load_graphics at the next start.
    free_graphics(intro);
}

void MainWindow::open_dialog(QDialog* dialog) {
    // A running game is paused first. No dialog opens while the glouto is dead, and focus returns
    // to the window afterwards so keys reach the game.
    if (game_status == 0) {
        toggle_pause();
    }
    if (!model.state().glouto.dead && dialog) {
        dialog->exec();
        activateWindow();
        setFocus();
    }
}

void MainWindow::save_replay() const {
    const QByteArray path = qgetenv("GLOUTO_RECORD_REPLAY");
    // A replay is written only when GLOUTO_RECORD_REPLAY names a file and a game was set up with
    // level text.
    if (path.isEmpty() || model.setup().level_text.isEmpty()) {
        return;
    }
    QFile file(QString::fromLocal8Bit(path));
    // Truncate replaces any earlier replay. A file that fails to open is skipped without a
    // message.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(Replay::of(model).to_text());
    }
}
