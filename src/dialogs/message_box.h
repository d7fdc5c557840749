#pragma once
// The game's question box: a question with "yes" and "no" buttons, and
// "cancel" in its warning layout. One instance lives for the whole run
// (message_box). A caller sets the question (form()->Label1) and the title, sets
// `owner`, chooses the layout, shows the box modally and reads
// `answer`: "yes", "no" or "cancel". Closing the box without a button
// answers "cancel". ask_question() does all of it in one call.
//
// It receives the language texts (DialogContext) for its button captions.
//
// The two pictures are the resources Image_Warning and Image_Question (36 x 36).
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "dialogs/dialog_context.h"

namespace Ui {
class MessageBox;
}

class MessageBox : public QDialog {
    Q_OBJECT

public:
    explicit MessageBox(const DialogContext& context = {}, QWidget* parent = nullptr);
    ~MessageBox() override;

    // Three buttons and the warning picture.
    void warning_mode();
    // Yes and no only, and the question picture.
    void question_mode();

    // The button captions: language texts 34, 35 and 36 of the current
    // language, or of the given list.
    void apply_texts();
    void apply_texts(const QStringList& texts);

    // Shows `question` under `title` modally for `requester`, in the warning
    // layout when `three_buttons` is set, and returns the answer.
    QString ask_question(QWidget* requester, const QString& question, const QString& title,
                         bool three_buttons);

    Ui::MessageBox* form() const { return ui.get(); }

    QString answer;
    // Gets the keyboard focus back when the box closes.
    QPointer<QWidget> owner;

    void done(int result_code) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reply(const QString& choice);

    std::unique_ptr<Ui::MessageBox> ui;
    DialogContext context;
};

extern MessageBox* message_box;
