/*
 * Fixes the short date format, registers the frame, admin, front-office and POS commands, then
 * runs the program.
 */
#include "ProgramStart.h"

#include "admin/AdminCommands.h"
#include "frame/FrameCommands.h"
#include "frame/Startup.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "pos/PosCommands.h"

int StartProgram()
{
    ForceShortDateFormat();
    RegisterFrameCommands();
    RegisterAdminCommands();
    RegisterFrontOfficeCommands();
    RegisterPosCommands();
    return RunProgram();
}
