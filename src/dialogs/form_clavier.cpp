/*
 * Sets up the global dialog pointer, which starts as null, and a dialog that builds its generated
 * form when it is constructed.
 */
#include "dialogs/form_clavier.h"

#include "ui_form_clavier.h"

TFormClavier* FormClavier = nullptr;

TFormClavier::TFormClavier(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFormClavier>()) {
    ui->setupUi(this);
}

TFormClavier::~TFormClavier() = default;
