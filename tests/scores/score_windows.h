#pragma once
// The windows the score tests need, over an application folder of their
// own: the main window, then the message box, the level chooser and the
// score dialog with what the game hands each of them, each assigned to its
// global.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <memory>

#include "app_folder.h"
#include "dialogs/dialog_context.h"
#include "dialogs/level_chooser.h"
#include "dialogs/message_box.h"
#include "dialogs/score_dialog.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "ui/main_window.h"

// A mouse move over `w` at `pos`, delivered through the event filters.
inline void move_mouse_over(QWidget* w, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct ScoreWindows {
    ScoreWindows() {
        message_box = &msgbox;
        chooser = std::make_unique<LevelChooser>(chooser_context(form));
        level_chooser = chooser.get();
        scores = std::make_unique<ScoreDialog>(dialog_context(form));
        score_dialog = scores.get();
    }
    ~ScoreWindows() {
        score_dialog = nullptr;
        level_chooser = nullptr;
        message_box = nullptr;
    }

    // A score dialog made anew, as at start-up: it reads the files in place
    // now (the dialog itself caches the table it has read).
    void reload() {
        scores = std::make_unique<ScoreDialog>(dialog_context(form));
        score_dialog = scores.get();
    }

    QString path(const QString& name) const { return folder.path() + name; }

    // A personal level file: the header, `scores` (30 lines, "-" when
    // empty) and `level_count` levels of 17 rows each.
    QString write_level_file(const QString& name, int level_count = 1,
                             const QList<QByteArray>& scores = {}) const {
        QByteArray text = form.personal_levels_header + '\n';
        for (int i = 0; i < 30; ++i) {
            text += (i < scores.size() ? scores[i] : QByteArray("-")) + '\n';
        }
        text += level_rows(level_count);
        DataStore f(FILE_KEY_LEVELS);
        f.path = path(name);
        write_data_file(f, text, 0, false);
        return f.path;
    }

    // Levels with a wall border, pellets in a corridor and a ghost house;
    // each level's walls have their own colour so levels can be told apart.
    static QByteArray level_rows(int level_count) {
        QByteArray t;
        for (int n = 0; n < level_count; ++n) {
            const int wall = 4 + n % 8;
            for (int l = 0; l < 17; ++l) {
                for (int c = 0; c < 27; ++c) {
                    int code = wall;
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

    QByteArray read(const QString& name, uint16_t key, bool packed = false) const {
        DataStore f(key);
        f.path = path(name);
        return read_data_file(f, 0, QString(), QString(), packed, true);
    }
    void write(const QString& name, uint16_t key, const QByteArray& text,
               bool packed = false) const {
        DataStore f(key);
        f.path = path(name);
        write_data_file(f, text, 0, packed);
    }

    AppFolder folder;
    MainWindow form{nullptr, folder.path()};
    MessageBox msgbox{dialog_context(form)};
    std::unique_ptr<LevelChooser> chooser;
    std::unique_ptr<ScoreDialog> scores;
};
