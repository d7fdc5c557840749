/*
 * Sets up the global message box pointer, which starts as null, and a dialog that builds its
 * generated form when constructed.
 */
#include "dialogs/formmsgbox.h"

#include "ui_formmsgbox.h"

TMsgBox* MsgBox = nullptr;

TMsgBox::TMsgBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TMsgBox>()) {
    ui->setupUi(this);
}

TMsgBox::~TMsgBox() = default;
