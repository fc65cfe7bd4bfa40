#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"
#include "pos/CashRegisterDialog.h"
#include "pos/IncomeSummaryDialog.h"
#include "pos/InvoiceDetailDialog.h"
#include "pos/SalesBookDialog.h"
#include "pos/SourceDetailDialog.h"
#include "pos/SourceLedgerDialog.h"
#include "pos/SourceSummaryDialog.h"

void RegisterPosCommands()
{
    MenuCommands::add(QStringLiteral("_22"), showReportForm<SalesBookDialog>());
    MenuCommands::add(QStringLiteral("_23"), showReportForm<IncomeSummaryDialog>());
    MenuCommands::add(QStringLiteral("_24"), showReportForm<InvoiceDetailDialog>());
    MenuCommands::add(QStringLiteral("_25"), showReportForm<SourceSummaryDialog>());
    MenuCommands::add(QStringLiteral("_26"), showReportForm<SourceDetailDialog>());
    MenuCommands::add(QStringLiteral("_27"), showReportForm<CashRegisterDialog>());
    MenuCommands::add(QStringLiteral("_28"), showReportForm<SourceLedgerDialog>());
}
