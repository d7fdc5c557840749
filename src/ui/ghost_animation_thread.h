#pragma once
// The ghost animation thread; see thread_chgmt_glouto.h.
#include <QThread>

class MainWindow;

class GhostAnimationThread : public QThread {
public:
    explicit GhostAnimationThread(MainWindow& form);
    ~GhostAnimationThread() override;

protected:
    void run() override;

private:
    MainWindow& form_;
};
