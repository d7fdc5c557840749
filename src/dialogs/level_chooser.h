#pragma once
// The level chooser: a small modal window listing the five personal level
// files used most recently (data/inf001), one row each, with a button to
// browse for another file and, when scores are wanted, one for the built-in
// level set.
//
//   mode "PLAY"              the chosen file is played at once
//   mode "HIGH_SCORES"  the score dialog shows the chosen set's table
//
// Every file chosen goes to the top of data/inf001, which keeps at most five
// paths, most recent first, none twice. Rows show only files that still
// exist. The window's height follows the number of rows at each show.
//
// The caller sets choice_mode and owner before showing the window;
// both go back to "PLAY" and none (the main window) when it closes.
//
// It receives the language texts, the application folder, the focus of the
// main window and the start of a game (ChooserContext).
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/dialog_context.h"
#include "platform/toolkit.h"

class QLabel;

namespace Ui {
class LevelChooser;
}

class LevelChooser : public QDialog {
    Q_OBJECT

public:
    static constexpr int RECENT_COUNT = 5;
    static constexpr int16_t PICTURE_HEIGHT = 26;
    static constexpr int16_t ROW_GAP = 5;

    explicit LevelChooser(const ChooserContext& context = {}, QWidget* parent = nullptr);
    ~LevelChooser() override;

    void apply_texts();

    // Puts `path` at the top of data/inf001.
    void add_recent(const QString& path);
    // Paths longer than 60 characters: first 25, " ... ", last 30.
    static QString shorten_path(const QString& path);

    // Lays the window out for the mode and the recent files (run at show).
    void FormShow();
    // Row n (1 to 5) under the mouse; 0 for none.
    void hover_row(int n);
    // The row under the mouse at height y of PaintBox1.
    static int row_at_height(int y);
    void Panel_recentClick(int n);
    void Btn_LoadLevelClick();
    void BitBtn_Glouto2005Click();

    Ui::LevelChooser* form() const { return ui.get(); }
    QString app_folder() const;

    QString choice_mode = QStringLiteral("PLAY");
    // Gets the keyboard focus back when the window closes; none: the main
    // window.
    QPointer<QWidget> owner;
    std::array<QString, RECENT_COUNT> recent_paths;
    int16_t hovered_row = 0;
    int16_t row_count = 0;

    // The file dialog; tests put their own.
    std::function<QString(QWidget*, const toolkit::FileDialogOptions&)> OpenDialog1 =
        toolkit::get_open_path;

    void done(int result_code) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Runs the mode's action on a chosen path (empty: the built-in set).
    void choose(const QString& path);
    QLabel* row_label(int n) const;
    void PaintBox1Paint(QPainter& p);

    std::unique_ptr<Ui::LevelChooser> ui;
    ChooserContext context;
    QString folder;
    QPixmap normal_picture, hovered_picture;
};

extern LevelChooser* level_chooser;
