/*
 * Checks that the shared list header prints the firm name and address, the title, the caption
 * line, the print date in both calendars, the page count and the column titles. A small layout
 * over the nation table builds its header with ListHeader. The test runs that layout through
 * RunLayout with a sink that captures the pages instead of printing them.
 */
#include "ReportText.h"
#include "TestEnv.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "layouts/ListHeader.h"
#include "platform/drawing/report/ReportLayout.h"

#include <QtTest>

namespace {
class NationalityListTestLayout : public ReportLayout {
public:
    NationalityListTestLayout()
    {
        query.setText("select * from nation order by nationality");
        ListHeader::build(report, "Nationality List");
        const auto places = ListHeader::addColumns(
            report, {{"Code", "natid", 20, {}, Qt::AlignRight}, {"Nationality", "nationality", 80}});
        report.summary.height = 6;
        // The summary counts records at the Code column's place, moved down by one.
        report.summary.addCount(places[0].translated(0, 1));
    }
};
} // namespace

class TestListHeader : public QObject {
    Q_OBJECT

private slots:
    // Clears the sink after every slot, so a failed check never leaves the capture installed for
    // the next one.
    void cleanup() { ReportOutput::setSink({}); }

    void headerCarriesFirmDatesTitleAndPages()
    {
        TestEnv env(true);
        Session::current().companyAddress = "Lakeside, Pokhara";
        QStringList pages;
        ReportOutput::setSink([&](Report &r, const QString &) { pages = reportPages(r); });
        LayoutRun run;
        run.captions = ListHeader::captions("From: 2083/08/01 To 2083/08/26");
        RunLayout<NationalityListTestLayout>(run);
        QCOMPARE(pages.size(), 1);
        const QString page = pages[0];
        QVERIFY(!Session::current().firmName.isEmpty());
        for (const QString &text :
             {Session::current().firmName, QString("Lakeside, Pokhara"), QString("Nationality List"),
              QString("From: 2083/08/01 To 2083/08/26"), QString("Date: 2026/12/12"), AdToBsDate(QDate(2026, 12, 12)),
              QString("Page 1 of 1"), QString("Code"), QString("Nationality")})
            QVERIFY2(page.contains(text), qPrintable(text + "\n" + page));
    }
};

QTEST_MAIN(TestListHeader)
#include "tst_listheader.moc"
