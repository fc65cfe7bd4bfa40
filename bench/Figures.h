#pragma once
// What the benchmark measures, shared by its two programs: corvane-bench times the
// statements, saves, loads, the front desk and database creation on the program's rules
// alone, and its probe corvane-bench-screens times what the user waits for on the screens
// (previews, report forms, the guest list, the check forms, the login). The probe hands its
// figures over on its standard output, one a line.

#include <QString>
#include <vector>

class QElapsedTimer;

struct Figure {
    QString what;
    double ms = 0;
    QString target; // empty: none
    bool met = true;
};

struct ReportFigure {
    QString name;
    int rows = 0;
    int pages = 0;
    double bare = 0, prepared = 0, firstPage = 0, preview = 0, paging = 0, pdf = 0;
    double previewMB = 0; // memory added at the preview's peak
};

// The year's line report previewed from its form opened as the menu opens it: the form's own
// memory, what the preview adds at its peak, and what is still held once both are closed.
struct YearFigure {
    QString name;
    int rows = 0;
    int pages = 0;
    double preview = 0, paging = 0;
    double formMB = 0, previewMB = 0, closedMB = 0;
};

// A report form's grid and totals for the session's period, against the grid's statement.
struct FormFigure {
    QString name;
    int rows = 0;
    double bare = 0, load = 0;
};

// What one run of the probe measured.
struct ProbeFigures {
    std::vector<ReportFigure> reports;
    std::vector<YearFigure> years;
    std::vector<FormFigure> forms;
    std::vector<Figure> figures;
};

// Runs of what takes well under a second, whatever --repeat says: their medians stand above
// the moments the machine is busy with something else.
inline constexpr int QuickRepeats = 9;

double median(std::vector<double> v);
QString ms(double v); // two decimals below 10 ms, whole milliseconds above
double msSince(const QElapsedTimer &t);
// The first column of the first row of a statement on the main connection, as a number.
int scalar(const QString &sql);

// This process's memory as the kernel counts it (/proc/self/status), in MB: what it holds
// now (VmRSS) and the most it held since the peak was last reset (VmHWM).
double residentMB();
double peakMB();
void resetPeak(); // the peak starts again from what the process holds now

// The line of a figure, and the figure back from it into `into` (a line of no figure is
// passed over).
QString figureLine(const ReportFigure &f);
QString figureLine(const YearFigure &f);
QString figureLine(const FormFigure &f);
QString figureLine(const Figure &f);
void readFigureLine(const QString &line, ProbeFigures &into);
