// Sound effects and music. The effects play only while sounds are on
// (choix_sons 0, asked at every play); stopping and closing always act. The
// MIDI music is driven by command strings ("PLAY soundWin FROM 0").
#include "main/main.h"
#include "platform/midi_player.h"
#include "platform/sound_bank.h"

void TForm1::jouer(int effet) {
    if (sons) {
        sons->play(effet);
    }
}

void TForm1::rejouer(int effet) {
    if (sons) {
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
