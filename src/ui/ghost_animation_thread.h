#pragma once
// The ghost animation thread; see thread_chgmt_glouto.h.
#include <QThread>

class TForm1;

class Thread_chgmnt_fantomes : public QThread {
public:
    explicit Thread_chgmnt_fantomes(TForm1& form);
    ~Thread_chgmnt_fantomes() override;

protected:
    void run() override;

private:
    TForm1& form_;
};
