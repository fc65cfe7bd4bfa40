#include "frame/FrameCommands.h"

#include "frame/ChangeDateDialog.h"
#include "frame/DateConverterDialog.h"
#include "frame/MenuCommands.h"

void RegisterFrameCommands()
{
    MenuCommands::add(QStringLiteral("_42"), MenuCommands::showForm<ChangeDateDialog>());
    MenuCommands::add(QStringLiteral("_43"), MenuCommands::showForm<DateConverterDialog>());
}
