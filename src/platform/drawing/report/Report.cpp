#include "platform/drawing/report/Report.h"

#include "platform/Database.h"
#include "platform/Money.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/report/FieldPainter.h"
#include "platform/drawing/report/ReportPreview.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>
#include <unordered_map>

// ---- rows and values

QVariant ReportRow::value(const QString &field) const
{
    const QString key = field.toLower();
    for (const ReportRow *row = this; row; row = row->m_master.get()) {
        const qsizetype i = row->m_columns ? row->m_columns->indexOf(key) : -1;
        if (i >= 0)
            return row->m_values[size_t(i)];
    }
    return QVariant();
}

QString ReportRow::str(const QString &field) const
{
    return ReportFormat::text(value(field));
}

double ReportRow::number(const QString &field) const
{
    return value(field).toDouble();
}

QString ReportRow::shown(const QString &field) const
{
    const QString key = field.toLower();
    for (const ReportRow *row = this; row; row = row->m_master.get()) {
        const qsizetype i = row->m_columns ? row->m_columns->indexOf(key) : -1;
        if (i < 0)
            continue;
        const QVariant &v = row->m_values[size_t(i)];
        if (!v.isNull() && row->m_yesNo && (*row->m_yesNo)[size_t(i)])
            return v.toInt() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        return ReportFormat::text(v);
    }
    return QString();
}

namespace ReportFormat {

QString text(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QString apply(const QVariant &value, const QString &mask)
{
    if (mask.isEmpty() || value.isNull())
        return text(value);
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return text(value);
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(mask.size() - point - 1);
    return mask.contains(QLatin1Char(',')) ? Money::masked(number, decimals) : Money::fixed(number, decimals);
}

} // namespace ReportFormat

// ---- building the layout

ReportElement *ReportBand::add(ReportElement::Kind kind, const QString &name, const QRectF &rect,
                               Qt::Alignment alignment)
{
    auto element = std::make_unique<ReportElement>();
    element->kind = kind;
    element->name = name;
    element->rect = rect;
    element->font = font;
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    element->alignment = alignment;
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

ReportElement *ReportBand::addLabel(const QString &name, const QString &caption, const QRectF &rect,
                                    Qt::Alignment alignment)
{
    ReportElement *e = add(ReportElement::Label, name, rect, alignment);
    e->caption = caption;
    return e;
}

ReportElement *ReportBand::addField(const QString &field, const QRectF &rect, const QString &mask,
                                    Qt::Alignment alignment)
{
    ReportElement *e = add(ReportElement::Field, field, rect, alignment);
    e->field = field;
    e->mask = mask;
    return e;
}

ReportElement *ReportBand::addExpression(const QString &name, const ReportExpression &expression, const QRectF &rect,
                                         Qt::Alignment alignment)
{
    ReportElement *e = add(ReportElement::Expression, name, rect, alignment);
    e->expression = expression;
    return e;
}

ReportElement *ReportBand::addSum(const QString &field, const QRectF &rect, const QString &mask, const Query *source)
{
    ReportElement *e = add(ReportElement::Sum, QString(), rect, Qt::AlignRight);
    e->field = field;
    e->mask = mask;
    e->source = source;
    return e;
}

ReportElement *ReportBand::addCount(const QRectF &rect, const Query *source)
{
    ReportElement *e = add(ReportElement::Count, QString(), rect, Qt::AlignRight);
    e->source = source;
    return e;
}

ReportElement *ReportBand::addPageNumber(const QString &name, const QRectF &rect, Qt::Alignment alignment)
{
    return add(ReportElement::PageNumber, name, rect, alignment);
}

ReportElement *ReportBand::addLine(const QLineF &line, double penWidth)
{
    ReportElement *e = add(ReportElement::Line, QString(), QRectF(line.p1(), line.p2()).normalized(), Qt::AlignLeft);
    e->line = line;
    e->penWidth = penWidth;
    return e;
}

ReportElement *ReportBand::addBox(const QRectF &rect, double penWidth)
{
    ReportElement *e = add(ReportElement::Box, QString(), rect, Qt::AlignLeft);
    e->penWidth = penWidth;
    return e;
}

ReportGroup *ReportSubDetail::addGroup(const ReportExpression &expression)
{
    m_groups.push_back(std::make_unique<ReportGroup>(expression));
    return m_groups.back().get();
}

ReportGroup *ReportSubDetail::addGroup(const QString &field)
{
    return addGroup([field](const ReportRow &row) { return row.str(field); });
}

ReportSubDetail *ReportSubDetail::addSubDetail(Query &query, const QStringList &params)
{
    m_subDetails.push_back(std::make_unique<ReportSubDetail>(&query, params, ReportBand::SubDetail));
    return m_subDetails.back().get();
}

// ---- the prepared report

struct Report::Placed {
    const ReportBand *band = nullptr;
    std::vector<QString> texts; // per element; Label, PageNumber, Line and Box are painted from the layout
    double y = 0;               // millimetres from the top of the page's printable area
    ReportRowPtr row;           // the row the band printed with; the bands around a page show its fields
    // The texts of a band without totals follow from its row alone: they are made when its
    // page is painted, so a report of many pages is ready before they are all formatted.
    bool fromRow = false;
};

struct Report::Page {
    std::vector<Placed> bands;
};

namespace {

struct Total {
    double sum = 0;
    int count = 0;
};

const std::unordered_map<const ReportElement *, Total> noTotals;

bool hasTotals(const ReportBand &band)
{
    for (const auto &e : band.elements())
        if (e->kind == ReportElement::Sum || e->kind == ReportElement::Count)
            return true;
    return false;
}

std::vector<QString> resolveTexts(const ReportBand &band, const ReportRow *row,
                                  const std::unordered_map<const ReportElement *, Total> &totals)
{
    std::vector<QString> texts(band.elements().size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const ReportElement &e = *band.elements()[i];
        switch (e.kind) {
        case ReportElement::Field:
            if (row)
                texts[i] = e.mask.isEmpty() ? row->shown(e.field) : ReportFormat::apply(row->value(e.field), e.mask);
            break;
        case ReportElement::Expression:
            if (row && e.expression)
                texts[i] = e.expression(*row);
            break;
        case ReportElement::Sum:
        case ReportElement::Count: {
            const auto it = totals.find(&e);
            const Total t = it == totals.end() ? Total() : it->second;
            texts[i] = e.kind == ReportElement::Sum ? ReportFormat::apply(t.sum, e.mask)
                                                    : ReportFormat::apply(t.count, e.mask);
            break;
        }
        default:
            break;
        }
    }
    return texts;
}

} // namespace

// Reads the rows once, in order, and turns them into the stream of bands to print.
class ReportWalker {
public:
    explicit ReportWalker(Report &report) : m_report(report)
    {
        for (ReportBand *band : report.allBands())
            for (const auto &e : band->elements())
                if (e->kind == ReportElement::Sum || e->kind == ReportElement::Count) {
                    m_sums[e->source ? e->source : report.dataSet()].push_back(e.get());
                    m_totals[e.get()] = Total();
                }
    }

    void walk(ReportSubDetail &rows, const ReportRowPtr &master)
    {
        Query &query = *rows.query;
        if (master) {
            for (const QString &p : rows.params)
                query.bindValue(p, master->value(p));
            query.open();
        }
        reset(rows.footer);
        if (query.eof()) {
            if (master && rows.printIfEmpty) {
                place(rows.header, master);
                place(rows.footer, master);
            }
            return;
        }
        if (!master)
            m_report.m_hasRows = true;

        auto columns = std::make_shared<QStringList>();
        auto yesNo = std::make_shared<std::vector<bool>>();
        for (int i = 0; i < query.columnCount(); ++i) {
            *columns << query.columnName(i).toLower();
            yesNo->push_back(Query::isYesNoType(query.declaredType(i)));
        }
        const auto &groups = rows.groups();
        const auto sumsIt = m_sums.find(&query);
        const std::vector<ReportElement *> sums =
            sumsIt == m_sums.end() ? std::vector<ReportElement *>() : sumsIt->second;
        // Each sum's running total and the column it adds up, found once (-1: a column of a
        // master row).
        std::vector<Total *> totals;
        std::vector<qsizetype> summed;
        for (const ReportElement *e : sums) {
            totals.push_back(&m_totals[e]);
            summed.push_back(columns->indexOf(e->field.toLower()));
        }

        std::vector<QString> keys(groups.size());
        ReportRowPtr previous;
        int line = 0;
        for (; !query.eof(); query.next()) {
            auto row = std::make_shared<ReportRow>();
            row->m_columns = columns;
            row->m_yesNo = yesNo;
            row->m_values.reserve(size_t(columns->size()));
            query.moveRowInto(row->m_values);
            row->m_master = master;
            row->m_line = ++line;

            size_t changed = groups.size();
            for (size_t g = 0; g < groups.size(); ++g) {
                const QString key = groups[g]->expression(*row);
                if ((!previous || key != keys[g]) && changed == groups.size())
                    changed = g;
                keys[g] = key;
            }
            if (!previous)
                place(rows.header, row);
            else
                for (size_t g = groups.size(); g-- > changed;)
                    place(groups[g]->footer, previous);
            for (size_t g = changed; g < groups.size(); ++g) {
                reset(groups[g]->footer);
                place(groups[g]->header, row);
            }

            for (size_t s = 0; s < sums.size(); ++s) {
                if (sums[s]->kind == ReportElement::Sum)
                    totals[s]->sum +=
                        summed[s] >= 0 ? row->m_values[size_t(summed[s])].toDouble() : row->number(sums[s]->field);
                ++totals[s]->count;
            }
            place(rows.detail, row);
            for (const auto &sub : rows.subDetails())
                walk(*sub, row);
            previous = row;
        }
        for (size_t g = groups.size(); g-- > 0;)
            place(groups[g]->footer, previous);
        place(rows.footer, previous);
        if (!master)
            m_last = previous;
    }

    void finish()
    {
        if (m_report.m_hasRows || m_report.printIfEmpty)
            place(m_report.summary, m_last);
    }

private:
    void place(const ReportBand &band, const ReportRowPtr &row)
    {
        if (band.height <= 0)
            return;
        if (hasTotals(band))
            m_report.m_stream.push_back({&band, resolveTexts(band, row.get(), m_totals), 0, row});
        else
            m_report.m_stream.push_back({&band, {}, 0, row, true});
    }

    void reset(const ReportBand &band)
    {
        for (const auto &e : band.elements())
            if (m_totals.count(e.get()))
                m_totals[e.get()] = Total();
    }

    Report &m_report;
    std::unordered_map<const Query *, std::vector<ReportElement *>> m_sums;
    std::unordered_map<const ReportElement *, Total> m_totals;
    ReportRowPtr m_last;
};

Report::Report()
    : m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
{
    const QFont base = Fonts::withFallback(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (ReportBand *band : allBands())
        band->font = base;
}

Report::~Report() = default;

std::vector<ReportBand *> Report::allBands()
{
    std::vector<ReportBand *> bands = {&pageHeader, &title, &columnHeader, &summary, &pageFooter};
    std::function<void(ReportSubDetail &)> collect = [&](ReportSubDetail &rows) {
        bands.insert(bands.end(), {&rows.header, &rows.detail, &rows.footer});
        for (const auto &g : rows.groups())
            bands.insert(bands.end(), {&g->header, &g->footer});
        for (const auto &sub : rows.subDetails())
            collect(*sub);
    };
    collect(m_rows);
    return bands;
}

ReportElement *Report::element(const QString &name) const
{
    for (ReportBand *band : const_cast<Report *>(this)->allBands())
        for (const auto &e : band->elements())
            if (!e->name.isEmpty() && e->name.compare(name, Qt::CaseInsensitive) == 0)
                return e.get();
    return nullptr;
}

ReportElement &Report::label(const QString &name) const
{
    ReportElement *e = element(name);
    if (!e)
        throw std::runtime_error(("The report has no element " + name).toStdString());
    return *e;
}

int Report::prepare()
{
    m_stream.clear();
    m_hasRows = false;
    ReportWalker walker(*this);
    if (m_rows.query) {
        if (m_dataSetRead)
            m_rows.query->open();
        m_dataSetRead = true;
        walker.walk(m_rows, nullptr);
    }
    walker.finish();
    m_prepared = true;
    paginate();
    return pageCount();
}

void Report::setPageLayout(const QPageLayout &layout)
{
    m_pageLayout = layout;
    if (m_prepared)
        paginate();
}

int Report::pageCount() const
{
    return int(m_pages.size());
}

void Report::paginate()
{
    m_pages.clear();
    if (!m_hasRows && !printIfEmpty)
        return;
    const double pageHeight = m_pageLayout.paintRect(QPageLayout::Millimeter).height();
    const double bodyBottom = pageHeight - pageFooter.height;
    double y = 0;
    // The page header, title and column header show the fields of the row the page starts
    // with, the page footer those of the row it ends with.
    ReportRowPtr current = m_stream.empty() ? nullptr : m_stream.front().row;

    auto place = [&](const ReportBand &band, std::vector<QString> texts, bool fromRow = false) {
        m_pages.back().bands.push_back({&band, std::move(texts), y, current, fromRow});
        y += band.height;
    };
    auto placeFixed = [&](const ReportBand &band) {
        if (band.height > 0)
            place(band, resolveTexts(band, current.get(), noTotals));
    };
    auto startPage = [&] {
        m_pages.emplace_back();
        y = 0;
        if (m_pages.size() > 1 || firstPageHeader)
            placeFixed(pageHeader);
        if (m_pages.size() == 1)
            placeFixed(title);
        placeFixed(columnHeader);
    };
    auto endPage = [&](bool last) {
        if (pageFooter.height > 0 && (!last || lastPageFooter)) {
            y = bodyBottom;
            placeFixed(pageFooter);
        }
    };

    startPage();
    size_t onPage = 0;
    for (const Placed &item : m_stream) {
        if (onPage > 0 && y + item.band->height > bodyBottom + 1e-6) {
            endPage(false);
            current = item.row;
            startPage();
            onPage = 0;
        }
        current = item.row;
        place(*item.band, item.texts, item.fromRow);
        ++onPage;
    }
    endPage(true);

    const QString count = QString::number(m_pages.size());
    for (ReportBand *band : allBands())
        for (const auto &e : band->elements())
            if (e->kind == ReportElement::PageNumber)
                e->caption = count;
}

void Report::paintPage(QPainter &painter, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    const double px = painter.device()->logicalDpiX() / 25.4;
    const double py = painter.device()->logicalDpiY() / 25.4;
    auto toDevice = [&](const QRectF &mm, double top) {
        return QRectF(mm.x() * px, (mm.y() + top) * py, mm.width() * px, mm.height() * py);
    };
    painter.save();
    for (const Placed &placed : m_pages[size_t(page)].bands) {
        const auto &elements = placed.band->elements();
        const std::vector<QString> texts =
            placed.fromRow ? resolveTexts(*placed.band, placed.row.get(), noTotals) : placed.texts;
        for (size_t i = 0; i < elements.size(); ++i) {
            const ReportElement &e = *elements[i];
            if (e.kind == ReportElement::Line || e.kind == ReportElement::Box) {
                painter.setPen(QPen(Qt::black, e.penWidth * px));
                painter.setBrush(Qt::NoBrush);
                if (e.kind == ReportElement::Line)
                    painter.drawLine(QPointF(e.line.x1() * px, (e.line.y1() + placed.y) * py),
                                     QPointF(e.line.x2() * px, (e.line.y2() + placed.y) * py));
                else
                    painter.drawRect(toDevice(e.rect, placed.y));
                continue;
            }
            QString text = texts[i];
            if (e.kind == ReportElement::Label)
                text = e.caption;
            else if (e.kind == ReportElement::PageNumber)
                text = QStringLiteral("Page ") + QString::number(page + 1) + QStringLiteral(" of ") + e.caption;
            if (text.isEmpty())
                continue;
            painter.setFont(e.font);
            painter.setPen(Qt::black);
            FieldPainter::paint(painter, toDevice(e.rect, placed.y), e.alignment, text);
        }
    }
    painter.restore();
}

namespace {
// A printer keeps the last range its dialog offered; it counts only while "Pages" is chosen.
QPageRanges requestedPages(const QPagedPaintDevice &device)
{
    if (const auto *printer = dynamic_cast<const QPrinter *>(&device))
        return printer->printRange() == QPrinter::PageRange ? printer->pageRanges() : QPageRanges();
    return device.pageRanges();
}
} // namespace

bool Report::print(QPagedPaintDevice &device) const
{
    std::vector<int> pages;
    const QPageRanges ranges = requestedPages(device);
    for (int page = 1; page <= pageCount(); ++page)
        if (ranges.isEmpty() || ranges.contains(page))
            pages.push_back(page - 1);
    if (pages.empty())
        return true; // nothing to print
    device.setPageLayout(m_pageLayout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, pages[i]);
    }
    return painter.end();
}

bool Report::exportPdf(const QString &fileName) const
{
    QPdfWriter writer(fileName);
    writer.setResolution(300);
    return print(writer);
}

void Report::preview(QWidget *parent)
{
    ReportPreview window(*this, parent);
    window.exec();
}
