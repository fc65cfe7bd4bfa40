#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"

void RegisterPosCommands()
{
}
