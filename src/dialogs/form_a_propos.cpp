/*
 * Sets up the global dialog pointer, which starts as null, and a dialog that builds its generated
 * form when it is constructed.
 */
#include "dialogs/form_a_propos.h"

#include "ui_form_a_propos.h"

TFormAPropos* FormAPropos = nullptr;

TFormAPropos::TFormAPropos(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFormAPropos>()) {
    ui->setupUi(this);
}

TFormAPropos::~TFormAPropos() = default;
