#pragma once
// The score dialog: the ten best scores of one difficulty mode of one level
// set (the built-in set, or a personal level file), name entry for a score
// that has just earned a place, reset of a mode, and the online submission
// of the built-in table.
//
// The block rules live in store/scores.h. The dialog caches the block of the
// set shown (`loaded_level_file` names it) and re-reads the disk before every
// save; its label always names the set shown, which is the one a reset
// clears. Scores are shown on seven digits, empty places as zeros. A name
// entry runs from start_entry() to save_scores(); any redisplay
// (show_scores) drops a pending entry, and leaving the dialog during an
// entry asks whether to keep the score. The name field takes only what the
// Latin-1 score files can hold. Closing the dialog, or a finished game that
// earns no place, brings the built-in set back. The online submission is in
// score_submission.h.
//
// It receives the language texts and code, the application folder, the
// personal level header and the focus of the main window (DialogContext).
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/dialog_context.h"

class QLineEdit;
class ScoreClient;

namespace Ui {
class ScoreDialog;
}

class ScoreDialog : public QDialog {
    Q_OBJECT

public:
    explicit ScoreDialog(const DialogContext& context = {}, QWidget* parent = nullptr);
    ~ScoreDialog() override;

    void apply_texts();

    // The block of the set shown (and in `rest` the level lines of a
    // personal file); the cached one unless `force` or another set is shown.
    QByteArray load_scores(QByteArray& rest, bool force);
    void show_scores();
    void start_entry();
    void shift_places_down();
    bool save_scores(bool reset);

    // End of a game on `level_file` (empty: the built-in set) in mode
    // `difficulty`: when `score` earns a place, gets the name entry ready and
    // returns the place, else 0. offer_high_score() then shows the
    // dialog modally.
    int prepare_high_score(const QString& level_file, const QString& difficulty, int32_t score);
    void offer_high_score(const QString& level_file, const QString& difficulty, int32_t score);

    // The congratulation shown when the dialog opens for a name entry.
    QString congratulation_text() const;

    void BitBtn_SaveClick();
    void BitBtn_CloseClick();
    void BitBtn_InitClick();
    void BitBtn_LoadClick();
    void BitBtn_WebClick();
    void ComboBox_ModeChange(int index);

    Ui::ScoreDialog* form() const { return ui.get(); }
    ScoreClient& IdHTTP1() const { return *client; }

    QString app_folder;
    QString shown_level_file;  // empty: the built-in set
    QString loaded_level_file = QStringLiteral("NONE");
    QByteArray cached_block;
    int16_t new_rank = 0;
    int32_t new_score = 0;
    int16_t entry_mode = 0;

    void done(int result_code) override;
    // During a name entry, asks whether to keep the new score first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString text(int n) const;
    QString language_code() const;
    // "Glouto 2005" or the personal file's name: the set whose table is shown.
    QString shown_level_name() const;
    QLineEdit* name(int place) const;
    QLineEdit* score(int place) const;
    void show_place(int place, const QString& place_name, const QString& score_place);
    void message(int n) const;
    QByteArray personal_header() const;
    void show_mode(int index);

    std::unique_ptr<Ui::ScoreDialog> ui;
    std::unique_ptr<ScoreClient> client;
    DialogContext context;
};

extern ScoreDialog* score_dialog;
