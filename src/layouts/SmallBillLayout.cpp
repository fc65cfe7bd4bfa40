/*
 * Builds the bill for a narrow roll. The title band holds the company block, number, dates, table,
 * guest, KOT and server, then column titles between two rules. The detail prints one numbered line
 * per row, and the summary prints BillLayout's total rows and the user. The VAT row is built from
 * named labels and an expression that reads m_showVat at print time; hideVat clears that flag.
 */
#include "layouts/SmallBillLayout.h"

#include "layouts/BillLayout.h"

namespace {

const QString Money = QStringLiteral("###,##0.00");
// 80 less 3 mm on each side gives 74, which the five columns fill exactly: 6 + 30 + 8 + 14 + 16.
const double Width = 74; // an 80 mm roll less its margins
const double Row = 4;

} // namespace

SmallBillLayout::SmallBillLayout()
{
    // Extends BillLayout's statement with the fields this bill reads, among them billtime, cvr,
    // server and username.
    query.setText(BillLayout::statement(
        QStringLiteral(" b.roomno, d.username, f.regno, firmname, b.billtime, b.cvr, b.server  ")));
    report.setPageLayout(QPageLayout(QPageSize(QSizeF(80, 297), QPageSize::Millimeter), QPageLayout::Portrait,
                                     QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter));

    ReportBand &title = report.title;
    title.font.setPointSizeF(7.5);
    // 63 mm: the rows down to the lower rule at 58, plus 5 mm before the first line.
    title.height = 63;
    ReportElement *company = title.addLabel(QStringLiteral("company1"), QString(), {0, 0, Width, 6}, Qt::AlignHCenter);
    company->setBold();
    company->setPointSize(10);
    title.addLabel(QStringLiteral("address"), QString(), {0, 6, Width, Row}, Qt::AlignHCenter);
    title.addLabel(QStringLiteral("phone"), QString(), {0, 10, Width, Row}, Qt::AlignHCenter);
    title.addLabel(QStringLiteral("pan"), QString(), {0, 14, Width, Row}, Qt::AlignHCenter);
    // The heading starts at 19, a millimetre under the pan line that ends at 18; its caption is
    // set at print time.
    ReportElement *heading = title.addLabel(QStringLiteral("invoice"), QString(), {0, 19, Width, 5}, Qt::AlignHCenter);
    heading->setBold();
    heading->setPointSize(9);
    title.addField(QStringLiteral("inv_no"), {0, 25, 37, Row});
    title.addField(QStringLiteral("billtime"), {37, 25, 37, Row}, QString(), Qt::AlignRight);
    title.addExpression(QStringLiteral("date"),
                        [](const ReportRow &r) { return "Date: " + r.str(QStringLiteral("bs_date")); },
                        {0, 29, 37, Row});
    title.addField(QStringLiteral("ddate"), {37, 29, 37, Row}, QString(), Qt::AlignRight);
    // The caption reads "Table No." for a room too.
    const std::pair<QString, QRectF> captions[] = {{QStringLiteral("Table No."), {0, 34, 16, Row}},
                                                   {QStringLiteral("Name"), {0, 38, 16, Row}},
                                                   {QStringLiteral("KOT"), {0, 42, 16, Row}},
                                                   {QStringLiteral("Server"), {0, 46, 16, Row}}};
    // Each caption is 16 mm wide with its colon at 16, and its value starts at 18 on the same y.
    for (const auto &[caption, place] : captions) {
        title.addLabel(QString(), caption, place);
        title.addLabel(QString(), QStringLiteral(":"), {16, place.y(), 2, Row});
    }
    title.addField(QStringLiteral("tblno"), {18, 34, 56, Row});
    title.addField(QStringLiteral("guestname"), {18, 38, 56, Row});
    title.addField(QStringLiteral("kot"), {18, 42, 56, Row});
    // Server and covers share one line: a server "R" with 2 covers reads "R cvr: 2".
    title.addExpression(
        QStringLiteral("server"),
        [](const ReportRow &r) { return r.str(QStringLiteral("server")) + " cvr: " + r.str(QStringLiteral("cvr")); },
        {18, 46, 56, Row});

    // The same rectangles serve the column titles, shifted down to 53, and the detail fields at 0.
    const std::pair<QString, QRectF> columns[] = {{QStringLiteral("S#"), {0, 0, 6, Row}},
                                                  {QStringLiteral("Particular"), {6, 0, 30, Row}},
                                                  {QStringLiteral("Qty"), {36, 0, 8, Row}},
                                                  {QStringLiteral("Rate"), {44, 0, 14, Row}},
                                                  {QStringLiteral("Amount"), {58, 0, 16, Row}}};
    title.addLine({0, 52, Width, 52});
    // S# and Particular are set left and the number columns right, so each title lines up with its
    // values.
    for (const auto &[caption, place] : columns)
        title
            .addLabel(QString(), caption, place.translated(0, 53),
                      caption == "S#" || caption == "Particular" ? Qt::AlignLeft : Qt::AlignRight)
            ->setBold();
    title.addLine({0, 58, Width, 58});

    ReportBand &line = report.detail();
    line.font.setPointSizeF(7.5);
    line.height = Row;
    // The serial number is the row's line number in the report, not a stored field.
    line.addExpression(
        QStringLiteral("sn"), [](const ReportRow &r) { return QString::number(r.lineNumber()); }, columns[0].second);
    line.addField(QStringLiteral("particular"), columns[1].second);
    line.addField(QStringLiteral("qty"), columns[2].second, QString(), Qt::AlignRight);
    line.addField(QStringLiteral("rate"), columns[3].second, Money, Qt::AlignRight);
    line.addField(QStringLiteral("amount"), columns[4].second, Money, Qt::AlignRight);

    ReportBand &sum = report.summary;
    sum.font.setPointSizeF(7.5);
    sum.height = 30;
    sum.addLine({0, 1, Width, 1});
    double y = 2;
    // Each total row is a caption at 20, a colon at 46 and a right-set value from 48 to 74, 4 mm
    // below the row before.
    for (const auto &[caption, field] : BillLayout::totalRows()) {
        // The VAT row gets named labels so hideVat can find and blank them.
        if (field == QLatin1String("vat")) {
            sum.addLabel(QStringLiteral("lblvat"), caption, {20, y, 26, Row});
            sum.addLabel(QStringLiteral("lblvat1"), QStringLiteral(":"), {46, y, 2, Row});
            sum.addExpression(
                QStringLiteral("lblvat2"),
                [this](const ReportRow &r) {
                    // m_showVat is read when the row prints, not when it is built, so hideVat only
                    // takes effect if it is called before printing; the expression holds this, so
                    // the layout must outlive the print run.
                    return m_showVat ? ReportFormat::apply(r.value("vat"), Money) : QString();
                },
                {48, y, 26, Row}, Qt::AlignRight);
        } else {
            sum.addLabel(QString(), caption, {20, y, 26, Row});
            sum.addLabel(QString(), QStringLiteral(":"), {46, y, 2, Row});
            sum.addField(field, {48, y, 26, Row}, Money, Qt::AlignRight);
        }
        y += Row;
    }
    // The user line is fixed at 24; the total rows start at 2 and step 4 mm, so five of them end
    // at 22.
    sum.addLabel(QString(), QStringLiteral("User"), {0, 24, 16, Row});
    sum.addLabel(QString(), QStringLiteral(":"), {16, 24, 2, Row});
    sum.addField(QStringLiteral("username"), {18, 24, 56, Row});
}

void SmallBillLayout::hideVat()
{
    // Blanks the VAT caption and colon at once; the value follows through m_showVat when it
    // prints.
    m_showVat = false;
    report.label(QStringLiteral("lblvat")).setCaption(QString());
    report.label(QStringLiteral("lblvat1")).setCaption(QString());
}
