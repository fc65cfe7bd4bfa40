#pragma once
// The reports the benchmark measures, one row each: the print routine as the menu runs it,
// and its statement alone with the same parameters. A report that lands on the program is
// measured by adding its row to the table in ReportBenchmarks.cpp.

#include <QString>
#include <functional>
#include <vector>

class Query;

// Runs a report's statements with their parameters and reads every column of every row;
// returns the rows of the listing.
using BareQuery = std::function<int()>;
// One statement, set up on the query by the function.
BareQuery readingAll(const std::function<void(Query &)> &statement);
// Opens the query and reads every column of every row; returns the rows.
int readAll(Query &q);
// A statement over the report period, with further parameters from bind.
BareQuery inPeriod(const QString &sql, const std::function<void(Query &)> &bind = {});
BareQuery plainStatement(const QString &sql);

struct ReportBenchmark {
    QString name;
    // Runs the print routine; its prepared report goes to the benchmark's sink.
    std::function<void()> print;
    // Empty: the statement the report itself ran for its rows (taken from an untimed first
    // run), with the report period and printed=1.
    BareQuery bareQuery;
};

// The business source with the most checks (0: none).
int busiestSource();

// billNo: a saved check of 20 lines for the bills.
std::vector<ReportBenchmark> reportBenchmarks(const QString &billNo);
