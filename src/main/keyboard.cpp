// Key presses: Qt's key codes become the stored codes, then the bindings act.
#include <QKeyEvent>

#include "main/main.h"

void TForm1::keyPressEvent(QKeyEvent* event) { QMainWindow::keyPressEvent(event); }
void TForm1::FormKeyDown(int) {}
