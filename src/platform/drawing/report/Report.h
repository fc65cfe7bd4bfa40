#pragma once
// The banded report engine. A report is a layout of bands (page header, title, column
// header, groups, detail, sub-details, summary, page footer) fed by a query. prepare()
// reads the rows once and lays out every page; the pages are then painted into the
// preview, onto a printer or into a PDF file as often as needed without reading again.
// The rows are kept in a temporary file (ReportStore) and a page reads back its own when it
// is painted, so a report of a year's lines takes little more memory than one of a page.
//
// Coordinates and sizes are millimetres from the top-left corner of the band; fonts are
// in points, so a page looks the same on screen, on paper and in a PDF file.

#include <QFont>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Query;
class QPagedPaintDevice;
class QPainter;
class QWidget;
class ReportStore;

// The columns of the rows of one query: lower-case names, and which of them hold a yes/no flag.
struct ReportColumns {
    QStringList names;
    std::vector<bool> yesNo;
};

// One row as the report read it. A sub-detail row also sees the columns of its master
// row, so a band may show fields of both.
class ReportRow {
public:
    QVariant value(const QString &field) const; // own columns first, then the master's; null when absent
    QString str(const QString &field) const;    // as the report shows a value without a mask
    double number(const QString &field) const;  // NULL and text that is no number give 0
    // What a field without a mask shows: a yes/no column (a 0/1 flag) as "Yes" or "No",
    // as the grids and the exports show it; anything else as str() does.
    QString shown(const QString &field) const;
    int lineNumber() const { return m_line; } // 1 for the first row of its query

private:
    friend class ReportWalker;
    friend class ReportStore;
    std::shared_ptr<const ReportColumns> m_columns;
    std::vector<QVariant> m_values;
    std::shared_ptr<const ReportRow> m_master;
    int m_line = 0;
    mutable qint64 m_kept = -1; // where the report's store keeps the row; -1 until it does
};
using ReportRowPtr = std::shared_ptr<const ReportRow>;

// A computed text, such as the guest number when it is above 0 and nothing otherwise.
using ReportExpression = std::function<QString(const ReportRow &row)>;

namespace ReportFormat {
// A value through a display mask: "###,##0.00" groups thousands with "," and shows two
// decimals after "."; "0.00" shows two decimals; an empty mask shows the value as is.
QString apply(const QVariant &value, const QString &mask);
QString text(const QVariant &value); // a value without a mask; NULL is empty
} // namespace ReportFormat

class ReportElement {
public:
    enum Kind { Label, Field, Expression, Sum, Count, PageNumber, Line, Box };

    Kind kind = Label;
    QString name; // how the program finds the element (labels: company1, address, page ...)
    QRectF rect;  // millimetres from the band's top-left corner
    QLineF line;  // Line only
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;
    QString caption;               // Label: its text; PageNumber: the page count that follows "Page N of "
    QString field;                 // Field, Sum
    QString mask;                  // Field, Sum, Count
    ReportExpression expression;   // Expression
    const Query *source = nullptr; // Sum, Count: the rows of this query (null: the report's own)
    double penWidth = 0.3;         // Line, Box, in millimetres

    void setCaption(const QString &text) { caption = text; }
    void setBold(bool bold = true) { font.setBold(bold); }
    void setPointSize(double size) { font.setPointSizeF(size); }
};

class ReportBand {
public:
    enum Kind {
        PageHeader,
        Title,
        ColumnHeader,
        Detail,
        GroupHeader,
        GroupFooter,
        SubDetailHeader,
        SubDetail,
        SubDetailFooter,
        Summary,
        PageFooter
    };
    explicit ReportBand(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }

    double height = 0; // millimetres; a band of height 0 is not printed
    QFont font;        // the font of elements added from now on

    ReportElement *addLabel(const QString &name, const QString &caption, const QRectF &rect,
                            Qt::Alignment alignment = Qt::AlignLeft);
    ReportElement *addField(const QString &field, const QRectF &rect, const QString &mask = QString(),
                            Qt::Alignment alignment = Qt::AlignLeft);
    ReportElement *addExpression(const QString &name, const ReportExpression &expression, const QRectF &rect,
                                 Qt::Alignment alignment = Qt::AlignLeft);
    // sum(query.field) over the rows since this band last started: a group footer sums its
    // group, a sub-detail footer the sub-detail rows of one master row, the summary all rows.
    ReportElement *addSum(const QString &field, const QRectF &rect, const QString &mask = QStringLiteral("###,##0.00"),
                          const Query *source = nullptr);
    ReportElement *addCount(const QRectF &rect, const Query *source = nullptr);
    // "'Page '+pagenumber+' of '" followed by the page count prepare() writes into its caption.
    ReportElement *addPageNumber(const QString &name, const QRectF &rect, Qt::Alignment alignment = Qt::AlignRight);
    ReportElement *addLine(const QLineF &line, double penWidth = 0.3);
    ReportElement *addBox(const QRectF &rect, double penWidth = 0.3);

    const std::vector<std::unique_ptr<ReportElement>> &elements() const { return m_elements; }

private:
    ReportElement *add(ReportElement::Kind kind, const QString &name, const QRectF &rect, Qt::Alignment alignment);

    Kind m_kind;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
};

// Rows of a group share the text of the group expression; the header prints before the
// first row of each group, the footer after its last.
class ReportGroup {
public:
    explicit ReportGroup(ReportExpression expression) : expression(std::move(expression)) {}
    ReportExpression expression;
    ReportBand header{ReportBand::GroupHeader};
    ReportBand footer{ReportBand::GroupFooter};
};

// The rows of one query, printed through the detail band. The report's own rows are one;
// a sub-detail runs its query again for every row of its master, binding each named
// parameter to the master row's column of the same name.
class ReportSubDetail {
public:
    ReportSubDetail(Query *query, QStringList params, ReportBand::Kind detailKind)
        : query(query), params(std::move(params)), detail(detailKind)
    {
    }

    Query *query;
    QStringList params;
    ReportBand header{ReportBand::SubDetailHeader}; // before the rows of one master row
    ReportBand detail;
    ReportBand footer{ReportBand::SubDetailFooter}; // after them
    bool printIfEmpty = false;                      // header and footer also without rows

    ReportGroup *addGroup(const ReportExpression &expression);
    ReportGroup *addGroup(const QString &field);
    ReportSubDetail *addSubDetail(Query &query, const QStringList &params);

    const std::vector<std::unique_ptr<ReportGroup>> &groups() const { return m_groups; }
    const std::vector<std::unique_ptr<ReportSubDetail>> &subDetails() const { return m_subDetails; }

private:
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
    std::vector<std::unique_ptr<ReportSubDetail>> m_subDetails;
};

class Report {
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    void setDataSet(Query *query)
    {
        m_rows.query = query;
        m_dataSetRead = false;
    }
    Query *dataSet() const { return m_rows.query; }

    ReportBand pageHeader{ReportBand::PageHeader};
    ReportBand title{ReportBand::Title};
    ReportBand columnHeader{ReportBand::ColumnHeader};
    ReportBand &detail() { return m_rows.detail; }
    ReportBand summary{ReportBand::Summary};
    ReportBand pageFooter{ReportBand::PageFooter};

    ReportGroup *addGroup(const ReportExpression &expression) { return m_rows.addGroup(expression); }
    ReportGroup *addGroup(const QString &field) { return m_rows.addGroup(field); }
    ReportSubDetail *addSubDetail(Query &query, const QStringList &params)
    {
        return m_rows.addSubDetail(query, params);
    }

    // The options every layout has.
    bool firstPageHeader = true; // the page header also on the first page
    bool lastPageFooter = true;  // the page footer also on the last page
    bool printIfEmpty = false;   // without rows: headers, title and summary instead of nothing

    QPageLayout pageLayout() const { return m_pageLayout; }
    void setPageLayout(const QPageLayout &layout); // lays the prepared report out again

    std::vector<ReportBand *> allBands();              // every band of the layout, sub-details' too
    ReportElement *element(const QString &name) const; // by name ignoring case; null when none
    ReportElement &label(const QString &name) const;   // throws when the layout has no such element

    // Reads the rows of the data set, lays out every page and writes the page count into
    // the page-number elements. Returns the page count. The first prepare reads the rows
    // the caller opened; every later one runs the data set again, so it sees them all anew.
    int prepare();
    int pageCount() const;

    // In the painter's device coordinates. Throws when the page's rows cannot be read back
    // from the report's temporary file.
    void paintPage(QPainter &painter, int page) const;
    // Every page, or the page range a print dialog chose; false when the device fails, or
    // when a page cannot be painted: failure, when given, then says why.
    bool print(QPagedPaintDevice &device, QString *failure = nullptr) const;
    bool exportPdf(const QString &fileName, QString *failure = nullptr) const;
    void preview(QWidget *parent = nullptr); // the modal preview window

private:
    friend class ReportWalker;
    struct Placed;
    struct Page;
    void paginate();
    double bodyTop(int page) const; // below the page header, title and column header of that page
    double bodyBottom() const;      // above the page footer

    ReportSubDetail m_rows{nullptr, {}, ReportBand::Detail};
    QPageLayout m_pageLayout;
    std::unique_ptr<ReportStore> m_store;
    std::vector<Placed> m_stream; // every band the rows printed, in order
    std::vector<Page> m_pages;    // each a run of the stream
    bool m_prepared = false;
    bool m_hasRows = false;
    bool m_dataSetRead = false; // a prepare walked the data set since it was set
};
