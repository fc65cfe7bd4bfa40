#include "admin/AdminCommands.h"

#include "frame/MenuCommands.h"

void RegisterAdminCommands()
{
}
