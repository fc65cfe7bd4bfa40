// Invoice detail: the printed checks with the gross per item category, its totals and
// printed report, the line detail with a check's date and number on its first line only,
// and the item summary, over the checks of CheckFixture.

#include "CheckFixture.h"
#include "ReportText.h"
#include "core/InvoiceDetailStatements.h"

#include "core/Session.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/InvoiceDetailDialog.h"
#include "pos/InvoiceDetailReports.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

using namespace CheckFixture;

namespace {

// The lines of a page under the line that starts with titles, blanks collapsed.
QStringList linesUnder(const QString &page, const QString &titles)
{
    QStringList lines;
    bool under = false;
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        const QString text = line.simplified();
        if (under && !text.isEmpty())
            lines << text;
        under = under || text.startsWith(titles);
    }
    return lines;
}

const QString LineTitles = "Date Inv No Kot Qty Rate Particular Amount Room";

// The pages of the report the action previews.
QStringList previewed(QAction *action, QString *mode = nullptr)
{
    QStringList pages;
    ReportOutput::setSink([&](Report &r, const QString &m) {
        pages = reportPages(r);
        if (mode)
            *mode = m;
    });
    action->trigger();
    ReportOutput::setSink({});
    return pages;
}

} // namespace

class TestInvoiceDetail : public QObject {
    Q_OBJECT

private slots:
    // Each category's gross in its column; Amount is the stored check, so the line without a
    // category shows in Amount (900) but in no column (400 + 400); Total and Net per check.
    void grossPerCategoryAndTheTwelveTotals()
    {
        TestEnv env;
        add();
        DateRangeDialog range;
        InvoiceDetailDialog form(&range);
        form.show();
        refresh(form, range);
        QStringList shown;
        for (int v = 0; v < form.grid->model()->columnCount(); ++v) {
            const int logical = form.grid->horizontalHeader()->logicalIndex(v);
            if (!form.grid->isColumnHidden(logical))
                shown << form.grid->model()->headerData(logical, Qt::Horizontal).toString();
        }
        QCOMPARE(shown, QStringList({"Date", "Inv No", "FOOD", "BEVERAGE", "TOBACCO", "LAUNDRY", "TEL", "OTHER",
                                     "Amount", "Disc.", "S.charge", "Total", " Vat", " Net"}));
        QCOMPARE(column(form.grid, "Inv No"),
                 QStringList({"AHSP0000001", "AHSP0000002", "AHSP0000003", "AHSP0000004", "AHSP0000005"}));
        QCOMPARE(column(form.grid, "Date"),
                 QStringList({"2083/08/15", "2083/08/15", "2083/08/16", "2083/08/16", "2083/08/16"}));
        QCOMPARE(column(form.grid, "FOOD"), QStringList({"400.00", "200.00", "0.00", "0.00", "200.00"}));
        QCOMPARE(column(form.grid, "BEVERAGE"), QStringList({"400.00", "0.00", "800.00", "0.00", "0.00"}));
        QCOMPARE(column(form.grid, "TOBACCO"), QStringList({"0.00", "0.00", "200.00", "0.00", "0.00"}));
        QCOMPARE(column(form.grid, "LAUNDRY"), QStringList({"0.00", "0.00", "0.00", "300.00", "0.00"}));
        QCOMPARE(column(form.grid, "Amount"), QStringList({"900.00", "200.00", "1,000.00", "300.00", "200.00"}));
        QCOMPARE(column(form.grid, "Total"), QStringList({"860.00", "200.00", "900.00", "300.00", "200.00"}));
        QCOMPARE(column(form.grid, " Net"), QStringList({"1,068.98", "248.60", "1,118.70", "372.90", "248.60"}));

        const QStringList fields = {"food",   "beverage", "tobacco", "laundry", "telephone", "other",
                                    "amount", "discount", "total",   "scharge", "vat",       "net"};
        QCOMPARE(totals(form, fields), QStringList({"800.00", "1,200.00", "200.00", "300.00", "0.00", "0.00",
                                                    "2,600.00", "140.00", "2,460.00", "246.00", "351.78", "3,057.78"}));
        QCOMPARE(form.totalBox("telephone")->objectName(), QString("txtTelephone"));
        // Each box shows a year's total whole (a narrow one showed 1,396,800.00 as
        // 96,800.00), and the twelve stand inside the form at its size, in two rows.
        for (const QString &field : fields) {
            const QLineEdit *box = form.totalBox(field);
            const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
            QVERIFY2(room > box->fontMetrics().horizontalAdvance("1,329,450,140.34"), qPrintable(field));
            QVERIFY2(form.rect().contains(QRect(box->mapTo(&form, QPoint(0, 0)), box->size())), qPrintable(field));
        }
        QVERIFY(form.totalBox("amount")->y() > form.totalBox("food")->y());

        refresh(form, range, true);
        QCOMPARE(column(form.grid, "Date").first(), QString("2026/12/01"));
        Session::current().fromDate = QDate(2026, 12, 3);
        refresh(form, range);
        QCOMPARE(form.grid->model()->rowCount(), 0);
        QCOMPARE(totals(form, fields), QStringList(12, "0.00"));
    }

    // The printed invoice detail: AD dates whatever the period's calendar, the sums of every
    // column.
    void printedInvoiceDetail()
    {
        TestEnv env;
        add();
        InvoiceDetailDialog form;
        QString mode;
        const QStringList pages = previewed(form.actPrint, &mode);
        QCOMPARE(mode, QString("Print"));
        QCOMPARE(pages.size(), 1);
        for (const char *text : {"Invoice Detail", "From: 2083/08/01 To 2083/08/26", "Page 1 of 1", "Tele", "Scharge"})
            QVERIFY2(pages[0].contains(text), text);
        const QStringList lines = linesUnder(pages[0], "Date Inv No Food Beverage");
        QCOMPARE(lines.first(),
                 QString("2026/12/01 AHSP0000001 400.00 400.00 0.00 0.00 0.00 0.00 900.00 40.00 860.00 86.00 "
                         "122.98 1,068.98"));
        QCOMPARE(after(pages[0], "Total :"), QString("800.00 1,200.00 200.00 300.00 0.00 0.00 2,600.00 140.00 "
                                                     "2,460.00 246.00 351.78 3,057.78"));
    }

    // The three line reports of the menu: which checks, in date, check and KOT order (not the
    // order the lines were saved in), date and number on a check's first line only.
    void lineDetail_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("ad");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        const QStringList printed = {"2083/08/15 AHSP0000001 1 1 400.00 BEER 400.00 5",
                                     "1 1 100.00 100.00 5",
                                     "2 2 200.00 MOMO 400.00 5",
                                     "2083/08/15 AHSP0000002 3 1 200.00 MOMO 200.00 102",
                                     "2083/08/16 AHSP0000003 4 2 400.00 BEER 800.00 103",
                                     "4 4 50.00 CIGAR 200.00 103",
                                     "2083/08/16 AHSP0000004 5 3 100.00 WASH 300.00 104",
                                     "2083/08/16 AHSP0000005 6 1 200.00 MOMO 200.00 101"};
        const QString open = "2083/08/16 AHPS0000001 7 1 400.00 BEER 400.00 102";
        QTest::newRow("printed") << "actInvoiceDetail" << false << "Invoice Detail" << printed;
        QStringList all = printed;
        all.insert(4, open);
        QTest::newRow("all lines") << "actKotDetail" << false << "KOT Detail" << all;
        QTest::newRow("not printed") << "actInvoiceDetailNotPrinted" << false << "Invoice Detail Not Printed"
                                     << QStringList{open};
        QStringList inAd = printed;
        inAd.replaceInStrings("2083/08/15", "2026/12/01").replaceInStrings("2083/08/16", "2026/12/02");
        QTest::newRow("period in AD") << "actInvoiceDetail" << true << "Invoice Detail" << inAd;
    }

    void lineDetail()
    {
        QFETCH(QString, action);
        QFETCH(bool, ad);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        TestEnv env;
        add();
        Session::current().dateType = ad ? "AD" : "BS";
        InvoiceDetailDialog form;
        QString mode;
        const QStringList pages = previewed(form.findChild<QAction *>(action), &mode);
        QCOMPARE(mode, QString("Preview"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(title));
        QVERIFY(pages[0].contains("Page 1 of 1"));
        QCOMPARE(linesUnder(pages[0], LineTitles), lines);
        // Built without scratch tables.
        QCOMPARE(countRows("select count(*) from sqlite_master where name like 'tp%'"), 0);
    }

    // A check whose lines run onto the next page shows its date and number on its first line
    // only, not again at the top of the next page.
    void firstLineRuleAcrossAPageBreak()
    {
        TestEnv env;
        add();
        std::vector<Line> many;
        for (int i = 0; i < 70; ++i)
            many.push_back({101, 1, 200, "9"});
        addCheck({"AHSP0000009", day(12, 2), true, 0, 0, 0, 0, 0, 0, many});
        InvoiceDetailDialog form;
        const QStringList pages = previewed(form.actInvoiceDetail);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Page 1 of 2"));
        QVERIFY(pages[1].contains("Page 2 of 2"));
        QCOMPARE(pages[0].count("AHSP0000009"), 1);
        const QStringList second = linesUnder(pages[1], LineTitles);
        QVERIFY(!second.isEmpty());
        for (const QString &line : second)
            QCOMPARE(line, QString("9 1 200.00 MOMO 200.00 5"));
    }

    // Two workstations (two connections) reading the line detail at the same time, with
    // different choices, each get their own lines.
    void twoConnectionsAtOnce()
    {
        TestEnv env;
        add();
        Database::open("second", Database::connection(ConnectionName::Main).filePath());
        Query mine(ConnectionName::Main);
        mine.setText(LineDetailSql(false));
        mine.bind("fromdate", QDate(2026, 11, 17)).bind("todate", QDate(2026, 12, 12)).bind("printed", false);
        Query theirs(Database::connection("second"));
        theirs.setText(LineDetailSql(true));
        theirs.bind("fromdate", QDate(2026, 12, 2)).bind("todate", QDate(2026, 12, 2)).bind("printed", true);
        mine.open();
        theirs.open();
        QStringList myChecks, theirChecks;
        while (!mine.eof() || !theirs.eof()) {
            if (!mine.eof()) {
                myChecks << mine.str("firstinvno");
                mine.next();
            }
            if (!theirs.eof()) {
                theirChecks << theirs.str("firstinvno");
                theirs.next();
            }
        }
        QCOMPARE(myChecks, QStringList{"AHPS0000001"});
        QCOMPARE(theirChecks, QStringList({"AHPS0000001", "AHSP0000003", "", "AHSP0000004", "AHSP0000005"}));
        Database::close("second");
    }

    // Quantities per item of printed or of unprinted checks; the header prints also when no
    // item was ordered.
    void itemSummary()
    {
        TestEnv env;
        add();
        InvoiceDetailDialog form;
        QStringList pages = previewed(form.actItemDetailSummary);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Item Detail Summary"));
        QVERIFY(pages[0].contains("Page 1 of 1"));
        QStringList lines = linesUnder(pages[0], "Type It Code Particular Qty");
        lines.sort();
        QCOMPARE(lines, QStringList({"999 1", "BEVERAGE 102 BEER 3", "FOOD 101 MOMO 4", "LAUNDRY 104 WASH 3",
                                     "TOBACCO 103 CIGAR 4"}));

        pages = previewed(form.actItemSummaryNotPrinted);
        QCOMPARE(linesUnder(pages[0], "Type It Code Particular Qty"), QStringList{"BEVERAGE 102 BEER 1"});

        Session::current().fromDate = QDate(2026, 12, 3);
        pages = previewed(form.actItemDetailSummary);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Item Detail Summary"));
        QVERIFY(pages[0].contains("Page 1 of 1"));
        QVERIFY(linesUnder(pages[0], "Type It Code Particular Qty").isEmpty());
        // The line reports print nothing for an empty period.
        QVERIFY(previewed(form.actKotDetail).isEmpty());
    }
};

QTEST_MAIN(TestInvoiceDetail)
#include "tst_invoicedetail.moc"
