#pragma once
// The program's start: the short-date setting every date text of the system relies on,
// then the forms that live for the whole run, created in their order, and the event loop.

// Sets the user's short-date format to "yyyy/MM/dd" when it is anything else (letter case
// counts) and broadcasts the change; returns true when it had to change it.
bool ForceShortDateFormat();

// The program's look that no desktop style may change: password boxes show "*".
void InstallProgramStyle();

// Creates the login form, the data module, the two date dialogs and the main window, in
// this order, shows the login form and runs the event loop until the login form closes.
int RunProgram();
