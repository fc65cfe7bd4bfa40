#pragma once
// The program's start: the short-date setting every date text of the system relies on,
// then the dialogs that live for the whole run and the event loop.

// Sets the user's short-date format to "yyyy/MM/dd" when it is anything else (letter case
// counts) and broadcasts the change; returns true when it had to change it.
bool ForceShortDateFormat();

// The program's look that no desktop style may change: password boxes show "*", and every
// window is as wide as its title and stays inside the screen.
void InstallProgramStyle();

// Installs the message boxes and creates the dialogs that live for the whole run (the two
// date dialogs, the main window and the login dialog), shows the login dialog and runs the
// event loop until it closes.
int RunProgram();
