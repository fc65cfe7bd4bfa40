#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"
#include "pos/CashRegisterDialog.h"
#include "pos/CheckEntryDialog.h"
#include "pos/DisplayCheckDialog.h"
#include "pos/GuestTrailDialog.h"
#include "pos/IncomeSummaryDialog.h"
#include "pos/InvoiceDetailDialog.h"
#include "pos/SalesBookDialog.h"
#include "pos/SourceDetailDialog.h"
#include "pos/SourceLedgerDialog.h"
#include "pos/SourceSummaryDialog.h"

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
    MenuCommands::add(QStringLiteral("_20"), [](const CommandContext &context) {
        GuestTrailDialog form(context.cutoffDate, context.dateRange, context.owner);
        form.exec();
    });
    MenuCommands::add(QStringLiteral("_22"), showReportForm<SalesBookDialog>());
    MenuCommands::add(QStringLiteral("_23"), showReportForm<IncomeSummaryDialog>());
    MenuCommands::add(QStringLiteral("_24"), showReportForm<InvoiceDetailDialog>());
    MenuCommands::add(QStringLiteral("_25"), showReportForm<SourceSummaryDialog>());
    MenuCommands::add(QStringLiteral("_26"), showReportForm<SourceDetailDialog>());
    MenuCommands::add(QStringLiteral("_27"), showReportForm<CashRegisterDialog>());
    MenuCommands::add(QStringLiteral("_28"), showReportForm<SourceLedgerDialog>());
}
