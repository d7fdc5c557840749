/*
 * Sets up the global dialog pointer, which starts as null, and a dialog that builds its generated
 * form in its constructor and frees it on destruction.
 */
#include "dialogs/formmeilleursscores.h"

#include "ui_formmeilleursscores.h"

TForm_meilleurs_scores* Form_meilleurs_scores = nullptr;

TForm_meilleurs_scores::TForm_meilleurs_scores(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm_meilleurs_scores>()) {
    ui->setupUi(this);
}

TForm_meilleurs_scores::~TForm_meilleurs_scores() = default;
