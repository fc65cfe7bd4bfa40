#include "pos/PosCommands.h"

#include "frame/MenuCommands.h"
#include "pos/CashRegisterDialog.h"
#include "pos/IncomeSummaryDialog.h"
#include "pos/InvoiceDetailDialog.h"
#include "pos/SalesBookDialog.h"

void RegisterPosCommands()
{
    MenuCommands::add(QStringLiteral("_22"), showReportForm<SalesBookDialog>());
    MenuCommands::add(QStringLiteral("_23"), showReportForm<IncomeSummaryDialog>());
    MenuCommands::add(QStringLiteral("_24"), showReportForm<InvoiceDetailDialog>());
    MenuCommands::add(QStringLiteral("_27"), showReportForm<CashRegisterDialog>());
}
