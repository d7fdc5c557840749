/*
 * Builds the level editor dialog from its designer form, which the dialog owns and frees.
 */
#include "editor/editeur_niveaux.h"

#include "ui_editeur_niveaux.h"

Tform_editeur_niveaux* form_editeur_niveaux = nullptr;

Tform_editeur_niveaux::Tform_editeur_niveaux(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Tform_editeur_niveaux>()) {
    ui->setupUi(this);
}

Tform_editeur_niveaux::~Tform_editeur_niveaux() = default;
