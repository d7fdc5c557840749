/*
 * Declares a dialog that owns its generated form, and a global pointer to it, null until set.
 */
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TForm_options;
}

class TForm_options : public QDialog {
    Q_OBJECT

public:
    explicit TForm_options(QWidget* parent = nullptr);
    ~TForm_options() override;

private:
    std::unique_ptr<Ui::TForm_options> ui;
};

extern TForm_options* Form_options;
