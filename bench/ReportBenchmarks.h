#pragma once
// The reports the benchmark measures, one row each: the print routine as the menu runs it,
// and its statement alone with the same parameters. A report that lands on the program is
// measured by adding its row to the table in ReportBenchmarks.cpp.

#include <QString>
#include <functional>
#include <vector>

class Query;

struct ReportBenchmark {
    QString name;
    // Runs the print routine; its prepared report goes to the benchmark's sink.
    std::function<void()> print;
    // Sets the report's statement and parameters on the query; the benchmark opens it and
    // reads every column of every row. Empty: the statement the report itself ran for its
    // rows (taken from an untimed first run), with the report period and printed=1.
    std::function<void(Query &)> bareQuery;
};

// billNo: a saved check of 20 lines for the bills.
std::vector<ReportBenchmark> reportBenchmarks(const QString &billNo);
