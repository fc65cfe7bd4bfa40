#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"
#include "pos/SalesBookDialog.h"

void RegisterPosCommands()
{
    MenuCommands::add(QStringLiteral("_22"), showReportForm<SalesBookDialog>());
}
