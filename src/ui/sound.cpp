// Sound effects and music. The effects play only while sounds are on
// (choix_sons 0, asked at every play); the sound output is opened and the
// effects loaded when sounds are on and a game starts or a first effect
// plays. Stopping and closing always act. The
// MIDI music is driven by command strings ("PLAY soundWin FROM 0").
#include "ui/main_window.h"
#include "platform/midi_player.h"
#include "platform/sound_bank.h"

void TForm1::ouvrir_sons() {
    // Opening the sound output starts its mixing thread, which then wakes
    // for as long as the game runs: not before a sound may be heard.
    if (sons && choix_sons == 0) {
        sons->open(SoundBank::pathsIn(dossier_appli + QStringLiteral("music/")));
    }
}

void TForm1::jouer(int effet) {
    if (sons) {
        ouvrir_sons();
        sons->play(effet);
    }
}

void TForm1::rejouer(int effet) {
    if (sons) {
        ouvrir_sons();
        sons->replay(effet);
    }
}

void TForm1::arreter_sons() {
    if (sons) {
        sons->stopAll();
    }
}

void TForm1::fermer_sons() {
    if (sons_fermes == 0) {
        if (sons) {
            sons->closeAll();
        }
        emit sonsFermes();
    }
    sons_fermes = 1;
}

void TForm1::commande_midi(const QString& commande) {
    if (midi) {
        midi->send(commande);
    }
}
