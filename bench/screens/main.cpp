// corvane-bench-screens: the benchmark's probe of what the user waits for on the screens.
// corvane-bench starts it on its working copy of the database and reads the figures it
// writes, one a line; with --login-probe it is the program's start up to the main window.

#include "Figures.h"
#include "FormBenchmarks.h"
#include "LoginProbe.h"
#include "ReportBenchmarks.h"
#include "ScreenWait.h"
#include "ToolSession.h"
#include "TwentyLineChecks.h"
#include "core/InvoiceDetailStatements.h"
#include "core/PosCheck.h"
#include "core/ReportPeriod.h"
#include "core/Session.h"
#include "frame/DateRangeReportForm.h"
#include "frame/MasterGrid.h"
#include "frontoffice/GuestList.h"
#include "platform/Database.h"
#include "platform/FreedMemory.h"
#include "platform/drawing/report/ReportLayout.h"
#include "platform/drawing/report/ReportPageView.h"
#include "platform/drawing/report/ReportPreview.h"
#include "pos/CheckEntryDialog.h"
#include "pos/DisplayCheckDialog.h"
#include "pos/InvoiceDetailDialog.h"
#include "pos/PosCommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// An open check of 20 lines loaded by the forms that show it. Each form keeps the lines in
// the user's scratch table, which it drops when it closes, so no other check is open meanwhile.
void measureCheckForms(ProbeFigures &b)
{
    TwentyLineOrders orders;
    std::vector<double> entryLoad, display;
    for (int r = 0; r < 10; ++r) {
        QString openNo;
        {
            PosCheck check;
            check.tableNo = QStringLiteral("F%1").arg(r);
            orders.addTo(check);
            Transaction tx;
            openNo = check.post(false);
            tx.commit();
        }
        QElapsedTimer t;
        {
            CheckEntryDialog entry(CheckEntryDialog::Mode::PrintOpen);
            t.start();
            entry.loadOpenCheck(openNo);
            entryLoad.push_back(msSince(t));
        }
        {
            t.restart();
            DisplayCheckDialog open(nullptr);
            open.gridChecks->locate(QStringLiteral("inv_no"), openNo);
            display.push_back(msSince(t));
        }
        PosCheck check; // printed, so the table is free again
        check.loadOpen(openNo);
        Transaction tx;
        check.post(true);
        tx.commit();
    }
    b.figures.push_back({QStringLiteral("Load an open 20-line check into check entry"), median(entryLoad), {}, true});
    b.figures.push_back({QStringLiteral("Open the open-check display, on a 20-line check"), median(display), {}, true});
}

void measureReports(ProbeFigures &b, const QString &billNo, int repeats)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    for (const ReportBenchmark &report : reportBenchmarks(billNo)) {
        ReportFigure f;
        f.name = report.name;
        std::vector<double> bare, prepared, firstPage, preview, paging, rendered, previewMB;
        // An untimed first run, as the user's form is open before printing; it also gives
        // the statement of the reports measured against the one they run themselves.
        QString ownStatement;
        ReportOutput::setSink([&](Report &prepared, const QString &) {
            if (prepared.dataSet())
                ownStatement = prepared.dataSet()->text();
        });
        report.print();
        ReportOutput::setSink({});
        const BareQuery ownQuery = readingAll([&ownStatement](Query &q) {
            q.setText(ownStatement);
            BindReportPeriod(q);
            q.bind(QStringLiteral("printed"), true);
        });
        const BareQuery &bareQuery = report.bareQuery ? report.bareQuery : ownQuery;
        for (int r = 0; r < repeats; ++r) {
            QElapsedTimer t;
            t.start();
            f.rows = bareQuery();
            bare.push_back(msSince(t));

            double preparedMs = 0, firstPageMs = 0, previewMs = 0, pagingMs = 0, pdfMs = 0, peakMB = 0;
            // The memory earlier runs freed goes back first, as it does when a command ends.
            FreedMemory::giveBack();
            const double before = residentMB();
            resetPeak();
            ReportOutput::setSink([&](Report &prepared, const QString &) {
                preparedMs = msSince(t);
                f.pages = prepared.pageCount();
                {
                    // What the user waits for: the preview window shown with its first page.
                    ReportPreview window(prepared);
                    window.show();
                    window.grab();
                    previewMs = msSince(t);
                    QElapsedTimer p;
                    p.start();
                    window.lastPage();
                    window.view()->grab();
                    pagingMs = msSince(p);
                    peakMB = ::peakMB() - before;
                }
                // The first page alone into an image at the screen's resolution.
                QElapsedTimer p;
                p.start();
                QImage screen(794, 1123, QImage::Format_RGB32);
                screen.fill(Qt::white);
                QPainter painter(&screen);
                prepared.paintPage(painter, 0);
                painter.end();
                firstPageMs = preparedMs + msSince(p);
                p.restart();
                prepared.exportPdf(pdf);
                pdfMs = msSince(p);
            });
            t.restart();
            report.print();
            ReportOutput::setSink({});
            prepared.push_back(preparedMs);
            firstPage.push_back(firstPageMs);
            preview.push_back(previewMs);
            paging.push_back(pagingMs);
            rendered.push_back(pdfMs);
            previewMB.push_back(peakMB);
        }
        f.bare = median(bare);
        f.prepared = median(prepared);
        f.firstPage = median(firstPage);
        f.preview = median(preview);
        f.paging = median(paging);
        f.pdf = median(rendered);
        f.previewMB = median(previewMB);
        b.reports.push_back(f);
        std::fprintf(stderr, "  %s: preview %s ms\n", qPrintable(f.name), qPrintable(ms(f.preview)));
    }
}

// The Invoice Detail form opened from the menu for the whole fiscal year, its grid loaded, its
// line report of the printed checks previewed and turned to the last page, then the preview
// and the form closed. Once: a year of lines takes a while.
void measureYearLineReport(ProbeFigures &b)
{
    Session &session = Session::current();
    const QDate from = session.fromDate, to = session.toDate;
    session.fromDate = session.fiscalStart;
    session.toDate = session.fiscalEnd;
    YearFigure f;
    f.name = QStringLiteral("Invoice Detail, lines of printed checks (the fiscal year)");
    f.rows = inPeriod(LineDetailSql(false), [](Query &q) { q.bind(QStringLiteral("printed"), true); })();

    RegisterPosCommands();
    FreedMemory::giveBack();
    const double before = residentMB();
    double formOpen = 0;
    QTimer::singleShot(0, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        auto *form = qobject_cast<InvoiceDetailDialog *>(shown);
        if (!form) {
            if (shown)
                shown->close();
            return;
        }
        form->reload();
        form->grab();
        formOpen = residentMB();
        resetPeak();
        QElapsedTimer t;
        ReportOutput::setSink([&](Report &prepared, const QString &) {
            f.pages = prepared.pageCount();
            ReportPreview window(prepared);
            window.show();
            window.grab();
            f.preview = msSince(t);
            QElapsedTimer p;
            p.start();
            window.lastPage();
            window.view()->grab();
            f.paging = msSince(p);
            f.previewMB = peakMB() - formOpen;
        });
        t.start();
        form->actInvoiceDetail->trigger();
        ReportOutput::setSink({});
        form->actExit->trigger();
    });
    MenuCommands::run(MenuItem::InvoiceDetail);
    f.formMB = formOpen - before;
    f.closedMB = residentMB() - before;
    session.fromDate = from;
    session.toDate = to;
    b.years.push_back(f);
    std::fprintf(stderr, "  %s: preview %s ms, %.0f MB, %.0f MB held after closing\n", qPrintable(f.name),
                 qPrintable(ms(f.preview)), f.previewMB, f.closedMB);
}

// "&Date Range" (or "&Upto Date") pressed on the form shown on the screen, and Set pressed
// in the date dialog it opens once that dialog is drawn: the milliseconds from Set until the
// form has its grid and totals painted and on the display.
double setPeriodAtWindow(DateRangeReportForm &form)
{
    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == &form)
            return;
        poll.stop();
        waitUntilShown(dialog);
        // The user presses Set a moment after the dialog is drawn.
        QTimer::singleShot(50, dialog, [&clock, dialog] {
            clock.start();
            dialog->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        });
    });
    poll.start();
    form.btnDateRange->click(); // returns when the dialog has closed and the form read its rows
    return waitUntilPainted(&form, clock);
}

// A report form opened as its menu command opens it: modal, on the screen, its grid empty.
std::unique_ptr<DateRangeReportForm> openForm(const FormBenchmark &bench)
{
    std::unique_ptr<DateRangeReportForm> form = bench.make();
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    waitUntilShown(form.get());
    return form;
}

// Each report form opened and its period set, once untimed; then each time in a form newly
// opened, as the user sets the period of the form the menu opened: the grid and totals read
// and painted.
void measureForms(ProbeFigures &b)
{
    for (const FormBenchmark &bench : formBenchmarks(busiestSource())) {
        FormFigure f;
        f.name = bench.name;
        setPeriodAtWindow(*openForm(bench));
        std::vector<double> bare, load;
        for (int r = 0; r < QuickRepeats; ++r) {
            QElapsedTimer t;
            t.start();
            f.rows = bench.bareQuery();
            bare.push_back(msSince(t));
            load.push_back(setPeriodAtWindow(*openForm(bench)));
        }
        f.bare = median(bare);
        f.load = median(load);
        b.forms.push_back(f);
        std::fprintf(stderr, "  %s: %s ms\n", qPrintable(f.name), qPrintable(ms(f.load)));
    }
}

// The guest list of the whole register opened, and narrowed by the first key typed into its
// search box (a letter most names hold), each until the list is painted.
void measureGuestList(ProbeFigures &b)
{
    std::vector<double> open, key;
    for (int r = 0; r < QuickRepeats; ++r) {
        QElapsedTimer t;
        t.start();
        GuestList list;
        list.show();
        list.grab();
        open.push_back(msSince(t));
        t.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(list.txtSearch, &press);
        QCoreApplication::sendEvent(list.txtSearch, &release);
        list.grab();
        key.push_back(msSince(t));
    }
    const int rows = scalar(QStringLiteral("select count(*) from register"));
    b.figures.push_back({QStringLiteral("Guest list (%1 guests): open").arg(rows), median(open),
                         QStringLiteral("< 200 ms"), median(open) < 200});
    b.figures.push_back({QStringLiteral("Guest list: the first key of its search (\"a\")"), median(key),
                         QStringLiteral("< 200 ms"), median(key) < 200});
}

void write(const ProbeFigures &b)
{
    for (const ReportFigure &f : b.reports)
        std::printf("%s\n", qPrintable(figureLine(f)));
    for (const YearFigure &f : b.years)
        std::printf("%s\n", qPrintable(figureLine(f)));
    for (const FormFigure &f : b.forms)
        std::printf("%s\n", qPrintable(figureLine(f)));
    for (const Figure &f : b.figures)
        std::printf("%s\n", qPrintable(figureLine(f)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i + 2 < argc; ++i)
        if (qstrcmp(argv[i], "--login-probe") == 0 && qstrcmp(argv[i + 1], "--alias") == 0)
            return runLoginProbe(argc, argv, QString::fromLocal8Bit(argv[i + 2]));

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the screens for corvane-bench."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("alias"), QStringLiteral("The working database's alias."), QStringLiteral("alias")});
    parser.addOption({QStringLiteral("measure"),
                      QStringLiteral("check-forms, or screens: the reports, report forms "
                                     "and the guest list."),
                      QStringLiteral("what")});
    parser.addOption({QStringLiteral("bill"), QStringLiteral("A saved check of 20 lines, for the bills."),
                      QStringLiteral("number")});
    parser.addOption(
        {QStringLiteral("repeat"), QStringLiteral("Runs of each report."), QStringLiteral("n"), QStringLiteral("3")});
    parser.process(app);
    const QString alias = parser.value(QStringLiteral("alias"));
    const QString measure = parser.value(QStringLiteral("measure"));
    if (alias.isEmpty() || (measure != QLatin1String("check-forms") && measure != QLatin1String("screens")))
        parser.showHelp(2);

    try {
        ToolSession::connect(alias);
        ToolSession::logIn(alias, 1);
        ProbeFigures figures;
        if (measure == QLatin1String("check-forms")) {
            measureCheckForms(figures);
        } else {
            std::fprintf(stderr, "Reports...\n");
            measureReports(figures, parser.value(QStringLiteral("bill")),
                           qMax(1, parser.value(QStringLiteral("repeat")).toInt()));
            std::fprintf(stderr, "A year's line report...\n");
            measureYearLineReport(figures);
            std::fprintf(stderr, "Report forms and lists...\n");
            measureForms(figures);
            measureGuestList(figures);
        }
        Database::closeAll();
        write(figures);
        return 0;
    } catch (const std::exception &e) {
        Database::closeAll();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
