#pragma once
// The game-over animation: a black ring closes in on the play area from the
// outside, one ring every 20 ms, then the dead glouto's picture appears in
// the middle. It draws into the frame image and shows it; it runs from the
// event loop, so the window stays responsive while it plays.
#include <QObject>
#include <QTimer>

class TForm1;

class Perdu : public QObject {
public:
    explicit Perdu(TForm1& form);

    void animer_fin();
    bool termine() const { return termine_; }

private:
    void anneau();

    TForm1& form_;
    QTimer pas_;
    int a_ = 0, b_ = 0, arret_ = 0, retrait_ = 0;
    bool termine_ = false;
};
