/*
 * Lists the check-outs of a period through RegisterForm, with six columns from departure date to
 * bill time. CheckOutRegisterSql serves both the searched grid and the export, and
 * PrintCheckOutRegister does the printing.
 */
#include "frontoffice/CheckOutRegister.h"

#include "core/RegisterStatements.h"
#include "frontoffice/RegisterReports.h"

CheckOutRegister::CheckOutRegister(DateRangeDialog *dateRange, QWidget *parent)
    : RegisterForm(QStringLiteral("Check Out Register"), QStringLiteral("Checkout Register"), dateRange, parent)
{
    setObjectName(QStringLiteral("CheckOutRegister"));
    setColumns({{QStringLiteral("Date"), QStringLiteral("bs_date"), QStringLiteral("depdate")},
                {QStringLiteral("Chk Out Id"), QStringLiteral("chkoutid")},
                {QStringLiteral("Guest Id"), QStringLiteral("guestid")},
                {QStringLiteral("Guest Name"), QStringLiteral("guestname")},
                {QStringLiteral("Check in Id"), QStringLiteral("chkinid")},
                {QStringLiteral("Time"), QStringLiteral("billtime")}},
               {});
}

QString CheckOutRegister::registerSql(const QString &search) const
{
    return CheckOutRegisterSql(search);
}

QString CheckOutRegister::exportSql() const
{
    // The export builds the statement with std::nullopt rather than with the search text.
    return CheckOutRegisterSql(std::nullopt);
}

void CheckOutRegister::printRegister(const QString &mode, const QString &title)
{
    // Prints from gridSql(), with the chosen mode and title and the window title.
    PrintCheckOutRegister(gridSql(), mode, title, windowTitle());
}
