/*
 * Registers the point-of-sale menu commands by binding each MenuItem to a callable that builds its
 * dialog on the stack, with the command context's owner as parent, and runs it modally. The three
 * check-entry items share one dialog class in different modes. The display and guest-trail forms
 * take the context's cutoff date, and guest trail also takes the date range. The report items go
 * through showReportForm. These items are bound only when RegisterPosCommands runs.
 */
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
    // The mode is captured by value, so each of the three registrations keeps its own mode after
    // checkEntry returns.
    return [mode](const CommandContext &context) {
        CheckEntryDialog form(mode, context.owner);
        form.exec();
    };
}

} // namespace

void RegisterPosCommands()
{
    MenuCommands::add(MenuItem::CheckEntry, checkEntry(CheckEntryDialog::Mode::Entry));
    MenuCommands::add(MenuItem::EditPrintedCheck, checkEntry(CheckEntryDialog::Mode::EditPrinted));
    MenuCommands::add(MenuItem::AllowanceCheck, checkEntry(CheckEntryDialog::Mode::Allowance));
    MenuCommands::add(MenuItem::DisplayCheck, [](const CommandContext &context) {
        DisplayCheckDialog form(context.cutoffDate, context.owner);
        form.exec();
    });
    MenuCommands::add(MenuItem::GuestTrail, [](const CommandContext &context) {
        GuestTrailDialog form(context.cutoffDate, context.dateRange, context.owner);
        form.exec();
    });
    MenuCommands::add(MenuItem::SalesBook, showReportForm<SalesBookDialog>());
    MenuCommands::add(MenuItem::IncomeSummary, showReportForm<IncomeSummaryDialog>());
    MenuCommands::add(MenuItem::InvoiceDetail, showReportForm<InvoiceDetailDialog>());
    MenuCommands::add(MenuItem::SourceSummary, showReportForm<SourceSummaryDialog>());
    MenuCommands::add(MenuItem::SourceDetail, showReportForm<SourceDetailDialog>());
    MenuCommands::add(MenuItem::CashRegister, showReportForm<CashRegisterDialog>());
    MenuCommands::add(MenuItem::SourceTransferSummary, showReportForm<SourceLedgerDialog>());
}
