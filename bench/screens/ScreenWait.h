#pragma once
// Waiting for a window as the user waits for it: until the display shows what it painted.
// On a real display the window system is asked, after each paint, to have drawn it; offscreen
// the paint alone is what there is to wait for.

class QElapsedTimer;
class QWidget;

// Until a window just shown is on the display, painted, and nothing more is painted.
void waitUntilShown(QWidget *window);

// Runs the events until the window's widgets have been painted and nothing more is painted
// for a while; returns the milliseconds of clock at the end of the window's last paint, the
// display having drawn it (-1 when nothing was painted).
double waitUntilPainted(QWidget *window, const QElapsedTimer &clock);
