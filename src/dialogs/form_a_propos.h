/*
 * Declares a dialog that owns its generated form through a unique pointer, and a global pointer to
 * one instance.
 */
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TFormAPropos;
}

class TFormAPropos : public QDialog {
    Q_OBJECT

public:
    explicit TFormAPropos(QWidget* parent = nullptr);
    ~TFormAPropos() override;

private:
    std::unique_ptr<Ui::TFormAPropos> ui;
};

extern TFormAPropos* FormAPropos;
