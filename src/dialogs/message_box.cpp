// The question box. It receives the language texts of its buttons
// (DialogContext); the rest is in message_box.h.
#include "dialogs/message_box.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/toolkit.h"
#include "ui_message_box.h"

// Null until the program creates the box; ScoreDialog checks for null before asking and treats a
// missing box as the answer "cancel".
MessageBox* message_box = nullptr;

namespace {
// Both layouts share the panel's top and height, so only its left edge and width change between
// them.
constexpr int PANEL_TOP = 64;
constexpr int PANEL_HEIGHT = 31;
}  // namespace

MessageBox::MessageBox(const DialogContext& context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::MessageBox>()), context(context) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The box never resizes; the two layouts fit their buttons by moving Panel1 inside this fixed
    // 343 x 100 area.
    setFixedSize(343, 100);
    ui->Image_Warning->setPixmap(toolkit::load_picture(QStringLiteral("warning")));
    ui->Image_Question->setPixmap(toolkit::load_picture(QStringLiteral("question")));

    connect(ui->BtnYes, &QPushButton::clicked, this, [this] { reply(QStringLiteral("yes")); });
    connect(ui->BtnNo, &QPushButton::clicked, this, [this] { reply(QStringLiteral("no")); });
    connect(ui->BtnCancel, &QPushButton::clicked, this,
            [this] { reply(QStringLiteral("cancel")); });
    apply_texts();
}

MessageBox::~MessageBox() = default;

void MessageBox::warning_mode() {
    ui->BtnCancel->show();
    // Three buttons need 281 px from x 30, while the two-button layout below uses 186 px from x
    // 75; both keep the panel's middle near x 170 of the 343-px box.
    ui->Panel1->setGeometry(30, PANEL_TOP, 281, PANEL_HEIGHT);
    ui->Image_Warning->show();
    ui->Image_Question->hide();
}

void MessageBox::question_mode() {
    ui->BtnCancel->hide();
    ui->Panel1->setGeometry(75, PANEL_TOP, 186, PANEL_HEIGHT);
    ui->Image_Warning->hide();
    ui->Image_Question->show();
}

void MessageBox::apply_texts() {
    if (context.texts) {
        // The texts are fetched again on each call, so calling this after a language change picks
        // up the new captions.
        apply_texts(context.texts());
    }
}

void MessageBox::apply_texts(const QStringList& texts) {
    // QStringList::value gives an empty string for a missing index, so a short list leaves blank
    // captions instead of failing.
    ui->BtnYes->setText(texts.value(34));
    ui->BtnNo->setText(texts.value(35));
    ui->BtnCancel->setText(texts.value(36));
}

QString MessageBox::ask_question(QWidget* requester, const QString& question, const QString& title,
                                 bool three_buttons) {
    ui->Label1->setText(question);
    setWindowTitle(title);
    // Stored before exec() so that done() can hand the focus back to the requester when the box
    // closes.
    owner = requester;
    if (three_buttons) {
        warning_mode();
    } else {
        question_mode();
    }
    // exec() blocks until the box closes; answer then holds the button's choice or the "cancel"
    // set in showEvent.
    exec();
    return answer;
}

void MessageBox::showEvent(QShowEvent* event) {
    // Reset on every show, so closing by the title bar or Escape answers "cancel" rather than the
    // previous call's answer.
    answer = QStringLiteral("cancel");
    if (const QScreen* primary_screen = QGuiApplication::primaryScreen()) {
        const QRect area = primary_screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
    ui->BtnYes->setFocus();
}

void MessageBox::reply(const QString& choice) {
    answer = choice;
    // For a dialog, close() runs reject() and therefore done(), which ends exec() and gives the
    // focus back to owner.
    close();
}

void MessageBox::done(int result_code) {
    // The base call hides the box and ends the modal loop first, so the owner's window is active
    // when it takes the focus back.
    QDialog::done(result_code);
    if (owner) {
        owner->activateWindow();
        owner->setFocus();
    }
}
