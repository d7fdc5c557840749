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
class TFormAPropos;
}

class TFormAPropos : public QDialog {
    Q_OBJECT

public:
    explicit TFormAPropos(const AboutContext& contexte = {}, QWidget* parent = nullptr);
    ~TFormAPropos() override;

    void appliquer_textes();
    // Opens the site; nothing happens when data/synGame gives no usable
    // host.
    void Label_urlClick();
    void Button1Click();

    Ui::TFormAPropos* form() const { return ui.get(); }
    const QString& hote() const { return hote_serveur; }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    std::unique_ptr<Ui::TFormAPropos> ui;
    AboutContext contexte;
    QString dossier;
    QString hote_serveur;
};

extern TFormAPropos* FormAPropos;
