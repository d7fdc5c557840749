/*
 * Builds the options form from its generated layout and keeps that layout for the dialog's
 * lifetime.
 */
#include "dialogs/options.h"

#include "ui_options.h"

TForm_options* Form_options = nullptr;

TForm_options::TForm_options(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm_options>()) {
    ui->setupUi(this);
}

TForm_options::~TForm_options() = default;
