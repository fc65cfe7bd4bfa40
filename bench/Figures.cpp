#include "Figures.h"

#include "platform/Database.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>

namespace {

const QChar Tab = QLatin1Char('\t');

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

} // namespace

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString ms(double v)
{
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

QString figureLine(const ReportFigure &f)
{
    return QStringList{QStringLiteral("report"), f.name,
                       QString::number(f.rows),  QString::number(f.pages),
                       number(f.bare),           number(f.prepared),
                       number(f.firstPage),      number(f.preview),
                       number(f.paging),         number(f.pdf)}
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
    const QStringList p = line.split(Tab);
    if (p[0] == QLatin1String("report") && p.size() == 10)
        into.reports.push_back({p[1], p[2].toInt(), p[3].toInt(), p[4].toDouble(), p[5].toDouble(), p[6].toDouble(),
                                p[7].toDouble(), p[8].toDouble(), p[9].toDouble()});
    else if (p[0] == QLatin1String("form") && p.size() == 5)
        into.forms.push_back({p[1], p[2].toInt(), p[3].toDouble(), p[4].toDouble()});
    else if (p[0] == QLatin1String("figure") && p.size() == 5)
        into.figures.push_back({p[1], p[2].toDouble(), p[3], p[4] == QLatin1String("1")});
}
