#pragma once
// Every window of the program as the desktop shows it: at least as wide as its title, so
// the window manager does not cut the caption down, and inside the screen's available
// area (the desktop without its panels), frame and title bar included.

class QWidget;

namespace WindowFit {

// The width the title bar needs to show the window's title whole beside its icon and
// buttons, at most the width of the screen's available area.
int titleWidth(const QWidget *window);

// Widens window to its title's width and keeps it, with its frame, inside the available
// area of its screen: a larger window is made smaller, one placed over an edge is moved in.
void fit(QWidget *window);

// Fits every window of the application as it is shown.
void fitEveryWindow();

} // namespace WindowFit
