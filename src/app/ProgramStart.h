#pragma once
// The program's start once its application object exists: the regional date format, every
// menu command registered, then the login form and the main window. The program's main()
// and the benchmark's login probe both start through it, so the probe times what the user
// waits for.

int StartProgram();
