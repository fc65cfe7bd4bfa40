#include "frontoffice/FrontOfficeCommands.h"

#include "frame/MenuCommands.h"

void RegisterFrontOfficeCommands()
{
}
