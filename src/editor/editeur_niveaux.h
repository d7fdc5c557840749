/*
 * Declares a dialog holding only its generated form, plus one global pointer to the dialog
 * instance.
 */
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class Tform_editeur_niveaux;
}

class Tform_editeur_niveaux : public QDialog {
    Q_OBJECT

public:
    explicit Tform_editeur_niveaux(QWidget* parent = nullptr);
    ~Tform_editeur_niveaux() override;

private:
    std::unique_ptr<Ui::Tform_editeur_niveaux> ui;
};

extern Tform_editeur_niveaux* form_editeur_niveaux;
