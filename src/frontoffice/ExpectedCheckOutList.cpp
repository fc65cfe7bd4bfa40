/*
 * Sets up the expected check-out register on RegisterForm and supplies both its statements from
 * ExpectedCheckOutSql.
 */
#include "frontoffice/ExpectedCheckOutList.h"

#include "core/RegisterStatements.h"

ExpectedCheckOutList::ExpectedCheckOutList(DateRangeDialog *dateRange, QWidget *parent)
    : RegisterForm(QStringLiteral("Expected Check Out List"), QStringLiteral("Expected Check Out List"), dateRange,
                   parent)
{
    setObjectName(QStringLiteral("ExpectedCheckOutList"));
    setColumns(stayColumns({QStringLiteral("Dep Date"), QStringLiteral("bs_depdate"), QStringLiteral("depdate")},
                           {QStringLiteral("Arr Date"), QStringLiteral("bs_arrdate"), QStringLiteral("arrdate")}),
               {});
}

QString ExpectedCheckOutList::registerSql(const QString &search) const
{
    return ExpectedCheckOutSql(search);
}

QString ExpectedCheckOutList::exportSql() const
{
    // The statement is built with no search text, so an export covers the whole period whatever
    // the search box holds.
    return ExpectedCheckOutSql(std::nullopt);
}
