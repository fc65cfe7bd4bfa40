#pragma once
// "KOT Report": the check lines of one business day by KOT and BOT number, each line with
// its quantity, particular and whether its check is settled, under the list header with
// "Page N of M". The day's lines come from the layout's query in number order and are
// grouped by number and type, a number by its value ("015" and "15" are one KOT); a line
// is listed under the day, number and type it was ordered with, never under another
// day's or type's number.

#include "platform/drawing/report/ReportLayout.h"

#include <QDate>

class KotReportLayout : public ReportLayout {
public:
    explicit KotReportLayout(const QDate &day);
};
