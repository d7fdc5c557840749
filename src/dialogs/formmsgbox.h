/*
 * Declares a dialog that owns its generated form through a unique pointer, and a global pointer to
 * one instance.
 */
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TMsgBox;
}

class TMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit TMsgBox(QWidget* parent = nullptr);
    ~TMsgBox() override;

private:
    std::unique_ptr<Ui::TMsgBox> ui;
};

extern TMsgBox* MsgBox;
