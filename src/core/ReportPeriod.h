#pragma once
// The session's report period as the reports show it and filter by it: its dates in the
// calendar the period was typed in, and its bounds bound to a statement.

#include <QDate>
#include <QString>

class Query;

// "yyyy/mm/dd" in AD when the session's dateType is "AD", otherwise the BS date.
QString ReportDateText(const QDate &ad);
// "From: " + the first day + " To " + the last, as ReportDateText shows them.
QString ReportPeriodText();
// The period's first and last day as the parameters :fromdate and :todate.
void BindReportPeriod(Query &query);
