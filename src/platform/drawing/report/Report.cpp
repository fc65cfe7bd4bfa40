/*
 * Builds a banded report's layout, reads its query rows once into a stream of placed bands, cuts
 * that stream into pages and paints any page on demand. ReportWalker walks the report's rows and
 * each sub-detail's rows recursively. It keeps every printed row in the ReportStore and records a
 * Placed entry per band, with the running sum and count texts frozen at that moment. paginate()
 * then splits the stream by band heights, and paintPage() reads back only the rows of the page it
 * paints. prepare() has to run before pages exist; setPageLayout() repaginates without reading
 * again.
 */
#include "platform/drawing/report/Report.h"

#include "platform/Database.h"
#include "platform/Money.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/report/FieldPainter.h"
#include "platform/drawing/report/ReportPreview.h"
#include "platform/drawing/report/ReportStore.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QScopeGuard>
#include <stdexcept>
#include <unordered_map>

// ---- rows and values

QVariant ReportRow::value(const QString &field) const
{
    // Column names are kept lower-case, so the lookup ignores case. The walk goes from this row up
    // through its masters, so a sub-detail's own column hides a master's column of the same name.
    const QString key = field.toLower();
    for (const ReportRow *row = this; row; row = row->m_master.get()) {
        const qsizetype i = row->m_columns ? row->m_columns->names.indexOf(key) : -1;
        if (i >= 0)
            return row->m_values[size_t(i)];
    }
    // No row in the chain has the column: text() turns this null into an empty string and number()
    // turns it into 0.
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

// Walks the chain like value(), but checks the yes/no flag of the very column that matched.
QString ReportRow::shown(const QString &field) const
{
    const QString key = field.toLower();
    for (const ReportRow *row = this; row; row = row->m_master.get()) {
        const qsizetype i = row->m_columns ? row->m_columns->names.indexOf(key) : -1;
        if (i < 0)
            continue;
        const QVariant &v = row->m_values[size_t(i)];
        // A yes/no column holding 1 shows "Yes" and 0 shows "No"; NULL falls through to text() and
        // shows empty.
        if (!v.isNull() && row->m_columns->yesNo[size_t(i)])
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
        // Fifteen significant digits drop binary noise: 0.1+0.2 shows "0.3", not
        // "0.30000000000000004".
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QString apply(const QVariant &value, const QString &mask)
{
    // An empty mask or a null value skips formatting; so does a value that does not convert to a
    // number (checked below).
    if (mask.isEmpty() || value.isNull())
        return text(value);
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return text(value);
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    // The decimals are the characters after the first ".": "###,##0.00" has its point at index 7
    // in 10 characters, giving 2; a mask without "." gives 0.
    const int decimals = point < 0 ? 0 : int(mask.size() - point - 1);
    // A "," anywhere in the mask chooses the grouped form, otherwise the plain fixed form.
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
    // Each element copies the band's font when it is added, so changing band.font later affects
    // only elements added after that.
    element->font = font;
    // A purely horizontal alignment is centred vertically: Qt::AlignRight becomes
    // AlignRight|AlignVCenter.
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
    // The field name doubles as the element's name, so element() finds a field by its column name.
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
    // Sums and counts have no name, so element() never returns them; they are right-aligned and
    // then centred vertically by add().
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
    // The rect is only the line's bounding box, normalized so that a line drawn leftwards or
    // upwards still has a positive size; painting uses e.line itself.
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
    // Rows fall into one group while the field's shown text stays the same.
    return addGroup([field](const ReportRow &row) { return row.str(field); });
}

ReportSubDetail *ReportSubDetail::addSubDetail(Query &query, const QStringList &params)
{
    // The sub-detail's detail band takes the SubDetail kind; its parameters are bound from each
    // master row during the walk.
    m_subDetails.push_back(std::make_unique<ReportSubDetail>(&query, params, ReportBand::SubDetail));
    return m_subDetails.back().get();
}

// ---- the prepared report

// One band the rows printed. Where it stands on its page follows from the bands before it.
struct Report::Placed {
    const ReportBand *band = nullptr;
    qint64 row = -1; // in the store: the row the band printed with; -1: none
    // In the store: the texts of a band with totals, made while the rows were read. -1: the
    // texts follow from the row alone and are made when the page is painted.
    qint64 texts = -1;
};

// The bands of the stream from first up to end; the page header, title and column header
// show the fields of the page's first row, the page footer those of its last.
struct Report::Page {
    size_t first = 0;
    size_t end = 0;
};

namespace {

// The running sum and row count of one Sum or Count element.
struct Total {
    double sum = 0;
    int count = 0;
};

// A Sum or Count in a band painted without kept texts (page header, title, column header or page
// footer) finds nothing here and shows its mask applied to 0.
const std::unordered_map<const ReportElement *, Total> noTotals;

bool hasTotals(const ReportBand &band)
{
    for (const auto &e : band.elements())
        if (e->kind == ReportElement::Sum || e->kind == ReportElement::Count)
            return true;
    return false;
}

// Returns one text per element, in the same order as band.elements(). Labels, page numbers, lines
// and boxes stay empty here and are filled in while painting. Without a row, fields and
// expressions stay empty.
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
            // A Count added by addCount has an empty mask, so a count of 3 shows as "3".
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

// Reads the rows once, in order, and turns them into the stream of bands to print; the rows
// the bands print go into the report's store as they are read.
class ReportWalker {
public:
    // Registers every Sum and Count under the query whose rows it adds up, where a null source
    // means the report's data set, and starts each total at zero.
    explicit ReportWalker(Report &report) : m_report(report), m_store(*report.m_store)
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
        // A sub-detail runs its query again for each master row, with the parameters bound from
        // that row; the top-level query arrives already open.
        if (master) {
            for (const QString &p : rows.params)
                query.bindValue(p, master->value(p));
            query.open();
        }
        // Zeroing the footer's totals on each call makes a sub-detail footer add up only the rows
        // of the current master.
        reset(rows.footer);
        if (query.eof()) {
            // Without rows, a sub-detail marked printIfEmpty still places its header and footer
            // with the master row; an empty top level places nothing and leaves m_hasRows false.
            if (master && rows.printIfEmpty) {
                place(rows.header, master);
                place(rows.footer, master);
            }
            return;
        }
        if (!master)
            m_report.m_hasRows = true;

        const std::shared_ptr<const ReportColumns> columns = columnsOf(rows);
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
            // Gives -1 when the field is not a column of this query; the sum then reads it by name
            // through the master rows.
            summed.push_back(columns->names.indexOf(e->field.toLower()));
        }

        std::vector<QString> keys(groups.size());
        ReportRowPtr previous;
        int line = 0;
        for (; !query.eof(); query.next()) {
            auto row = std::make_shared<ReportRow>();
            row->m_columns = columns;
            row->m_values.reserve(size_t(columns->names.size()));
            query.moveRowInto(row->m_values);
            row->m_master = master;
            row->m_line = ++line;

            // changed becomes the outermost group whose key differs from the previous row's, and
            // every group inside it counts as changed too. All keys are still updated so they
            // match this row.
            size_t changed = groups.size();
            for (size_t g = 0; g < groups.size(); ++g) {
                const QString key = groups[g]->expression(*row);
                // With groups Region and City, going from (N, A) to (N, B) gives changed = 1, and
                // going to (S, A) gives changed = 0.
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
                // This reset comes after the footer above kept its texts, so the group's next
                // footer counts only the rows of the new group.
                reset(groups[g]->footer);
                place(groups[g]->header, row);
            }

            // Totals grow before the detail is placed, so a Sum in the detail band shows a running
            // total that includes its own row.
            for (size_t s = 0; s < sums.size(); ++s) {
                if (sums[s]->kind == ReportElement::Sum)
                    totals[s]->sum +=
                        summed[s] >= 0 ? row->m_values[size_t(summed[s])].toDouble() : row->number(sums[s]->field);
                ++totals[s]->count;
            }
            place(rows.detail, row);
            // Each sub-detail's bands follow their master's detail band in the stream,
            // depth-first.
            for (const auto &sub : rows.subDetails())
                walk(*sub, row);
            previous = row;
        }
        // After the last row every group is closed innermost first, then the rows' own footer.
        for (size_t g = groups.size(); g-- > 0;)
            place(groups[g]->footer, previous);
        place(rows.footer, previous);
        // Only the top level keeps its last row, which the summary shows.
        if (!master)
            m_last = previous;
    }

    void finish()
    {
        // With no rows, m_last is null, so a summary printed through printIfEmpty shows empty
        // fields.
        if (m_report.m_hasRows || m_report.printIfEmpty)
            place(m_report.summary, m_last);
        m_store.finish();
    }

private:
    // The same for every run of a sub-detail's query: made once.
    std::shared_ptr<const ReportColumns> columnsOf(const ReportSubDetail &rows)
    {
        // The first call for a sub-detail inserts an empty slot; later runs of the same query
        // reuse the names it fills in.
        auto &columns = m_columns[&rows];
        if (!columns) {
            auto made = std::make_shared<ReportColumns>();
            for (int i = 0; i < rows.query->columnCount(); ++i) {
                made->names << rows.query->columnName(i).toLower();
                made->yesNo.push_back(Query::isYesNoType(rows.query->declaredType(i)));
            }
            columns = made;
        }
        return columns;
    }

    void place(const ReportBand &band, const ReportRowPtr &row)
    {
        // A band of height 0 is never put into the stream, so it takes no room and keeps no
        // totals.
        if (band.height <= 0)
            return;
        Report::Placed placed{&band, row ? m_store.keep(*row) : -1};
        if (hasTotals(band))
            placed.texts = m_store.keepTexts(resolveTexts(band, row.get(), m_totals));
        m_report.m_stream.push_back(placed);
    }

    void reset(const ReportBand &band)
    {
        // The count() check stops elements that are not totals from being added to the map.
        for (const auto &e : band.elements())
            if (m_totals.count(e.get()))
                m_totals[e.get()] = Total();
    }

    Report &m_report;
    ReportStore &m_store;
    std::unordered_map<const Query *, std::vector<ReportElement *>> m_sums;
    std::unordered_map<const ReportElement *, Total> m_totals;
    std::unordered_map<const ReportSubDetail *, std::shared_ptr<const ReportColumns>> m_columns;
    ReportRowPtr m_last;
};

Report::Report()
    : m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
      m_store(std::make_unique<ReportStore>())
{
    // Every band starts out with the same 9-point font, which the fallback widens for scripts it
    // lacks, such as Devanagari.
    const QFont base = Fonts::withFallback(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (ReportBand *band : allBands())
        band->font = base;
}

Report::~Report() = default;

std::vector<ReportBand *> Report::allBands()
{
    // The fixed bands come first; then, for each set of rows depth-first, its header, detail and
    // footer, then each group's header and footer.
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
    // Unnamed elements are skipped, and the first match in allBands() order wins.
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
    // A new prepare throws away the stream, the pages and the kept rows of the last one.
    m_stream.clear();
    m_pages.clear();
    m_store->clear();
    m_hasRows = false;
    ReportWalker walker(*this);
    if (m_rows.query) {
        // The first prepare after setDataSet() reads the rows the caller opened; every later one
        // reopens the query.
        if (m_dataSetRead)
            m_rows.query->open();
        m_dataSetRead = true;
        walker.walk(m_rows, nullptr);
    }
    // Runs even without a data set, so printIfEmpty can still place the summary.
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

double Report::bodyTop(int page) const
{
    // With a page header of 15, a title of 20 and a column header of 8 mm: page 0 gives 43, page 1
    // gives 23, and page 0 without firstPageHeader gives 28.
    return (page > 0 || firstPageHeader ? pageHeader.height : 0) + (page == 0 ? title.height : 0) + columnHeader.height;
}

double Report::bodyBottom() const
{
    // Room for the page footer is kept on every page, including the last when lastPageFooter is
    // off. On A4 with 10 mm margins: 277 minus a 10 mm footer is 267.
    return m_pageLayout.paintRect(QPageLayout::Millimeter).height() - pageFooter.height;
}

// A page takes the bands of the stream while they fit above the page footer, and at least one.
void Report::paginate()
{
    m_pages.clear();
    // No rows and no printIfEmpty: zero pages.
    if (!m_hasRows && !printIfEmpty)
        return;
    const double bottom = bodyBottom();
    Page page;
    double y = bodyTop(0);
    for (size_t i = 0; i < m_stream.size(); ++i) {
        const double height = m_stream[i].band->height;
        // The i > page.first test puts at least one band on each page, even one taller than the
        // body. The 1e-6 slack keeps a band that fits exactly from being pushed on by rounding.
        // With top 43, bottom 267 and 5 mm detail rows, 44 rows fit and the 45th (263+5) starts
        // page 2.
        if (i > page.first && y + height > bottom + 1e-6) {
            page.end = i;
            m_pages.push_back(page);
            page.first = i;
            y = bodyTop(int(m_pages.size()));
        }
        y += height;
    }
    // The last page is pushed even when the stream is empty, so printIfEmpty gives one page with
    // first == end.
    page.end = m_stream.size();
    m_pages.push_back(page);

    // The page count is known only once pagination is done, so the page-number captions are
    // written last.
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
    // Device units per millimetre: at 300 dpi this is about 11.81.
    const double px = painter.device()->logicalDpiX() / 25.4;
    const double py = painter.device()->logicalDpiY() / 25.4;
    auto toDevice = [&](const QRectF &mm, double top) {
        return QRectF(mm.x() * px, (mm.y() + top) * py, mm.width() * px, mm.height() * py);
    };
    auto paintBand = [&](const ReportBand &band, double top, const std::vector<QString> &texts) {
        const auto &elements = band.elements();
        for (size_t i = 0; i < elements.size(); ++i) {
            const ReportElement &e = *elements[i];
            if (e.kind == ReportElement::Line || e.kind == ReportElement::Box) {
                painter.setPen(QPen(Qt::black, e.penWidth * px));
                painter.setBrush(Qt::NoBrush);
                if (e.kind == ReportElement::Line)
                    painter.drawLine(QPointF(e.line.x1() * px, (e.line.y1() + top) * py),
                                     QPointF(e.line.x2() * px, (e.line.y2() + top) * py));
                else
                    painter.drawRect(toDevice(e.rect, top));
                continue;
            }
            // Texts run parallel to the elements; a band painted from its row gets one text per
            // element, and a missing text paints nothing.
            QString text = i < texts.size() ? texts[i] : QString();
            if (e.kind == ReportElement::Label)
                text = e.caption;
            else if (e.kind == ReportElement::PageNumber)
                text = QStringLiteral("Page ") + QString::number(page + 1) + QStringLiteral(" of ") + e.caption;
            // Empty texts skip setting the font and calling the painter.
            if (text.isEmpty())
                continue;
            painter.setFont(e.font);
            painter.setPen(Qt::black);
            FieldPainter::paint(painter, toDevice(e.rect, top), e.alignment, text);
        }
    };
    double y = 0;
    // A band where the one before it ended: with the texts kept for it, or those of its row.
    auto paint = [&](const ReportBand &band, qint64 row, qint64 texts = -1) {
        if (band.height <= 0)
            return;
        if (texts >= 0) {
            paintBand(band, y, m_store->texts(texts));
        } else {
            const ReportRowPtr shown = row >= 0 ? m_store->row(row) : ReportRowPtr();
            paintBand(band, y, resolveTexts(band, shown.get(), noTotals));
        }
        y += band.height;
    };

    painter.save();
    // A page whose rows cannot be read back raises with the painter and the store as they were.
    const auto restore = qScopeGuard([&] {
        // Runs whether painting returns normally or throws.
        m_store->forget();
        painter.restore();
    });
    const Page &bands = m_pages[size_t(page)];
    // The bands around the page show the fields of its first row, the footer of its last.
    const bool empty = bands.first == bands.end;
    // An empty page, made through printIfEmpty, shows its headers without a row.
    const qint64 firstRow = empty ? -1 : m_stream[bands.first].row;
    if (page > 0 || firstPageHeader)
        paint(pageHeader, firstRow);
    if (page == 0)
        paint(title, firstRow);
    paint(columnHeader, firstRow);
    for (size_t i = bands.first; i < bands.end; ++i)
        paint(*m_stream[i].band, m_stream[i].row, m_stream[i].texts);
    if (page < pageCount() - 1 || lastPageFooter) {
        // The footer is placed at bodyBottom(), the bottom of the page, not after the last band.
        y = bodyBottom();
        paint(pageFooter, empty ? -1 : m_stream[bands.end - 1].row);
    }
}

namespace {
// A printer keeps the last range its dialog offered; it counts only while "Pages" is chosen.
QPageRanges requestedPages(const QPagedPaintDevice &device)
{
    // A plain QPagedPaintDevice gives its own page ranges.
    if (const auto *printer = dynamic_cast<const QPrinter *>(&device))
        return printer->printRange() == QPrinter::PageRange ? printer->pageRanges() : QPageRanges();
    return device.pageRanges();
}
} // namespace

bool Report::print(QPagedPaintDevice &device, QString *failure) const
{
    std::vector<int> pages;
    const QPageRanges ranges = requestedPages(device);
    for (int page = 1; page <= pageCount(); ++page)
        if (ranges.isEmpty() || ranges.contains(page))
            pages.push_back(page - 1);
    if (pages.empty())
        return true; // nothing to print
    // The layout is set before begin() so that the first page already uses it.
    device.setPageLayout(m_pageLayout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    try {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                device.newPage();
            paintPage(painter, pages[i]);
        }
    } catch (const std::exception &e) {
        // The painter is ended before returning, so the device is left closed; the device's own
        // end result is not reported here.
        painter.end();
        if (failure)
            *failure = QString::fromUtf8(e.what());
        return false;
    }
    return painter.end();
}

bool Report::exportPdf(const QString &fileName, QString *failure) const
{
    QPdfWriter writer(fileName);
    // 300 dpi makes about 11.81 device units per millimetre in paintPage().
    writer.setResolution(300);
    return print(writer, failure);
}

void Report::preview(QWidget *parent)
{
    ReportPreview window(*this, parent);
    // Modal: exec() returns only once the window is closed, and the window refers to this report.
    window.exec();
}
