#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"
#include "pos/GuestTrailDialog.h"
#include "pos/IncomeSummaryDialog.h"
#include "pos/SalesBookDialog.h"

void RegisterPosCommands()
{
    MenuCommands::add(QStringLiteral("_20"), [](const CommandContext &context) {
        GuestTrailDialog form(context.cutoffDate, context.dateRange, context.owner);
        form.exec();
    });
    MenuCommands::add(QStringLiteral("_22"), showReportForm<SalesBookDialog>());
    MenuCommands::add(QStringLiteral("_23"), showReportForm<IncomeSummaryDialog>());
}
