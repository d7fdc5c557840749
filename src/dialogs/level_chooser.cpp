// The level chooser. It receives the texts and folder, the main window's focus
// and the start of a game (ChooserContext); its modes are in level_chooser.h.
#include "dialogs/level_chooser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "dialogs/score_dialog.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/recent_files.h"
#include "store/split.h"
#include "ui_level_chooser.h"

// Global instance pointer, null until some other code assigns it.
LevelChooser* level_chooser = nullptr;

namespace {

// Caption colour of the hovered row.
const QColor HOVER_YELLOW(221, 213, 0);
// The width is fixed; FormShow recomputes the height.
constexpr int WINDOW_WIDTH = 396;
// Size of the offscreen surface on which PaintBox1Paint draws the row pictures.
constexpr int TMP_WIDTH = 31;
constexpr int TMP_HEIGHT = 211;
// Paths longer than this are cut by shorten_path.
constexpr int MAX_PATH_LENGTH = 60;

// QLabel text is drawn with WindowText, so this recolours a row's caption.
void set_text_color(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

}  // namespace

// Sets the black look, loads the row pictures, sends mouse moves and releases from the panels and
// rows through eventFilter, and connects the two buttons.
LevelChooser::LevelChooser(const ChooserContext& context, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::LevelChooser>()),
      context(context),
      folder(context.folder()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette black_palette = palette();
    black_palette.setColor(QPalette::Window, Qt::black);
    black_palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(black_palette);
    setAutoFillBackground(true);
    // Only the width is final here; FormShow sets the height once the rows are known.
    setFixedSize(WINDOW_WIDTH, height());

    normal_picture = toolkit::load_picture(QStringLiteral("chooser_row"));
    hovered_picture = toolkit::load_picture(QStringLiteral("chooser_row_hovered"));

    // Draws a white one-pixel frame inside the border box; the rect is shrunk by one so the right
    // and bottom edges stay visible.
    ui->PaintBox_Border->setPaintHandler([this](QPainter& p, const QRect&) {
        const QRect area = ui->PaintBox_Border->rect();
        p.fillRect(area, Qt::black);
        p.setPen(Qt::white);
        p.drawRect(area.adjusted(0, 0, -1, -1));
    });
    ui->PaintBox1->setPaintHandler([this](QPainter& p, const QRect&) { PaintBox1Paint(p); });

    // Mouse tracking makes moves arrive with no button held, and filtering the widgets around the
    // rows lets a move off the rows clear the highlight.
    for (QWidget* w :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->Panel_Border),
          static_cast<QWidget*>(ui->PaintBox_Border), static_cast<QWidget*>(ui->Panel1),
          static_cast<QWidget*>(ui->Label_recent_files), static_cast<QWidget*>(ui->PaintBox1),
          static_cast<QWidget*>(ui->Btn_LoadLevel)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    QFont row_font = ui->Panel_recent1->font();
    row_font.setPointSize(8);
    for (int n = 1; n <= RECENT_COUNT; ++n) {
        row_label(n)->setFont(row_font);
        row_label(n)->setMouseTracking(true);
        row_label(n)->installEventFilter(this);
        set_text_color(row_label(n), Qt::white);
    }
    ui->Btn_LoadLevel->setIcon(QIcon(normal_picture));
    ui->BitBtn_Glouto2005->setIcon(QIcon(toolkit::load_picture(QStringLiteral("logo"))));
    connect(ui->Btn_LoadLevel, &QPushButton::clicked, this, &LevelChooser::Btn_LoadLevelClick);
    connect(ui->BitBtn_Glouto2005, &QPushButton::clicked, this,
            &LevelChooser::BitBtn_Glouto2005Click);
    apply_texts();
}

LevelChooser::~LevelChooser() = default;

// n counts from 1; any other value, 0 included, gives the fifth row.
QLabel* LevelChooser::row_label(int n) const {
    switch (n) {
        case 1:
            return ui->Panel_recent1;
        case 2:
            return ui->Panel_recent2;
        case 3:
            return ui->Panel_recent3;
        case 4:
            return ui->Panel_recent4;
        default:
            return ui->Panel_recent5;
    }
}

QString LevelChooser::app_folder() const {
    return folder;
}

// The button and caption depend on row_count, so FormShow calls this again after counting.
// Example: 3 rows give text 65, ' 3 ', then text 66.
void LevelChooser::apply_texts() {
    if (!context.texts) {
        return;
    }
    const QStringList t = context.texts();
    setWindowTitle(t.value(82));
    if (row_count == 0) {
        ui->Btn_LoadLevel->setText(t.value(63));
    } else {
        ui->Btn_LoadLevel->setText(t.value(67));
        ui->Label_recent_files->setText(row_count == 1 ? t.value(64)
                                                       : t.value(65) + QLatin1Char(' ') +
                                                             QString::number(row_count) +
                                                             QLatin1Char(' ') + t.value(66));
    }
}

// Keeps the first 25 and last 30 characters around ' ... ': an 80-character path becomes 25 + 5 +
// 30 = 60 characters.
QString LevelChooser::shorten_path(const QString& path) {
    if (path.size() <= MAX_PATH_LENGTH) {
        return path;
    }
    return path.left(25) + QStringLiteral(" ... ") + path.right(30);
}

void LevelChooser::add_recent(const QString& path) {
    recent_files::add(app_folder(), path);
}

// Rebuilds the rows from the stored recent list and lays the window out around them; showEvent
// calls it before centering.
void LevelChooser::FormShow() {
    hover_row(0);
    ui->PaintBox1->update();

    const bool playing = choice_mode == QLatin1String("PLAY");
    ui->BitBtn_Glouto2005->setVisible(!playing);
    // In PLAY mode the second button is hidden and the load button moves to x 93; otherwise it
    // sits at 164.
    ui->Btn_LoadLevel->move(playing ? 93 : 164, ui->Btn_LoadLevel->y());

    DataStore file(FILE_KEY_RECENT_FILES);
    file.path = player_files::path(app_folder(), QStringLiteral("inf001"));
    const QStringList paths =
        recent_files::paths(read_data_file(file, 0, QString(), QString(), false, true));
    row_count = 0;
    // Paths that no longer exist as files are skipped, so row n always shows recent_paths[n - 1].
    for (const QString& path : paths) {
        if (row_count >= RECENT_COUNT) {
            break;
        }
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        // The shortened path, and narrower still if the font is too wide for
        // the row: the file name at its end stays in sight.
        QLabel* row_widget = row_label(row_count + 1);
        const int text_width = ui->Panel1->width() - row_widget->x() - 4;
        row_widget->setText(
            row_widget->fontMetrics().elidedText(shorten_path(path), Qt::ElideMiddle, text_width));
        row_label(row_count + 1)->setToolTip(path);
        recent_paths[row_count] = path;
        row_count += 1;
    }

    QFrame* panel1 = ui->Panel1;
    if (row_count == 0) {
        panel1->hide();
        panel1->resize(panel1->width(), 0);
    } else {
        panel1->show();
        // Each row takes 31 pixels, plus 24 in all: 3 rows make a 117-pixel panel.
        panel1->resize(panel1->width(), 31 * row_count + 24);
    }
    apply_texts();

    // The buttons sit 10 pixels below a hidden panel or 15 below a shown one; the window ends 35
    // pixels below the button, and the border boxes are 20 pixels shorter than the window.
    const int top = panel1->y() + panel1->height() + (row_count == 0 ? 10 : 15);
    ui->Btn_LoadLevel->move(ui->Btn_LoadLevel->x(), top);
    ui->BitBtn_Glouto2005->move(ui->BitBtn_Glouto2005->x(), top);
    const int window_height = top + ui->Btn_LoadLevel->height() + 35;
    setFixedSize(WINDOW_WIDTH, window_height);
    ui->Panel_Border->resize(ui->Panel_Border->width(), window_height - 20);
    ui->PaintBox_Border->resize(ui->PaintBox_Border->width(), window_height - 20);
    update();
}

void LevelChooser::showEvent(QShowEvent* event) {
    FormShow();
    // Centres on the primary screen after FormShow has set the final size: a 1920-wide screen puts
    // the 396-wide window at x 762.
    if (const QScreen* primary_screen = QGuiApplication::primaryScreen()) {
        const QRect area = primary_screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

// Row 0 means none; returning early when nothing changes avoids a repaint on every mouse move.
void LevelChooser::hover_row(int n) {
    if (n == hovered_row) {
        return;
    }
    if (hovered_row != 0) {
        set_text_color(row_label(hovered_row), Qt::white);
    }
    if (n != 0) {
        set_text_color(row_label(n), HOVER_YELLOW);
    }
    hovered_row = static_cast<int16_t>(n);
    ui->PaintBox1->update();
}

// Row n covers heights from step*(n-1) to step*n - ROW_GAP; the gap below a row and any height
// past the last row give 0.
int LevelChooser::row_at_height(int y) {
    const int step = PICTURE_HEIGHT + ROW_GAP;
    if (y < 0) {
        return 0;
    }
    const int n = y / step + 1;
    if (y > step * n - ROW_GAP || n >= RECENT_COUNT + 1) {
        return 0;
    }
    return n;
}

// The pictures are drawn on a pixmap first, and the inner scope ends that painter before the
// pixmap is copied to the box.
void LevelChooser::PaintBox1Paint(QPainter& p) {
    QPixmap tmp(TMP_WIDTH, TMP_HEIGHT);
    tmp.fill(Qt::black);
    {
        QPainter surface(&tmp);
        for (int row = 1; row <= RECENT_COUNT; ++row) {
            // Every row gets a picture, and the hovered row gets the alternate one.
            surface.drawPixmap(0, (row - 1) * (PICTURE_HEIGHT + ROW_GAP),
                               row == hovered_row ? hovered_picture : normal_picture);
        }
    }
    p.fillRect(ui->PaintBox1->rect(), Qt::black);
    p.drawPixmap(0, 0, tmp);
}

// Moves over the picture box or a row label highlight that row, while moves over the other
// filtered widgets give row 0 and clear the highlight.
bool LevelChooser::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse_event = static_cast<QMouseEvent*>(event);
        int row = 0;
        bool on_row = false;
        if (object == ui->PaintBox1) {
            row = row_at_height(mouse_event->position().toPoint().y());
            on_row = true;
        }
        for (int n = 1; n <= RECENT_COUNT; ++n) {
            if (object == row_label(n)) {
                row = n;
                on_row = true;
            }
        }
        hover_row(row);
        // Handled here: the move must not reach the panel behind the row.
        if (on_row) {
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse_event = static_cast<QMouseEvent*>(event);
        // A click counts only when the left button is released inside the row label, so pressing
        // and dragging off the row cancels it.
        for (int n = 1; n <= RECENT_COUNT; ++n) {
            if (object == row_label(n) && mouse_event->button() == Qt::LeftButton &&
                row_label(n)->rect().contains(mouse_event->position().toPoint())) {
                Panel_recentClick(n);
                return true;
            }
        }
    }
    return QDialog::eventFilter(object, event);
}

void LevelChooser::Panel_recentClick(int n) {
    // The highlighted row is the one under the mouse; without one, the row
    // clicked.
    const int row = hovered_row != 0 ? hovered_row : n;
    // Rows beyond those filled at the last show have no path, so clicking them does nothing.
    if (row < 1 || row > row_count) {
        return;
    }
    const QString path = recent_paths[row - 1];
    // The chosen path is added to the recent list again before it is used.
    add_recent(path);
    choose(path);
}

// Opens the level file dialog through OpenDialog1 when it is set; an empty answer, from a cancel
// or with no dialog, leaves the chooser open and takes the focus back.
void LevelChooser::Btn_LoadLevelClick() {
    toolkit::FileDialogOptions d;
    if (context.texts) {
        d.title = context.text(10);
        d.filter = context.text(23) + QStringLiteral(" (*.niv)");
    } else {
        d.filter = QStringLiteral("(*.niv)");
    }
    d.default_extension = QStringLiteral("niv");
    d.initial_folder = player_files::path(app_folder(), QStringLiteral("personals levels"));
    const QString path = OpenDialog1 ? OpenDialog1(this, d) : QString();
    if (!path.isEmpty()) {
        add_recent(path);
        choose(path);
    } else {
        activateWindow();
        setFocus();
        ui->PaintBox1->update();
        update();
    }
}

void LevelChooser::BitBtn_Glouto2005Click() {
    // Makes the choice with an empty path.
    choose(QString());
}

// HIGH_SCORES mode hands the path to the score dialog and closes; any other mode closes and starts
// the game. The mode is read before done, which resets it to PLAY.
void LevelChooser::choose(const QString& path) {
    if (choice_mode == QLatin1String("HIGH_SCORES")) {
        if (score_dialog != nullptr) {
            score_dialog->shown_level_file = path;
            score_dialog->show_scores();
        }
        done(Accepted);
        return;
    }
    // The dialog closes before the main window is focused and the game is started.
    done(Accepted);
    if (context.start_game) {
        if (context.focus_main_window) {
            context.focus_main_window();
        }
        context.start_game(path);
    }
}

// After closing, the focus goes back to the owner, or else to the main window; mode and owner are
// reset, so each opening must set them again.
void LevelChooser::done(int result_code) {
    QDialog::done(result_code);
    if (owner) {
        owner->activateWindow();
        owner->setFocus();
    } else if (context.focus_main_window) {
        context.focus_main_window();
    }
    choice_mode = QStringLiteral("PLAY");
    owner = nullptr;
}
