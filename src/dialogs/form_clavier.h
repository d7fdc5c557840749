/*
 * Declares a dialog that owns its generated form through a unique pointer, and a global pointer to
 * one instance.
 */
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TFormClavier;
}

class TFormClavier : public QDialog {
    Q_OBJECT

public:
    explicit TFormClavier(QWidget* parent = nullptr);
    ~TFormClavier() override;

private:
    std::unique_ptr<Ui::TFormClavier> ui;
};

extern TFormClavier* FormClavier;
