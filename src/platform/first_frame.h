#pragma once
// Debug-only start-up trace: when GLOUTO_TRACE_START names a file, the
// wall-clock time (nanoseconds since the epoch) at which the window's first
// frame has been painted and sent to the display is written to it, so a
// script that noted the time of exec can tell the start-up time. Players
// never set it.
class QWidget;

namespace first_frame {

// Watches `window` for its first paint; does nothing without the variable.
void trace(QWidget* window);

}  // namespace first_frame
