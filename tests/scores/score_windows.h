#pragma once
// The windows the score tests need, over an application folder of their
// own: the main window, then the message box, the level chooser and the
// score dialog with what the game hands each of them, each assigned to its
// global.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <memory>

#include "dialogs/level_chooser.h"
#include "dialogs/dialog_context.h"
#include "dialogs/score_dialog.h"
#include "dialogs/message_box.h"
#include "app_folder.h"
#include "ui/main_window.h"
#include "store/file_keys.h"
#include "store/data_store.h"

// A mouse move over `w` at `pos`, delivered through the event filters.
inline void souris_sur(QWidget* w, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct FenetresScores {
    FenetresScores() {
        MsgBox = &msgbox;
        choix = std::make_unique<TForm_choose_niveau>(chooser_context(form));
        Form_choose_niveau = choix.get();
        scores = std::make_unique<TForm_meilleurs_scores>(dialog_context(form));
        Form_meilleurs_scores = scores.get();
    }
    ~FenetresScores() {
        Form_meilleurs_scores = nullptr;
        Form_choose_niveau = nullptr;
        MsgBox = nullptr;
    }

    // A score dialog made anew, as at start-up: it reads the files in place
    // now (the dialog itself caches the table it has read).
    void relire() {
        scores = std::make_unique<TForm_meilleurs_scores>(dialog_context(form));
        Form_meilleurs_scores = scores.get();
    }

    QString chemin(const QString& nom) const { return dossier.chemin() + nom; }

    // A personal level file: the header, `scores` (30 lines, "-" when
    // empty) and `niveaux` levels of 17 rows each.
    QString fichier_niveaux(const QString& nom, int niveaux = 1,
                            const QList<QByteArray>& scores = {}) const {
        QByteArray texte = form.entete_niveaux_persos + '\n';
        for (int i = 0; i < 30; ++i) {
            texte += (i < scores.size() ? scores[i] : QByteArray("-")) + '\n';
        }
        texte += rangees(niveaux);
        Save_Fichier f(CLE_NIVEAUX);
        f.chemin = chemin(nom);
        ecrire_fichier(f, texte, 0, false);
        return f.chemin;
    }

    // Levels with a wall border, pellets in a corridor and a ghost house;
    // each level's walls have their own colour so levels can be told apart.
    static QByteArray rangees(int niveaux) {
        QByteArray t;
        for (int n = 0; n < niveaux; ++n) {
            const int mur = 4 + n % 8;
            for (int l = 0; l < 17; ++l) {
                for (int c = 0; c < 27; ++c) {
                    int code = mur;
                    if (l == 1 && c >= 1 && c <= 25) {
                        code = c <= 3 ? 0 : 2;
                    } else if (l == 3 && c >= 1 && c <= 5) {
                        code = 3;
                    }
                    t += QByteArray::number(code).rightJustified(2, '0');
                }
                t += '\n';
            }
        }
        return t;
    }

    QByteArray lire(const QString& nom, uint16_t cle, bool paquet = false) const {
        Save_Fichier f(cle);
        f.chemin = chemin(nom);
        return lire_fichier(f, 0, QString(), QString(), paquet, true);
    }
    void ecrire(const QString& nom, uint16_t cle, const QByteArray& texte,
                bool paquet = false) const {
        Save_Fichier f(cle);
        f.chemin = chemin(nom);
        ecrire_fichier(f, texte, 0, paquet);
    }

    DossierAppli dossier;
    TForm1 form{nullptr, dossier.chemin()};
    TMsgBox msgbox{dialog_context(form)};
    std::unique_ptr<TForm_choose_niveau> choix;
    std::unique_ptr<TForm_meilleurs_scores> scores;
};
