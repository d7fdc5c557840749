#pragma once
// The about box: the game's version, its copyright line and a link to its
// web site, "http://" + host + "/", the host being read from data/synGame
// when the box is built.
//
// It receives the game's version, the language texts and the application
// folder (AboutContext).
#include <QDialog>
#include <QString>
#include <memory>

#include "dialogs/dialog_context.h"

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const AboutContext& context = {}, QWidget* parent = nullptr);
    ~AboutDialog() override;

    void apply_texts();
    // Opens the site; nothing happens when data/synGame gives no usable
    // host.
    void Label_urlClick();
    void Button1Click();

    Ui::AboutDialog* form() const { return ui.get(); }
    const QString& host() const { return server_host; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::unique_ptr<Ui::AboutDialog> ui;
    AboutContext context;
    QString folder;
    QString server_host;
};

extern AboutDialog* about_dialog;
