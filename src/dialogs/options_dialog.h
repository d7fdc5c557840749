#pragma once
// The options dialog: language, difficulty, game speed, sounds and the
// score server (data/synGame, see score_server_field.h).
//
// It shows what data/inf002 holds each time it opens and writes the four
// lines back on save (language code, difficulty 0-2, speed position 0-8,
// sounds 0 on / 1 off, CR LF between them). Saving applies the language to
// every window at once, the speed to the game loop at once (the delay is
// 14 - position ms) and the sounds at once; the difficulty reaches the game
// at the next new game, which reads the file again.
//
// It receives the language texts and code, the application folder, and what
// applies a saved choice to the game: the language, the speed, the sounds,
// and whether a game is paused (OptionsContext).
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/dialog_context.h"

class QButtonGroup;
class ScoreServerField;

namespace Ui {
class OptionsDialog;
}

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OptionsDialog(const OptionsContext& context = {}, QWidget* parent = nullptr);
    ~OptionsDialog() override;

    void apply_texts();

    void FormShow();
    void TrackBar1Change();
    void BitBtn_saveClick();
    void BitBtn_closeClick();

    // "FR", "EN" or "DE" from the language list's text; "EN" for any other.
    static QString language_code_for(const QString& list_text);
    // Index of the language list for a code; -1 for an unknown code.
    static int index_of_code(const QString& code);

    int difficulty_index() const;
    void choose_difficulty(int index);
    int sounds_index() const;
    void choose_sounds(int index);

    Ui::OptionsDialog* form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    // FormMouseMove: the two buttons' frames back to black.

private:
    std::unique_ptr<Ui::OptionsDialog> ui;
    OptionsContext context;
    QButtonGroup* difficulty_group;
    QButtonGroup* sounds_group;
    ScoreServerField* server_field;
    QString folder;
    int16_t shown_language = 0;
    int16_t shown_difficulty = 1;
};

extern OptionsDialog* options_dialog;
