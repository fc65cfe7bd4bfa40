#pragma once
// The program's start as the user sees it, in a process of its own: the start-up of the
// program up to the login form, then the login of ADMIN on the given alias up to the main
// window. It writes "login-form" the moment that form is shown and "main-window" once the
// main window is shown with the user's rights read and applied, so the process that started
// it can time them, and ends there.

#include <QString>

int runLoginProbe(int &argc, char **argv, const QString &alias);
