#include "dialogs/choose_niveau.h"

#include "ui_choose_niveau.h"

TForm_choose_niveau* Form_choose_niveau = nullptr;

TForm_choose_niveau::TForm_choose_niveau(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm_choose_niveau>()) {
    ui->setupUi(this);
}

TForm_choose_niveau::~TForm_choose_niveau() = default;
