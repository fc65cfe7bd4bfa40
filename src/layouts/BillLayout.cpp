/*
 * Lays out the full bill. statement builds the query text, with a slot for extra columns.
 * totalRows gives the summary's captions and fields. The constructor fills the column header with
 * the company block, the bill's facts and the column titles, the detail band with one line per
 * check line, and the summary with the totals, the words line and the poster. Column places are
 * defined once, so the detail values line up under their titles; the full width is 190 units.
 */
#include "layouts/BillLayout.h"

#include "core/CheckNet.h"

namespace {

// Money mask used for rate, amount, discount and every total.
const QString Money = QStringLiteral("###,##0.00");
const double Width = 190;
// Height of one text line; most rows in the bands sit 5 units apart.
const double Row = 5;

// Formats a row's field with the money mask, for expressions that cannot use a field's own mask.
QString maskedMoney(const ReportRow &row, const QString &field)
{
    return ReportFormat::apply(row.value(field), Money);
}

} // namespace

QString BillLayout::statement(const QString &extraColumns)
{
    // Each line's amount is qty times rate, while the header figures come from posbook b and net
    // from CheckNetSql on b. extraColumns follows the comma after net, so it must name at least
    // one column and end without a comma. The where on b.inv_no keeps only lines whose header
    // exists.
    return QStringLiteral(" select a.guestid, a.tblno, e.guestname, a.kot, c.bs_date, b.ddate, a.inv_no, a.particular, "
                          "a.qty, a.rate, (a.qty*a.rate) as amount, \n"
                          " a.discount, \n"
                          " b.amount as total_amount, b.discount as total_discount, b.scharge, b.vat, \n"
                          " ( ") +
           CheckNetSql(QStringLiteral("b")) + QStringLiteral(") as net, \n") + extraColumns +
           QStringLiteral("\n from pdetail a \n"
                          " left join posbook b on a.inv_no=b.inv_no \n"
                          " left join calendar c on b.ddate=c.ad_date \n"
                          " left join userlist d on b.userid=d.userid \n"
                          " left join register e on b.guestid=e.guestid \n"
                          " left join firms f on b.firm=f.firm \n"
                          " where b.inv_no=:inv_no\n"
                          " order by a.kot, a.sn ");
}

const std::vector<std::pair<QString, QString>> &BillLayout::totalRows()
{
    // The printed order, one row down each: Amount at y 2, then 7, 12 and 17, and the net total at
    // y 22.
    static const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Amount"), QStringLiteral("total_amount")},
        {QStringLiteral("Discount"), QStringLiteral("total_discount")},
        {QStringLiteral("Service Charge"), QStringLiteral("scharge")},
        {QStringLiteral("Vat"), QStringLiteral("vat")},
        {QStringLiteral("Total Amount"), QStringLiteral("net")}};
    return rows;
}

BillLayout::BillLayout()
{
    // roomno picks the room or table caption below and username fills "Posted By".
    query.setText(statement(QStringLiteral(" b.roomno, d.username, f.regno, firmname  ")));

    ReportBand &head = report.columnHeader;
    // 62 units leave room for the company block down to 27, the title at 28, the three fact lines
    // from 37 to 52, and the column titles between the rules at 54 and 61.
    head.height = 62;
    // Named labels with empty text are filled by the print routine before printing.
    ReportElement *company = head.addLabel(QStringLiteral("company1"), QString(), {0, 0, Width, 7}, Qt::AlignHCenter);
    company->setBold();
    company->setPointSize(14);
    head.addLabel(QStringLiteral("address"), QString(), {0, 7, Width, Row}, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("phone"), QString(), {0, 12, Width, Row}, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("email"), QString(), {0, 17, Width, Row}, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("website"), QString(), {0, 22, Width, Row}, Qt::AlignHCenter);
    ReportElement *title = head.addLabel(QStringLiteral("invoice"), QString(), {0, 28, Width, 7}, Qt::AlignHCenter);
    title->setBold();
    title->setPointSize(12);

    head.addLabel(QString(), QStringLiteral("Date"), {0, 37, 25, Row});
    head.addLabel(QString(), QStringLiteral(":"), {25, 37, 3, Row});
    // Prints bs_date from the calendar join first, then the stored ddate in brackets.
    head.addExpression(QStringLiteral("date"),
                       [](const ReportRow &r) {
                           return r.str(QStringLiteral("bs_date")) + " (" + r.str(QStringLiteral("ddate")) + ")";
                       },
                       {28, 37, 75, Row});
    head.addLabel(QString(), QStringLiteral("Invoice No."), {115, 37, 25, Row});
    head.addLabel(QString(), QStringLiteral(":"), {140, 37, 3, Row});
    head.addField(QStringLiteral("inv_no"), {143, 37, 47, Row});
    // Shows "Room No." when the header carries a room above 0, otherwise "Table No."; tblno prints
    // beside it either way.
    head.addExpression(QStringLiteral("tabletitle"),
                       [](const ReportRow &r) {
                           return r.number(QStringLiteral("roomno")) > 0 ? QStringLiteral("Room No.")
                                                                         : QStringLiteral("Table No.");
                       },
                       {0, 42, 25, Row});
    head.addLabel(QString(), QStringLiteral(":"), {25, 42, 3, Row});
    head.addField(QStringLiteral("tblno"), {28, 42, 75, Row});
    head.addLabel(QStringLiteral("pan"), QString(), {115, 42, 75, Row});
    head.addLabel(QString(), QStringLiteral("Name"), {0, 47, 25, Row});
    head.addLabel(QString(), QStringLiteral(":"), {25, 47, 3, Row});
    head.addField(QStringLiteral("guestname"), {28, 47, 160, Row});

    struct Column {
        QString title;
        QRectF place;
        Qt::Alignment alignment;
    };
    // Places are relative to a band's top. The header moves them down by 55 for the titles and the
    // detail band uses them unchanged, so each value sits under its title.
    const Column columns[] = {{QStringLiteral("Sn."), {0, 0, 10, Row}, Qt::AlignLeft},
                              {QStringLiteral("Particular"), {11, 0, 75, Row}, Qt::AlignLeft},
                              {QStringLiteral("Qty"), {87, 0, 12, Row}, Qt::AlignRight},
                              {QStringLiteral("Rate"), {100, 0, 22, Row}, Qt::AlignRight},
                              {QStringLiteral("Amount"), {123, 0, 25, Row}, Qt::AlignRight},
                              {QStringLiteral("Discount"), {149, 0, 25, Row}, Qt::AlignRight},
                              {QStringLiteral("KOT"), {175, 0, 15, Row}, Qt::AlignRight}};
    head.addLine({0, 54, Width, 54});
    for (const Column &c : columns)
        head.addLabel(QString(), c.title, c.place.translated(0, 55), c.alignment)->setBold();
    head.addLine({0, 61, Width, 61});

    ReportBand &line = report.detail();
    line.height = Row;
    // The serial number is the row's lineNumber, not a stored field.
    line.addExpression(
        QStringLiteral("sn"), [](const ReportRow &r) { return QString::number(r.lineNumber()); }, columns[0].place);
    line.addField(QStringLiteral("particular"), columns[1].place);
    line.addField(QStringLiteral("qty"), columns[2].place, QString(), Qt::AlignRight);
    line.addField(QStringLiteral("rate"), columns[3].place, Money, Qt::AlignRight);
    line.addField(QStringLiteral("amount"), columns[4].place, Money, Qt::AlignRight);
    // A zero or negative discount prints blank instead of 0.00.
    line.addExpression(
        QStringLiteral("discount"),
        [](const ReportRow &r) {
            return r.number(QStringLiteral("discount")) > 0 ? maskedMoney(r, QStringLiteral("discount")) : QString();
        },
        columns[5].place, Qt::AlignRight);
    line.addField(QStringLiteral("kot"), columns[6].place, QString(), Qt::AlignRight);

    ReportBand &sum = report.summary;
    // 52 units hold the rule, the five totals down to 27, the words line at 29, the poster at 37
    // and the signature at 45.
    sum.height = 52;
    sum.addLine({0, 1, Width, 1});
    double y = 2;
    for (const auto &[caption, field] : totalRows()) {
        sum.addLabel(QString(), caption, {115, y, 34, Row});
        sum.addField(field, {150, y, 40, Row}, Money, Qt::AlignRight);
        y += Row;
    }
    // Filled by the print routine with the total in words.
    sum.addLabel(QStringLiteral("inwords"), QString(), {0, 29, Width, Row});
    sum.addLabel(QString(), QStringLiteral("Posted By"), {0, 37, 25, Row});
    sum.addLabel(QString(), QStringLiteral(":"), {25, 37, 3, Row});
    sum.addField(QStringLiteral("username"), {28, 37, 60, Row});
    sum.addLabel(QString(), QStringLiteral("Guest Signature"), {140, 45, 50, Row}, Qt::AlignRight);
}
