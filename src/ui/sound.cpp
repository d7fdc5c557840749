// Sound effects and music. The effects play only while sounds are on
// (sound_choice 0, asked at every play); the sound output is opened and the
// effects loaded when sounds are on and a game starts or a first effect
// plays. Stopping and closing always act. The
// MIDI music is driven by command strings ("PLAY soundWin FROM 0").
#include "platform/midi_player.h"
#include "platform/sound_bank.h"
#include "ui/main_window.h"

void MainWindow::open_sounds() {
    // Opening the sound output starts its mixing thread, which then wakes
    // for as long as the game runs: not before a sound may be heard.
    if (sounds && sound_choice == 0) {
        sounds->open(SoundBank::pathsIn(app_folder + QStringLiteral("music/")));
    }
}

void MainWindow::play_sound(int effect) {
    if (sounds) {
        open_sounds();
        sounds->play(effect);
    }
}

void MainWindow::replay_sound(int effect) {
    if (sounds) {
        open_sounds();
        sounds->replay(effect);
    }
}

void MainWindow::stop_sounds() {
    if (sounds) {
        sounds->stopAll();
    }
}

void MainWindow::close_sounds() {
    if (sounds_closed == 0) {
        if (sounds) {
            sounds->closeAll();
        }
        emit soundsClosed();
    }
    sounds_closed = 1;
}

void MainWindow::midi_command(const QString& command) {
    if (midi) {
        midi->send(command);
    }
}
