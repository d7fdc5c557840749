#pragma once
// The two animation threads. Each runs while the game's state flag says a
// game loop runs (etat_partie 0): the mouth thread steps the glouto's mouth
// frame every delai_bouche ms, the ghost thread flips the ghosts' body frames
// every delai_fantomes ms. They touch no control and write only those frame
// fields (shared values). Both start running when created; destroying one
// waits for its loop to end, which takes at most one sleep.
#include <QThread>

class TForm1;

class Thread_chgmt_glouto : public QThread {
public:
    explicit Thread_chgmt_glouto(TForm1& form);
    ~Thread_chgmt_glouto() override;

protected:
    void run() override;

private:
    TForm1& form_;
};
