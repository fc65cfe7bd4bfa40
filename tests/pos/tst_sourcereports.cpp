// The business-source reports over the checks of CheckFixture: the two summaries with their
// rows per source and payment mode, the drill-down to one source's checks, the detail forms
// with the source lookup and their printed books, the bill previewed from a row, and
// "Summary Detail" with its subtotals per source.

#include "CheckFixture.h"
#include "ReportText.h"

#include "core/Session.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CodeNameMasters.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/PosCommands.h"
#include "pos/SalesBookDialog.h"
#include "pos/SourceDetailDialog.h"
#include "pos/SourceLedgerDialog.h"
#include "pos/SourceSummaryDialog.h"
#include "pos/SourceTransferDetailDialog.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QtTest>

using namespace CheckFixture;

namespace {

// Runs act on the next modal window of type T once it shows.
template <class T> void whenModal(const std::function<void(T *)> &act, int tries = 1000)
{
    QTimer::singleShot(tries < 1000 ? 5 : 0, [act, tries] {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!modal && tries > 0)
            return whenModal<T>(act, tries - 1);
        if (modal)
            act(modal);
    });
}

void setPeriodWhenAsked()
{
    whenModal<DateRangeDialog>([](DateRangeDialog *range) { range->btnSet->click(); });
}

// Looks the source up by (part of) its name when the lookup shows.
void chooseSourceWhenAsked(const QString &name)
{
    whenModal<CodeNameSeek>([name](CodeNameSeek *seek) {
        QTest::keyClicks(seek->txtSearch, name);
        QTest::keyClick(seek->txtSearch, Qt::Key_Return);
    });
}

void doubleClickRow(QTableView *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, grid->horizontalHeader()->logicalIndex(0));
    const QPoint at = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

struct Captured {
    QStringList pages;
    QString mode;
    int calls = 0;
    Captured()
    {
        ReportOutput::setSink([this](Report &r, const QString &m) {
            pages = reportPages(r);
            mode = m;
            ++calls;
        });
    }
    ~Captured() { ReportOutput::setSink({}); }
};

// A printed check charged to source 103, which has no master row, for a guest without a stay.
void addCheckOfAnUnknownSource()
{
    addCheck({"AHSP0000008", day(12, 2), true, 0, 0, 103, 0, 10, 13, {{101, 1, 100, "8"}}});
}

const QStringList SixAmounts = {"amount", "discount", "total", "scharge", "vat", "net"};

} // namespace

class TestSourceReports : public QObject {
    Q_OBJECT

private slots:
    // One row per source and payment mode, printed checks only; the summary names a missing
    // payment mode or source "CASH", the ledger leaves them empty.
    void summaryRowsPerPayModeAndSource()
    {
        TestEnv env;
        add();
        addCheckOfAnUnknownSource();
        DateRangeDialog range;
        SourceSummaryDialog summary(&range);
        summary.show();
        refresh(summary, range);
        QCOMPARE(summary.windowTitle(), QString("Source Summary"));
        QCOMPARE(column(summary.grid, "Code"), QStringList({"103", "101", "101", "102"}));
        QCOMPARE(column(summary.grid, "PayMode"), QStringList({"CASH", "CARD", "COLT", "COLT"}));
        QCOMPARE(column(summary.grid, "Particular"), QStringList({"CASH", "TRAVEL CO", "TRAVEL CO", "HOLIDAY TOURS"}));
        QCOMPARE(column(summary.grid, "Total"), QStringList({"100.00", "900.00", "200.00", "300.00"}));
        QCOMPARE(column(summary.grid, "Net"), QStringList({"123.00", "1,118.70", "248.60", "372.90"}));
        QCOMPARE(totals(summary, SixAmounts),
                 QStringList({"1,600.00", "100.00", "1,500.00", "150.00", "213.20", "1,863.20"}));

        SourceLedgerDialog ledger(&range);
        ledger.show();
        refresh(ledger, range);
        QCOMPARE(column(ledger.grid, "Code"), QStringList({"103", "101", "101", "102"}));
        QCOMPARE(column(ledger.grid, "PayMode"), QStringList({"", "CARD", "COLT", "COLT"}));
        QCOMPARE(column(ledger.grid, "Particular"), QStringList({"", "TRAVEL CO", "TRAVEL CO", "HOLIDAY TOURS"}));
        QCOMPARE(column(ledger.grid, "Total"), QStringList());
        QVERIFY(!ledger.totalBox("total"));
        QCOMPARE(totals(ledger, {"amount", "discount", "scharge", "vat", "net"}),
                 QStringList({"1,600.00", "100.00", "150.00", "213.20", "1,863.20"}));
    }

    // A double-click on a summary row lists that source's checks for a period asked at once:
    // printed ones from the summary, every one from the ledger.
    void drillDownFiltersBySource_data()
    {
        QTest::addColumn<bool>("ledger");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QString>("net");
        QTest::newRow("summary") << false << "Source Detail" << QStringList{"AHSP0000002", "AHSP0000003"} << "1,367.30";
        QTest::newRow("ledger") << true << "Sales Book" << QStringList{"AHSP0000002", "AHPS0000001", "AHSP0000003"}
                                << "1,864.50";
    }

    void drillDownFiltersBySource()
    {
        QFETCH(bool, ledger);
        QFETCH(QString, caption);
        QFETCH(QStringList, checks);
        QFETCH(QString, net);
        TestEnv env;
        add();
        DateRangeDialog range;
        std::unique_ptr<DateRangeReportForm> summary;
        if (ledger)
            summary = std::make_unique<SourceLedgerDialog>(&range);
        else
            summary = std::make_unique<SourceSummaryDialog>(&range);
        summary->show();
        refresh(*summary, range);
        const int row = int(column(summary->grid, "Particular").indexOf("TRAVEL CO"));

        QStringList listed, payModes, source;
        QString netTotal;
        setPeriodWhenAsked();
        whenModal<SourceChecksForm>([&](SourceChecksForm *detail) {
            QCOMPARE(detail->windowTitle(), caption);
            source = QStringList{detail->txtSourceId->text(), detail->txtSourceName->text()};
            listed = column(detail->grid, "Inv No");
            payModes = column(detail->grid, "PayMode");
            netTotal = detail->totalBox("net")->text();
            detail->actExit->trigger();
        });
        doubleClickRow(summary->grid, row);
        QCOMPARE(source, QStringList({"101", "TRAVEL CO"}));
        QCOMPARE(listed, checks);
        QCOMPARE(payModes, ledger ? QStringList({"COLT", "COLT", "CARD"}) : QStringList({"COLT", "CARD"}));
        QCOMPARE(netTotal, net);
        QCOMPARE(summary->grid->model()->rowCount(), 3); // the summary stays as it was
    }

    // Opened from the menu without a source: tabbing into the source box or "&Date Range"
    // offers the lookup, then the period, then the checks. A box without a source number
    // (empty, 0 or text) lists and prints nothing.
    void detailChoosesItsSource()
    {
        TestEnv env;
        add();
        DateRangeDialog range;
        SourceDetailDialog form(&range);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        chooseSourceWhenAsked("HOLIDAY");
        setPeriodWhenAsked();
        form.btnDateRange->setFocus();
        QTest::keyClick(form.btnDateRange, Qt::Key_Tab);
        QTRY_COMPARE(column(form.grid, "Inv No"), QStringList{"AHSP0000004"});
        QCOMPARE(form.txtSourceId->text(), QString("102"));
        QCOMPARE(form.txtSourceName->text(), QString("HOLIDAY TOURS"));
        QCOMPARE(form.txtFrom->text(), QString("2083/08/01"));
        QCOMPARE(form.totalBox("net")->text(), QString("372.90"));
        QCOMPARE(form.focusWidget(), form.grid);

        for (const QString &typed : {QString(), QString("0"), QString("1 or 1=1")}) {
            SourceDetailDialog unchosen(&range);
            unchosen.show();
            unchosen.txtSourceId->setText(typed);
            Captured printed;
            int lookups = 0;
            whenModal<CodeNameSeek>([&](CodeNameSeek *seek) {
                ++lookups;
                seek->reject();
            });
            unchosen.actPrint->trigger();
            QCOMPARE(lookups, 1);
            QCOMPARE(printed.calls, 0);
            whenModal<CodeNameSeek>([&](CodeNameSeek *seek) {
                ++lookups;
                QTest::keyClicks(seek->txtSearch, "no such source");
                QTest::keyClick(seek->txtSearch, Qt::Key_Return);
            });
            unchosen.btnDateRange->click();
            QCOMPARE(lookups, 2);
            QCOMPARE(unchosen.grid->model()->rowCount(), 0);
            QCOMPARE(unchosen.txtFrom->text(), QString());
            QVERIFY(env.prompts().shown.empty());
        }
    }

    // Preview and Print of a detail form print the source's sales book, printed checks only
    // (also from the transfer detail, whose grid lists the unprinted one).
    void printedBookOfASource()
    {
        TestEnv env;
        add();
        DateRangeDialog range;
        SourceTransferDetailDialog form(&range);
        form.show();
        form.setSource(101, "TRAVEL CO");
        refresh(form, range);
        QVERIFY(column(form.grid, "Inv No").contains("AHPS0000001"));
        Captured printed;
        form.actPrint->trigger();
        QCOMPARE(printed.mode, QString("Print"));
        QCOMPARE(printed.pages.size(), 1);
        const QString page = printed.pages[0];
        for (const char *text : {"Sales Book", "TRAVEL CO", "Page 1 of 1", "AHSP0000002", "AHSP0000003"})
            QVERIFY2(page.contains(text), text);
        QVERIFY(!page.contains("AHPS0000001") && !page.contains("AHSP0000006") && !page.contains("AHSP0000004"));
        QCOMPARE(after(page, "Total :"), QString("1,200.00 100.00 1,100.00 110.00 157.30 1,367.30"));
        form.actPreview->trigger();
        QCOMPARE(printed.mode, QString("Preview"));
    }

    // A double-click on a check of the sales book or of a source detail previews its stored
    // bill as a copy.
    void doubleClickPreviewsTheBillCopy()
    {
        TestEnv env;
        add();
        DateRangeDialog range;
        SalesBookDialog book(&range);
        book.show();
        refresh(book, range);
        SourceDetailDialog detail(&range);
        detail.show();
        detail.setSource(102, "HOLIDAY TOURS");
        refresh(detail, range);
        const std::pair<DateRangeReportForm *, QString> rows[] = {{&book, "AHSP0000002"}, {&detail, "AHSP0000004"}};
        for (const auto &[form, invNo] : rows) {
            Captured bill;
            doubleClickRow(form->grid, int(column(form->grid, "Inv No").indexOf(invNo)));
            QCOMPARE(bill.mode, QString("Preview"));
            QCOMPARE(bill.pages.size(), 1);
            QVERIFY2(bill.pages[0].contains("INVOICE COPY"), qPrintable(bill.pages[0]));
            QVERIFY(bill.pages[0].contains(invNo));
        }
    }

    // "Summary Detail": each source with its checks and subtotal, the checks without a source
    // as "Cash", and a grand total that the subtotals add up to.
    void summaryDetail()
    {
        TestEnv env;
        add();
        SourceSummaryDialog summary;
        Captured printed;
        summary.actSummaryDetail->trigger();
        QCOMPARE(printed.mode, QString("Preview"));
        QCOMPARE(printed.pages.size(), 1);
        const QString page = printed.pages[0];
        for (const char *text : {"Settlement By Source Detail", "From: 2083/08/01 To 2083/08/26", "Page 1 of 1"})
            QVERIFY2(page.contains(text), text);
        const QStringList groups = {"Cash", "TRAVEL CO", "HOLIDAY TOURS"};
        const QStringList checks[] = {{"AHSP0000001", "AHSP0000005"}, {"AHSP0000002", "AHSP0000003"}, {"AHSP0000004"}};
        const QStringList subtotals = {"1,100.00 40.00 1,060.00 106.00 151.58 1,317.58",
                                       "1,200.00 100.00 1,100.00 110.00 157.30 1,367.30",
                                       "300.00 0.00 300.00 30.00 42.90 372.90"};
        qsizetype at = 0;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            at = page.indexOf(QRegularExpression("^\\s*" + groups[g] + "\\s*$", QRegularExpression::MultilineOption),
                              at);
            QVERIFY2(at >= 0, qPrintable(groups[g] + "\n" + page));
            const QString group = page.mid(at).section("Sub Total :", 0, 0);
            for (const QString &invNo : checks[g])
                QVERIFY2(group.contains(invNo), qPrintable(invNo));
            QCOMPARE(after(page.mid(at), "Sub Total :"), subtotals[g]);
            at += group.size();
        }
        QVERIFY(!page.contains("AHPS0000001") && !page.contains("AHSP0000006"));
        const QRegularExpression total("^\\s*Total :(.*)$", QRegularExpression::MultilineOption);
        QCOMPARE(total.match(page).captured(1).simplified(),
                 QString("2,600.00 140.00 2,460.00 246.00 351.78 3,057.78"));
    }

    // The summaries' Preview prints the settlement summary; their Print does nothing.
    void summariesPreview()
    {
        TestEnv env;
        add();
        SourceSummaryDialog summary;
        SourceLedgerDialog ledger;
        Captured printed;
        summary.actPrint->trigger();
        ledger.actPrint->trigger();
        QCOMPARE(printed.calls, 0);
        summary.actPreview->trigger();
        QCOMPARE(printed.mode, QString("Preview"));
        QCOMPARE(printed.pages.size(), 1);
        for (const char *text :
             {"Settlement Summary", "Credit", "Source Name", "TRAVEL CO", "HOLIDAY TOURS", "Page 1 of 1"})
            QVERIFY2(printed.pages[0].contains(text), text);
        ledger.actPreview->trigger();
        QCOMPARE(printed.calls, 2);
        for (const char *text : {"Income Summary", "Categorywise", "TRAVEL CO", "Page 1 of 1"})
            QVERIFY2(printed.pages[0].contains(text), text);
    }

    // The main menu's items open the reports of this library over the run's period dialog.
    void menuOpensTheReports_data()
    {
        QTest::addColumn<MenuItem>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("invoice detail") << MenuItem::InvoiceDetail << "Invoice Detail";
        QTest::newRow("source summary") << MenuItem::SourceSummary << "Source Summary";
        QTest::newRow("source detail") << MenuItem::SourceDetail << "Source Detail";
        QTest::newRow("cash register") << MenuItem::CashRegister << "Cash Receipt";
        QTest::newRow("transfer to source summary") << MenuItem::SourceTransferSummary << "Source Summary";
    }

    void menuOpensTheReports()
    {
        QFETCH(MenuItem, item);
        QFETCH(QString, caption);
        TestEnv env;
        RegisterPosCommands();
        DateRangeDialog range;
        QString seen;
        whenModal<DateRangeReportForm>([&](DateRangeReportForm *form) {
            seen = form->windowTitle();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QVERIFY(MenuCommands::run(item, {nullptr, &range, nullptr}));
        QCOMPARE(seen, caption);
    }
};

QTEST_MAIN(TestSourceReports)
#include "tst_sourcereports.moc"
