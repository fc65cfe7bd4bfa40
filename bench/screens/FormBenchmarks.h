#pragma once
// The report forms the benchmark times when their period is set: the form as the menu makes
// it, and the statement of its grid alone with the same parameters.

#include "ReportBenchmarks.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class DateRangeReportForm;

struct FormBenchmark {
    QString name;
    std::function<std::unique_ptr<DateRangeReportForm>()> make;
    BareQuery bareQuery; // the grid's statement
};

// sourceId: the business source whose checks the source detail lists.
std::vector<FormBenchmark> formBenchmarks(int sourceId);
