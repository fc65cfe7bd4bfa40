/*
 * Tests the report engine against a table t filled by fillRows. It covers paging with headers and
 * footers, groups, sub-details, masks, printing a page range, PDF export, the preview's navigation
 * and painting, memory use, and failures of the temporary file that keeps the rows. A test
 * typically makes a TestEnv, fills rows, builds a layout (most often ListTestLayout), opens its
 * query and calls prepare(), which returns the page count. The pages are then read back as text
 * through reportPages, pdfPages or reportWords. cleanup() clears the output sink that
 * runLayoutBindsCaptionsAndDelivers installs.
 */
#include "ReportText.h"
#include "SmallDisk.h"
#include "TestEnv.h"

#include "platform/Database.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/report/ReportLayout.h"
#include "platform/drawing/report/ReportPageView.h"
#include "platform/drawing/report/ReportPreview.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QtTest>
#include <malloc.h>
#include <set>

namespace {

// rows (id, grp, name, amount): id 1..n, grp "G" + (id-1)/per, amount id + 0.25
void fillRows(int n, int perGroup = 1000000)
{
    // Every call first creates the table if needed and then empties it, so each test sees exactly
    // the n rows it asked for; fillRows(0) just leaves an empty table.
    Connection &c = Database::connection("dCorvane");
    c.execute("create table if not exists t (id integer, grp varchar(10), name varchar(30), amount double precision)");
    c.execute("delete from t");
    // One transaction around all the inserts, committed at the end, so thousands of rows are
    // written in a single commit.
    Transaction tr;
    Query ins;
    ins.add("insert into t (id, grp, name, amount) values (:id, :grp, :name, :amount)");
    for (int i = 1; i <= n; ++i) {
        // The group is (i - 1) / perGroup + 1: with perGroup 3, row 4 gives 3 / 3 + 1 = G2. The
        // default of a million puts every row in G1.
        ins.bind("id", i).bind("grp", QString("G%1").arg((i - 1) / perGroup + 1));
        ins.bind("name", QString("Name %1").arg(i)).bind("amount", i + 0.25);
        ins.exec();
    }
    tr.commit();
}

// A small list layout: header labels, page number, one detail line per row, summary sum.
class ListTestLayout : public ReportLayout {
public:
    ListTestLayout()
    {
        // Rows come back in id order, which the page and group checks rely on.
        query.setText("select * from t order by id");
        report.pageHeader.height = 8;
        // The page-number field sits at x 140 in the 8 mm page header; the tests find its text as
        // "Page N of M".
        report.pageHeader.addPageNumber("pageno", {140, 0, 50, 6});
        report.title.height = 10;
        report.title.addLabel("company1", "Company", {0, 0, 190, 8}, Qt::AlignHCenter);
        report.columnHeader.height = 6;
        report.columnHeader.addLabel("h1", "Code", {0, 0, 20, 6});
        report.columnHeader.addLabel("h2", "Amount", {120, 0, 40, 6}, Qt::AlignRight);
        // A rule under the column headings, drawn across the full 190 mm width.
        report.columnHeader.addLine({0, 6, 190, 6});
        ReportBand &d = report.detail();
        d.height = 6;
        d.addField("id", {0, 0, 20, 6});
        d.addField("name", {25, 0, 60, 6});
        // Amounts are formatted with thousands grouping and two decimals, for example 1234567.5 as
        // 1,234,567.50.
        d.addField("amount", {120, 0, 40, 6}, "###,##0.00", Qt::AlignRight);
        report.summary.height = 8;
        report.summary.addLabel("total", "Total :", {80, 0, 30, 6});
        // A sum over every row's amount, shown in the summary band after the last detail line.
        report.summary.addSum("amount", {120, 0, 40, 6});
        report.pageFooter.height = 6;
        report.pageFooter.addLabel("foot", "Footer line", {0, 0, 60, 6});
    }
};

// The bytes the heap hands out now.
size_t heapInUse()
{
    // glibc's mallinfo2: uordblks counts the bytes in allocated heap chunks and hblkhd the bytes
    // in mmap-ed blocks, so their sum is the live allocation.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

int rowsPerPage()
{
    // A4 with 10 mm margins: 277 mm, less the page header, column header and page footer.
    return int((277.0 - 8 - 6 - 6) / 6);
}

// The folder where reports keep their rows (TMPDIR), as set for as long as it lives.
class TemporaryFolder {
public:
    // Records whether TMPDIR was set and its value before overriding it. qgetenv cannot tell an
    // unset variable from an empty one, so m_wasSet keeps that apart.
    explicit TemporaryFolder(const QString &folder)
        : m_wasSet(qEnvironmentVariableIsSet("TMPDIR")), m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TemporaryFolder()
    {
        // Restores the earlier value, or unsets TMPDIR if it was unset, so later tests use the
        // normal temporary folder.
        if (m_wasSet)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }

private:
    bool m_wasSet;
    QByteArray m_previous;
};

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test. The sink in runLayoutBindsCaptionsAndDelivers captures that test's
    // locals by reference, so it must not stay installed once they are gone.
    void cleanup() { ReportOutput::setSink({}); }

    void listOfThreePagesNumbersEveryPage()
    {
        TestEnv env;
        fillRows(rowsPerPage() * 2 + 5);
        ListTestLayout layout;
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 3);
        // After prepare the page-number field's caption must hold the page count, 3.
        QCOMPARE(layout.report.label("pageno").caption, QString("3"));
        const QStringList pages = reportPages(layout.report);
        QCOMPARE(pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(pages[i].contains(QString("Page %1 of 3").arg(i + 1)), qPrintable(pages[i]));
            QVERIFY(pages[i].contains("Code"));        // column header on every page
            QVERIFY(pages[i].contains("Footer line")); // page footer on every page
        }
        // The title band prints once, on the first page only.
        QCOMPARE(pages[0].count("Company"), 1); // the title once, on the first page
        QVERIFY(!pages[1].contains("Company"));
        // The trailing space keeps "Name 10" and similar names from matching "Name 1".
        QVERIFY(pages[0].contains("Name 1 "));
        QVERIFY(pages[2].contains(QString("Name %1").arg(rowsPerPage() * 2 + 5)));
        QVERIFY(pages[2].contains("Total :"));
    }

    void firstPageHeaderAndLastPageFooterOptions()
    {
        TestEnv env;
        fillRows(rowsPerPage() + 3);
        ListTestLayout layout;
        layout.report.firstPageHeader = false;
        // The two options drop the page header on the first page and the page footer on the last;
        // with 42 + 3 = 45 rows there are two pages.
        layout.report.lastPageFooter = false;
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 2);
        const QStringList pages = reportPages(layout.report);
        QVERIFY(!pages[0].contains("Page 1 of 2"));
        QVERIFY(pages[1].contains("Page 2 of 2"));
        QVERIFY(pages[0].contains("Footer line"));
        QVERIFY(!pages[1].contains("Footer line"));
    }

    void bandsAroundThePageShowTheRowsOfThatPage()
    {
        TestEnv env;
        fillRows(rowsPerPage() * 2);
        ListTestLayout layout;
        Report &r = layout.report;
        // The title shows the first row of the report, the column header the first row of its
        // page, and the page footer the last row of its page.
        r.title.addExpression("first", [](const ReportRow &row) { return "Title of " + row.str("name"); },
                              {0, 0, 60, 8});
        r.columnHeader.addExpression("from", [](const ReportRow &row) { return "Rows from " + row.str("id"); },
                                     {40, 0, 40, 6});
        r.pageFooter.addExpression("to", [](const ReportRow &row) { return "Rows to " + row.str("id"); },
                                   {100, 0, 40, 6});
        layout.query.open();
        QCOMPARE(r.prepare(), 3);
        const QStringList pages = reportPages(r);
        // \b keeps "Name 10" and the like from passing for "Name 1".
        QVERIFY2(pages[0].contains(QRegularExpression("Title of Name 1\\b")), qPrintable(pages[0]));
        int from = 1;
        // The id in a page's footer must be the last name on that page and not the next one, and
        // the next page's header must start one id later. Only the first two pages are checked
        // this way.
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(pages[i].contains(QString("Rows from %1 ").arg(from)), qPrintable(pages[i]));
            static const QRegularExpression to("Rows to (\\d+)");
            const int last = to.match(pages[i]).captured(1).toInt();
            QVERIFY(pages[i].contains(QString("Name %1 ").arg(last)));
            QVERIFY(!pages[i].contains(QString("Name %1 ").arg(last + 1)));
            from = last + 1;
        }
        QVERIFY(!pages[1].contains("Title of"));
    }

    void printsThePageRangeThePrintDialogChose()
    {
        TestEnv env;
        fillRows(rowsPerPage() * 2 + 5);
        ListTestLayout layout;
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 3);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("range.pdf"));
        // Asks for pages 2 to 3 of the 3; print() must honour this only while the print range is
        // PageRange.
        printer.setFromTo(2, 3);
        printer.setPrintRange(QPrinter::PageRange);
        QVERIFY(layout.report.print(printer));
        // pdfPages gives the text of each page of the written PDF.
        QStringList pages = pdfPages(dir.filePath("range.pdf"));
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Page 2 of 3"));
        QVERIFY(pages[1].contains("Page 3 of 3"));

        printer.setPrintRange(QPrinter::AllPages); // the range left from before no longer counts
        printer.setOutputFileName(dir.filePath("all.pdf"));
        QVERIFY(layout.report.print(printer));
        QCOMPARE(pdfPages(dir.filePath("all.pdf")).size(), 3);
    }

    void masksAndSummaryOverAllRows()
    {
        TestEnv env;
        // Empties t so that only the three rows below are reported.
        fillRows(0);
        Database::connection("dCorvane")
            .execute("insert into t values (1, 'A', 'big', 1234567.5), "
                     "(2, 'A', 'neg', -1234.5), (3, 'A', 'nul', null)");
        ListTestLayout layout;
        layout.query.open();
        layout.report.prepare();
        const QString page = reportPages(layout.report).value(0);
        QVERIFY2(page.contains("1,234,567.50"), qPrintable(page));
        QVERIFY(page.contains("-1,234.50"));
        // 1234567.5 + (-1234.5) + 0 = 1233333.0, shown as 1,233,333.00.
        QVERIFY(page.contains("1,233,333.00")); // the sum, NULL counting 0
    }

    // A text wider than its field is cut at the field's edge and a figure is set narrower
    // so that it shows whole; neither runs into the field beside it. A name in Devanagari
    // reads back from the file as typed, though its letters are joined when printed.
    // The Devanagari face only fills in: the program's Latin texts keep the face they had,
    // though the application's font is named by a generic family ("Sans Serif").
    void devanagariFaceOnlyFillsIn()
    {
        // The application font is restored before the comparisons, so a failing check cannot leave
        // the Devanagari setup behind for later tests.
        const QFont before = QGuiApplication::font();
        const QString face = QFontInfo(before).family();
        Fonts::installApplicationFont();
        const QFont after = QGuiApplication::font();
        QGuiApplication::setFont(before);
        // QFontInfo gives the face actually used, which must be the same as before the install.
        QCOMPARE(QFontInfo(after).family(), face);
        // The Devanagari family must come last in the font's family list.
        QCOMPARE(after.families().last(), QString(Fonts::Devanagari));
    }

    void fieldsKeepToTheirPlace_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("read"); // empty: a shorter start of the value
        QTest::newRow("long text") << "EVEREST TOURS AND TRAVELS" << 25.0 << "";
        QTest::newRow("wide figure") << "12,345,678.90" << 12.0 << "12,345,678.90";
        QTest::newRow("wide date") << "2083/08/26" << 10.0 << "2083/08/26";
        QTest::newRow("devanagari") << QString::fromUtf8("राम शर्मा") << 40.0 << QString::fromUtf8("राम शर्मा");
        QTest::newRow("devanagari cut") << QString::fromUtf8("राम बहादुर शर्मा") << 10.0 << "";
    }
    void fieldsKeepToTheirPlace()
    {
        QFETCH(QString, value);
        QFETCH(double, width);
        QFETCH(QString, read);
        TestEnv env;
        ReportLayout layout;
        layout.query.setText("select :value as value, 101 as room");
        layout.query.bindValue("value", value);
        ReportBand &line = layout.report.detail();
        line.height = 6;
        // The value field is right-aligned and has the row's width; the room field starts 2 mm to
        // its right.
        line.addField("value", {0, 0, width, 6}, QString(), Qt::AlignRight);
        line.addField("room", {width + 2, 0, 15, 6});
        layout.query.open();
        layout.report.prepare();

        // Word boxes are measured from the page's left edge in millimetres, so the printable
        // area's left margin is added to the field offsets.
        const double left = layout.report.pageLayout().paintRect(QPageLayout::Millimeter).left();
        QStringList valueWords;
        bool room = false;
        for (const PdfWord &w : reportWords(layout.report)) {
            // A word starting at or past the room field (0.3 mm tolerance) must be "101"; any
            // other word must lie wholly inside the value field, with the same tolerance.
            if (w.box.left() >= left + width + 2 - 0.3) {
                QCOMPARE(w.text, QString("101"));
                room = true;
            } else {
                QVERIFY2(w.box.left() >= left - 0.3 && w.box.right() <= left + width + 0.3,
                         qPrintable(w.text + " runs over"));
                valueWords << w.text;
            }
        }
        QVERIFY(room);
        const QString shown = valueWords.join(' ');
        if (read.isEmpty()) {
            // For the cut cases the shown text must be a non-empty, strictly shorter start of the
            // value.
            QVERIFY2(!shown.isEmpty() && shown.size() < value.size() && value.startsWith(shown), qPrintable(shown));
        } else {
            QCOMPARE(shown, read);
        }
    }

    void maskFormats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("money") << QVariant(1234567.5) << "###,##0.00"
                               << "1,234,567.50";
        // These rows fix the rounding: -0.005 must come out as -0.01, and 1234.5 under a mask with
        // no decimals as 1,235.
        QTest::newRow("negative") << QVariant(-0.005) << "###,##0.00"
                                  << "-0.01";
        QTest::newRow("integer money") << QVariant(qlonglong(100)) << "###,##0.00"
                                       << "100.00";
        QTest::newRow("no grouping") << QVariant(1234.5) << "0.00"
                                     << "1234.50";
        QTest::newRow("whole") << QVariant(1234.5) << "###,##0"
                               << "1,235";
        // A value that is not a number is printed unchanged, whatever the mask.
        QTest::newRow("text stays") << QVariant("abc") << "###,##0.00"
                                    << "abc";
        // A null value is printed as nothing, not as 0.00.
        QTest::newRow("null is blank") << QVariant() << "###,##0.00"
                                       << "";
        // With no mask the number keeps its plain form, 12.5.
        QTest::newRow("no mask") << QVariant(12.5) << ""
                                 << "12.5";
    }
    void maskFormats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(ReportFormat::apply(value, mask), text);
    }

    void groupHeadersFootersAndGroupSums()
    {
        TestEnv env;
        fillRows(6, 3); // G1: 1..3, G2: 4..6
        ListTestLayout layout;
        // Rows are grouped by grp; a new header and footer pair prints each time the value
        // changes.
        ReportGroup *g = layout.report.addGroup("grp");
        g->header.height = 6;
        g->header.addField("grp", {0, 0, 30, 6});
        g->footer.height = 6;
        g->footer.addExpression("gname", [](const ReportRow &r) { return "End of " + r.str("grp"); }, {0, 0, 40, 6});
        g->footer.addSum("amount", {120, 0, 40, 6});
        // Counts the group's rows; the check below expects 3 for each group.
        g->footer.addCount({170, 0, 15, 6});
        layout.query.open();
        layout.report.prepare();
        const QString page = reportPages(layout.report).value(0);
        // G1: 1.25+2.25+3.25 = 6.75; G2: 4.25+5.25+6.25 = 15.75; all: 22.50
        static const QRegularExpression order("G1.*Name 1 .*Name 3 .*End of G1 +6\\.75 +3.*G2.*Name 4 .*"
                                              "End of G2 +15\\.75 +3.*Total : +22\\.50",
                                              QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(page.contains(order), qPrintable(page));
    }

    void subDetailRunsItsQueryPerMasterRow()
    {
        TestEnv env;
        fillRows(5, 2); // G1: 1,2  G2: 3,4  G3: 5
        Connection &c = Database::connection("dCorvane");
        c.execute("create table m (grp varchar(10), title varchar(20))");
        c.execute("insert into m values ('G1', 'First'), ('G2', 'Second'), ('G9', 'Empty')");
        ReportLayout layout;
        // Master rows come in grp order: G1, G2, G9.
        layout.query.setText("select * from m order by grp");
        Query lines;
        lines.setText("select name, amount from t where grp=:grp order by id");
        Report &r = layout.report;
        r.detail().height = 6;
        r.detail().addField("title", {0, 0, 40, 6});
        // The sub-detail query is run again for each master row, with :grp bound from that row's
        // grp.
        ReportSubDetail *sub = r.addSubDetail(lines, {"grp"});
        sub->detail.height = 6;
        sub->detail.addExpression(
            "line",
            [](const ReportRow &row) {
                // lineNumber() starts again at 1 for each master row, as the expected text "1.
                // Name 3 of Second" shows.
                return QString("%1. %2 of %3").arg(row.lineNumber()).arg(row.str("name"), row.str("title"));
            },
            {10, 0, 80, 6});
        sub->footer.height = 6;
        sub->footer.addLabel("sub", "Sub Total :", {10, 0, 30, 6});
        // The sum is taken over the sub-detail's rows (&lines), not the master's: G1 gives 1.25 +
        // 2.25 = 3.50 and G2 gives 3.25 + 4.25 = 7.50.
        sub->footer.addSum("amount", {120, 0, 40, 6}, "###,##0.00", &lines);
        // G9 has no lines but must still print its footer, with a sum of 0.00.
        sub->printIfEmpty = true;
        r.summary.height = 6;
        // The summary adds up the lines of all masters, 3.50 + 7.50 = 11.00; G3's row 5 has no
        // master row, so it never prints.
        r.summary.addSum("amount", {120, 0, 40, 6}, "###,##0.00", &lines);
        layout.query.open();
        QCOMPARE(r.prepare(), 1);
        const QString page = reportPages(r).value(0);
        static const QRegularExpression order(
            "First.*1\\. Name 1 of First.*2\\. Name 2 of First.*Sub Total : +3\\.50.*"
            "Second.*1\\. Name 3 of Second.*2\\. Name 4 of Second.*Sub Total : +7\\.50.*"
            "Empty.*Sub Total : +0\\.00.*11\\.00",
            QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(page.contains(order), qPrintable(page));
        QVERIFY(!page.contains("Name 5"));
    }

    void emptyQueryPrintsNothingUnlessFlagged()
    {
        TestEnv env;
        fillRows(0);
        {
            ListTestLayout layout;
            layout.query.open();
            QCOMPARE(layout.report.prepare(), 0);
            QTemporaryDir dir;
            // With no pages the export reports success yet writes no file.
            QVERIFY(layout.report.exportPdf(dir.filePath("x.pdf")));
            QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
        }
        ListTestLayout layout;
        // printIfEmpty gives one page that carries every band, with a total of 0.00.
        layout.report.printIfEmpty = true;
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 1);
        const QString page = reportPages(layout.report).value(0);
        QVERIFY(page.contains("Company"));
        QVERIFY(page.contains("Code"));
        QVERIFY(page.contains("Page 1 of 1"));
        QVERIFY(page.contains("Total :"));
        QVERIFY(page.contains("0.00"));
    }

    void pageSetupReflowsWithoutReadingAgain()
    {
        TestEnv env;
        fillRows(rowsPerPage() * 2);
        ListTestLayout layout;
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 3); // the summary spills onto a third page
        // The rows are deleted before the page is changed, so the new layout must come from the
        // rows that prepare() kept and not from the database.
        Database::connection("dCorvane").execute("delete from t");
        // Landscape A4 with 10 mm margins leaves 190 mm in height instead of 277 mm, so the same
        // rows need more pages.
        layout.report.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QVERIFY(layout.report.pageCount() > 3);
        const QStringList pages = reportPages(layout.report);
        QCOMPARE(pages.size(), layout.report.pageCount());
        QVERIFY(pages.last().contains(QString("Page %1 of %1").arg(pages.size())));
        QVERIFY(pages.join("").contains(QString("Name %1").arg(rowsPerPage() * 2)));
    }

    void everyPrepareReadsTheRowsAgain()
    {
        TestEnv env;
        // 45 rows in groups of 10 fill two pages.
        fillRows(rowsPerPage() + 3, 10);
        ListTestLayout layout;
        ReportGroup *g = layout.report.addGroup("grp");
        g->footer.height = 6;
        g->footer.addSum("amount", {120, 0, 40, 6});
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 2);
        const QStringList first = reportPages(layout.report);
        QCOMPARE(layout.report.prepare(), 2);
        // A second prepare() on the same data must give the same page texts.
        QCOMPARE(reportPages(layout.report), first);
        QVERIFY(first.join("").contains(QString("Name %1").arg(rowsPerPage() + 3)));

        Database::connection("dCorvane").execute("delete from t where id>3");
        // Only ids 1 to 3 remain, so the total is 1.25 + 2.25 + 3.25 = 6.75 on a single page.
        QCOMPARE(layout.report.prepare(), 1);
        const QString page = reportPages(layout.report).value(0);
        QVERIFY2(page.contains(
                     QRegularExpression("Name 3 .*Total : +6\\.75", QRegularExpression::DotMatchesEverythingOption)),
                 qPrintable(page));
        QVERIFY(!page.contains("Name 4"));
    }

    void runLayoutBindsCaptionsAndDelivers()
    {
        TestEnv env;
        fillRows(10);
        QString mode;
        QString text;
        // Catches the report and the mode instead of printing; the lambda refers to locals of this
        // test, which is why cleanup() clears it.
        ReportOutput::setSink([&](Report &r, const QString &m) {
            mode = m;
            text = reportPages(r).join("\f");
        });
        LayoutRun run;
        run.sql = "select * from t where id>=:first and name<>:skip order by id";
        // Rows with id from 4 on, except "Name 5".
        run.params = {{"first", 4}, {"skip", "Name 5"}};
        // The key "COMPANY1" differs in case from the label "company1", and the caption must still
        // reach it.
        run.captions = {{"COMPANY1", "Hotel & Co"}};
        run.mode = "Print";
        RunLayout<ListTestLayout>(run);
        QCOMPARE(mode, QString("Print"));
        QVERIFY(text.contains("Hotel & Co"));
        QVERIFY(text.contains("Name 4"));
        QVERIFY(!text.contains("Name 5"));
        QVERIFY(!text.contains("Name 3 "));

        run.captions = {{"nosuchlabel", "x"}};
        // A caption for a label the layout does not have makes RunLayout throw.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunLayout<ListTestLayout>(run));
    }

    void previewShowsPagesAndNavigates()
    {
        TestEnv env;
        fillRows(rowsPerPage() * 2 + 5);
        ListTestLayout layout;
        layout.query.open();
        layout.report.prepare();
        ReportPreview preview(layout.report);
        preview.show();
        QCOMPARE(preview.pageCount(), 3);
        QCOMPARE(preview.currentPage(), 1);
        // Triggers a preview action found by its object name, as a toolbar click would.
        auto trigger = [&](const char *name) { preview.findChild<QAction *>(name)->trigger(); };
        trigger("lastPage");
        QCOMPARE(preview.currentPage(), 3);
        trigger("nextPage");
        // Next on the last page and previous on the first page leave the page as it is.
        QCOMPARE(preview.currentPage(), 3);
        trigger("previousPage");
        QCOMPARE(preview.currentPage(), 2);
        trigger("firstPage");
        QCOMPARE(preview.currentPage(), 1);
        trigger("previousPage");
        QCOMPARE(preview.currentPage(), 1);
        trigger("zoom100");
        QCOMPARE(preview.view()->zoomFactor(), 1.0);
        trigger("zoomToWidth");
        // Fitting to the width and fitting the whole page are kept as zoom modes, not as fixed
        // factors.
        QCOMPARE(preview.view()->zoomMode(), ReportPageView::Zoom::FitWidth);
        const double toWidth = preview.view()->zoomFactor();
        trigger("zoomToFit");
        QCOMPARE(preview.view()->zoomMode(), ReportPageView::Zoom::FitPage);
        // The window is taller than wide, an A4 page much taller: the whole page is smaller.
        QVERIFY(preview.view()->zoomFactor() < toWidth);
    }

    // A month's line report runs to thousands of pages: at the preview's own width the page
    // counter stays in sight, whole, on the last page too, and so does every button.
    void pageCounterInSightWithThousandsOfPages()
    {
        TestEnv env;
        fillRows(12345);
        ListTestLayout layout;
        // A 250 mm detail band leaves room for only one row on a page.
        layout.report.detail().height = 250; // a page to each row
        layout.query.open();
        const int pages = layout.report.prepare();
        QVERIFY(pages >= 12345);
        ReportPreview preview(layout.report);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // Goes straight to the last page, where the counter text is at its longest.
        preview.lastPage();
        auto *counter = preview.findChild<QLabel *>("pageStatus");
        QCOMPARE(counter->text(), QString("Page %1 of %1").arg(pages));
        auto *bar = preview.findChild<QToolBar *>();
        // Polled, because the toolbar may lay itself out again after the window is exposed.
        QTRY_VERIFY(counter->isVisible() && counter->width() >= counter->sizeHint().width());
        // The counter's bottom-right corner must lie inside the preview, so it is not clipped.
        QVERIFY(preview.rect().contains(counter->mapTo(&preview, counter->rect().bottomRight())));
        for (QAction *action : bar->actions())
            QVERIFY2(action->isSeparator() || bar->widgetForAction(action)->isVisible(), qPrintable(action->text()));
    }

    // The preview paints a page when it is shown and no other; printing paints them all.
    // A detail expression tells which rows were painted.
    void previewPaintsOnlyThePagesShown()
    {
        TestEnv env;
        // 42 * 300 = 12600 rows, more than 300 pages.
        const int rows = rowsPerPage() * 300;
        fillRows(rows);
        ListTestLayout layout;
        std::set<int> painted;
        // The expression records the row's line number each time a detail line is painted and
        // prints nothing.
        layout.report.detail().addExpression("painted",
                                             [&](const ReportRow &row) {
                                                 painted.insert(row.lineNumber());
                                                 return QString();
                                             },
                                             {170, 0, 10, 6});
        layout.query.open();
        const int pages = layout.report.prepare();
        QVERIFY(pages > 300);
        // prepare() only lays out the pages; it must paint no row.
        QVERIFY(painted.empty());
        // Paints one page into an image and returns the line numbers it drew; clearing before and
        // after leaves painted empty for the next check.
        const auto rowsOf = [&](int page) { // from 1: the rows that page shows, painted alone
            painted.clear();
            QImage image(210, 297, QImage::Format_RGB32);
            QPainter painter(&image);
            layout.report.paintPage(painter, page - 1);
            const std::set<int> lines = painted;
            painted.clear();
            return lines;
        };

        ReportPreview preview(layout.report);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTRY_VERIFY(!painted.empty());
        // The 20 ms pause lets any other page get painted before the set is compared.
        QTest::qWait(20); // nothing else is painted meanwhile
        const std::set<int> first = painted;
        QCOMPARE(first, rowsOf(1));
        QCOMPARE(preview.findChild<QLabel *>("pageStatus")->text(), QString("Page 1 of %1").arg(pages));

        const auto show = [&](const char *action, int page) {
            // The page's rows are worked out first, by painting it alone, and the set is empty
            // again before the action runs.
            const std::set<int> expected = rowsOf(page);
            QVERIFY(!expected.empty());
            preview.findChild<QAction *>(action)->trigger();
            QCOMPARE(preview.currentPage(), page);
            QTRY_VERIFY(!painted.empty());
            QTest::qWait(20);
            QCOMPARE(painted, expected);
        };
        show("nextPage", 2);
        show("lastPage", pages);
        show("previousPage", pages - 1);
        show("zoom100", pages - 1); // the same page at another size
        show("firstPage", 1);

        painted.clear();
        QTemporaryDir dir;
        QVERIFY(layout.report.exportPdf(dir.filePath("all.pdf")));
        // Export paints every page, so each of the rows must have been painted; the set counts a
        // row painted twice only once.
        QCOMPARE(int(painted.size()), rows);
    }

    // A page reads its rows back when it is painted: they come back as the query gave them,
    // kind and value, a master row's too.
    void rowsReadBackAsTheQueryGaveThem()
    {
        TestEnv env;
        // One column of each kind: integer, real, text, null, blob, empty text, and 2^53 + 1,
        // which a double cannot hold exactly, so it must come back as an integer.
        const QString columns = "7 as whole, 2.5 as real, '007' as text, null as nil, x'00ff' as bytes, "
                                "'' as empty, 9007199254740993 as big";
        ReportLayout layout;
        layout.query.setText("select " + columns);
        Query lines;
        lines.setText("select 1 as line union all select 2");
        // With no bound columns the sub-detail runs once for the single master row and yields its
        // two lines.
        ReportSubDetail *sub = layout.report.addSubDetail(lines, {});
        sub->detail.height = 6;
        std::vector<QVariantList> painted;
        const QStringList fields = {"whole", "real", "text", "nil", "bytes", "empty", "big", "line"};
        sub->detail.addExpression("seen",
                                  [&](const ReportRow &row) {
                                      QVariantList values;
                                      for (const QString &f : fields)
                                          values << row.value(f);
                                      painted.push_back(values);
                                      return QString();
                                  },
                                  {0, 0, 10, 6});
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 1);
        painted.clear(); // what the rows gave while they were read
        QImage image(210, 297, QImage::Format_RGB32);
        QPainter painter(&image);
        layout.report.paintPage(painter, 0);
        // Painting the one page calls the expression once for each of the two sub-detail lines.
        QCOMPARE(int(painted.size()), 2);

        Query given;
        // The same columns with "2 as line" give the values expected for the second painted line.
        given.setText("select " + columns + ", 2 as line");
        given.open();
        for (int i = 0; i < fields.size(); ++i) {
            const QVariant expected = given.value(fields[i]);
            const QVariant read = painted[1][i];
            // Each read-back value must match the query's in type, nullness and value.
            QVERIFY2(read.typeId() == expected.typeId() && read.isNull() == expected.isNull() && read == expected,
                     qPrintable(fields[i] + ": " + read.toString()));
        }
    }

    // The rows live outside the memory of the program: a report of thousands of pages of
    // rows of over a thousand bytes each holds a few dozen bytes a row, reads a page's rows
    // back only while it paints the page, and gives all it took back when it goes.
    void memoryDoesNotGrowWithTheRows()
    {
        TestEnv env;
        const int rows = 20000;
        fillRows(rows);
        // Each row's name grows by 500 characters, about a thousand bytes as UTF-16.
        const QString wide = QString(500, QLatin1Char('x'));
        Database::connection("dCorvane").execute("update t set name=name||' " + wide + "'");
        QImage image(210, 297, QImage::Format_RGB32);
        QPainter painter(&image);
        // Measured after the rows are filled and the image made, so only the report's own
        // allocations count.
        const size_t before = heapInUse();
        {
            ListTestLayout layout;
            // A 20 mm detail band puts a dozen rows on a page, so 20000 rows give well over 1500
            // pages.
            layout.report.detail().height = 20; // a dozen rows a page
            layout.query.open();
            const int pages = layout.report.prepare();
            QVERIFY(pages > 1500);
            const double perRow = (double(heapInUse()) - double(before)) / rows;
            qInfo() << pages << "pages," << perRow << "bytes a row";
            // After prepare() the heap may grow by under 200 bytes a row, far less than the rows
            // themselves.
            QVERIFY2(perRow < 200, qPrintable(QString("%1 bytes a row").arg(perRow)));

            layout.report.paintPage(painter, 0);
            const size_t painted = heapInUse();
            // Painting 299 more pages may leave under 1 MiB more than painting the first did, so a
            // page's rows are dropped once it is painted.
            for (int page = 1; page < 300; ++page)
                layout.report.paintPage(painter, page);
            QVERIFY(heapInUse() < painted + 1024 * 1024);
        }
        // Once the layout is destroyed the heap must be back within 1 MiB of where it started.
        QVERIFY(heapInUse() < before + 1024 * 1024);
    }

    // Without room for its rows a report says so, naming the folder, instead of printing
    // what it lost.
    void noRoomForTheRowsIsAnError()
    {
        TestEnv env;
        fillRows(3);
        QTemporaryFile notAFolder;
        QVERIFY(notAFolder.open());
        // TMPDIR names a regular file, so no temporary file can be made in it; prepare() must
        // throw and leave no pages.
        const TemporaryFolder temporary(notAFolder.fileName());
        ListTestLayout layout;
        layout.query.open();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, layout.report.prepare());
        QCOMPARE(layout.report.pageCount(), 0);
    }

    void fullFolderIsNamed()
    {
        TestEnv env;
        // 2000 rows of over a thousand bytes each cannot fit on the 256 KiB disk.
        fillRows(2000);
        Database::connection("dCorvane").execute("update t set name=name||' " + QString(500, 'x') + "'");
        QTemporaryDir dir;
        const QString folder = dir.filePath("reports");
        const SmallDisk disk(folder, 256 * 1024);
        // Mounting a disk of its own may not be allowed here; the test is then skipped and not
        // failed.
        if (!disk.isMounted())
            QSKIP("a disk of its own cannot be mounted here");
        const TemporaryFolder temporary(folder);
        ListTestLayout layout;
        layout.query.open();
        QString message;
        try {
            layout.report.prepare();
        } catch (const std::runtime_error &e) {
            message = QString::fromUtf8(e.what());
        }
        // The message must name the folder that filled up.
        QCOMPARE(message, "The report could not keep its rows in a temporary file: the folder " + folder +
                              " is full. Free some space there and run the report again.");
    }

    // The temporary file cut short under a prepared report: painting a page raises the
    // message, the preview keeps a blank page and tells it once, and a PDF says why it failed.
    void rowsLostFromTheFileAreTold()
    {
        TestEnv env;
        fillRows(rowsPerPage() * 2 + 5);
        QTemporaryDir folder;
        // The report's temporary file is made in this folder, so it can be found by its path.
        const TemporaryFolder temporary(folder.path());
        ListTestLayout layout;
        layout.query.open();
        QCOMPARE(layout.report.prepare(), 3);
        // The file may have no name while it is open: it is cut short through this process's
        // handle on it.
        int cut = 0;
        const QDir handles("/proc/self/fd");
        // On Linux each entry in /proc/self/fd links to the file it has open; the one inside the
        // folder is the report's, and it is truncated to zero bytes.
        for (const QString &handle : handles.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (QFileInfo(handles.filePath(handle)).symLinkTarget().startsWith(folder.path() + "/"))
                cut += QFile::resize(handles.filePath(handle), 0) ? 1 : 0;
        // Exactly one open file must have been cut.
        QCOMPARE(cut, 1);
        const QString message = "The report could not read its rows back from its temporary file in the folder " +
                                folder.path() + ": the file holds less than was written to it. Run the report again.";

        QImage image(210, 297, QImage::Format_RGB32);
        QPainter painter(&image);
        try {
            // Page index 1, the second page, must throw the read-back message and not paint empty
            // rows.
            layout.report.paintPage(painter, 1);
            QFAIL("no exception");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        // Painting on the image ends here, before the export and the preview.
        painter.end();

        QString failure;
        // exportPdf returns false and sets failure to the same message.
        QVERIFY(!layout.report.exportPdf(folder.filePath("lost.pdf"), &failure));
        QCOMPARE(failure, message);

        ReportPreview preview(layout.report);
        preview.show();
        // The preview's page must come out plain white, with nothing from the lost rows.
        const QImage page = preview.view()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage blank(page.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(page, blank);
        // The preview must show the message once, as an error prompt; texts() lists every message
        // shown.
        QTRY_COMPARE(env.prompts().texts(), QStringList{message});
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        preview.findChild<QAction *>("nextPage")->trigger();
        preview.view()->grab();
        QTest::qWait(20);
        // Moving to another page and painting again must not show the message a second time.
        QCOMPARE(env.prompts().texts(), QStringList{message});
    }

    void twoThousandRowsRenderUnderASecond()
    {
        TestEnv env;
        // 2000 rows in groups of 100 give 20 group footers on top of the detail lines.
        fillRows(2000, 100);
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        ListTestLayout layout;
        ReportGroup *g = layout.report.addGroup("grp");
        g->footer.height = 6;
        g->footer.addSum("amount", {120, 0, 40, 6});
        layout.query.open();
        const int pages = layout.report.prepare();
        QVERIFY(layout.report.exportPdf(dir.filePath("big.pdf")));
        const qint64 ms = timer.elapsed();
        qInfo() << pages << "pages in" << ms << "ms";
        QVERIFY(pages >= 45);
        // Layout and PDF export together must take under a second.
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
        const QStringList text = pdfPages(dir.filePath("big.pdf"));
        // The PDF must have exactly as many pages as prepare() reported.
        QCOMPARE(text.size(), pages);
        QVERIFY(text.last().contains(QString("Page %1 of %1").arg(pages)));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
