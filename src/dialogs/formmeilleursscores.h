/*
 * Declares a dialog that owns its generated form through a unique pointer, with an out-of-line
 * destructor so the form type can stay incomplete here, and a global pointer to one instance.
 */
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TForm_meilleurs_scores;
}

class TForm_meilleurs_scores : public QDialog {
    Q_OBJECT

public:
    explicit TForm_meilleurs_scores(QWidget* parent = nullptr);
    ~TForm_meilleurs_scores() override;

private:
    std::unique_ptr<Ui::TForm_meilleurs_scores> ui;
};

extern TForm_meilleurs_scores* Form_meilleurs_scores;
