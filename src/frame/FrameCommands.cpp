/*
 * Ties two main-menu items, changing the effective date and the date converter, to commands that
 * MenuCommands::showForm builds for their dialog classes.
 */
#include "frame/FrameCommands.h"

#include "frame/ChangeDateDialog.h"
#include "frame/DateConverterDialog.h"
#include "frame/MenuCommands.h"

void RegisterFrameCommands()
{
    MenuCommands::add(MenuItem::ChangeEffectiveDate, MenuCommands::showForm<ChangeDateDialog>());
    MenuCommands::add(MenuItem::DateConverter, MenuCommands::showForm<DateConverterDialog>());
}
