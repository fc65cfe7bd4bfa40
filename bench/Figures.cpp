/*
 * Helpers shared by the benchmark and its probe: medians and millisecond text for timings, a
 * one-number query, this process's memory read from the kernel, and the tab-separated lines a
 * probe writes per figure and the benchmark reads back. A figure line starts with its kind,
 * followed by the struct's fields in declaration order. readFigureLine rebuilds each struct by
 * position and accepts a line only when its kind and field count match what figureLine writes, so
 * the two must change together.
 */
#include "Figures.h"

#include "platform/Database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>

namespace {

const QChar Tab = QLatin1Char('\t');

QString number(double v)
{
    // Seventeen significant digits let any double come back from text unchanged, so the benchmark
    // reads exactly what the probe measured.
    return QString::number(v, 'g', 17);
}

} // namespace

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // The vector is taken by value, so the sort leaves the caller's timings alone. For an even
    // count this is the upper of the two middle values: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and
    // gives 3, not 2.5.
    return v[v.size() / 2];
}

QString ms(double v)
{
    // For example, 3.456 gives "3.46" and 123.4 gives "123".
    return v < 10 ? QString::number(v, 'f', 2) : QString::number(v, 'f', 0);
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

int scalar(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    return q.value(0).toInt();
}

namespace {

// A line "Name:   1234 kB" of /proc/self/status, in MB.
double statusMB(const char *name)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace

double residentMB()
{
    return statusMB("VmRSS");
}

double peakMB()
{
    return statusMB("VmHWM");
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to clear_refs asks the kernel to reset the peak resident set (VmHWM) to the
    // current one. When the file cannot be opened, the peak keeps counting from before.
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

QString figureLine(const ReportFigure &f)
{
    return QStringList{QStringLiteral("report"), f.name,
                       QString::number(f.rows),  QString::number(f.pages),
                       number(f.bare),           number(f.prepared),
                       number(f.firstPage),      number(f.preview),
                       number(f.paging),         number(f.pdf),
                       number(f.previewMB)}
        .join(Tab);
}

QString figureLine(const YearFigure &f)
{
    return QStringList{QStringLiteral("year"), f.name,           QString::number(f.rows), QString::number(f.pages),
                       number(f.preview),      number(f.paging), number(f.formMB),        number(f.previewMB),
                       number(f.closedMB)}
        .join(Tab);
}

QString figureLine(const FormFigure &f)
{
    return QStringList{QStringLiteral("form"), f.name, QString::number(f.rows), number(f.bare), number(f.load)}.join(
        Tab);
}

QString figureLine(const Figure &f)
{
    return QStringList{QStringLiteral("figure"), f.what, number(f.ms), f.target,
                       f.met ? QStringLiteral("1") : QStringLiteral("0")}
        .join(Tab);
}

void readFigureLine(const QString &line, ProbeFigures &into)
{
    // A split always yields at least one part, so p[0] exists even for an empty line such as the
    // one after the output's last newline. That line, and any line of another kind or field count,
    // adds nothing.
    const QStringList p = line.split(Tab);
    if (p[0] == QLatin1String("report") && p.size() == 11)
        into.reports.push_back({p[1], p[2].toInt(), p[3].toInt(), p[4].toDouble(), p[5].toDouble(), p[6].toDouble(),
                                p[7].toDouble(), p[8].toDouble(), p[9].toDouble(), p[10].toDouble()});
    else if (p[0] == QLatin1String("year") && p.size() == 9)
        into.years.push_back({p[1], p[2].toInt(), p[3].toInt(), p[4].toDouble(), p[5].toDouble(), p[6].toDouble(),
                              p[7].toDouble(), p[8].toDouble()});
    else if (p[0] == QLatin1String("form") && p.size() == 5)
        into.forms.push_back({p[1], p[2].toInt(), p[3].toDouble(), p[4].toDouble()});
    else if (p[0] == QLatin1String("figure") && p.size() == 5)
        into.figures.push_back({p[1], p[2].toDouble(), p[3], p[4] == QLatin1String("1")});
}
