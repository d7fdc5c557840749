#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TForm_choose_niveau;
}

class TForm_choose_niveau : public QDialog {
    Q_OBJECT

public:
    explicit TForm_choose_niveau(QWidget* parent = nullptr);
    ~TForm_choose_niveau() override;

private:
    std::unique_ptr<Ui::TForm_choose_niveau> ui;
};

extern TForm_choose_niveau* Form_choose_niveau;
