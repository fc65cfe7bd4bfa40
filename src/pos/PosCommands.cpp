#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"
#include "pos/CheckEntryDialog.h"
#include "pos/DisplayCheckDialog.h"

namespace {

MenuCommands::Command checkEntry(CheckEntryDialog::Mode mode)
{
    return [mode](const CommandContext &context) {
        CheckEntryDialog form(mode, context.owner);
        form.exec();
    };
}

} // namespace

void RegisterPosCommands()
{
    MenuCommands::add(QStringLiteral("_6"), checkEntry(CheckEntryDialog::Mode::Entry));
    MenuCommands::add(QStringLiteral("_7"), checkEntry(CheckEntryDialog::Mode::EditPrinted));
    MenuCommands::add(QStringLiteral("_8"), checkEntry(CheckEntryDialog::Mode::Allowance));
    MenuCommands::add(QStringLiteral("_9"), [](const CommandContext &context) {
        DisplayCheckDialog form(context.cutoffDate, context.owner);
        form.exec();
    });
}
