// corvane-bench: times the program's reports, saves, loads, login and database creation on
// a generated database, and writes the table of figures with the machine it ran on.

#include "FormBenchmarks.h"
#include "LoginProbe.h"
#include "ReportBenchmarks.h"
#include "ToolFrontDesk.h"
#include "ToolSession.h"
#include "core/DatabaseSetup.h"
#include "core/PosCheck.h"
#include "core/ReportPeriod.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/DateRangeReportForm.h"
#include "frame/MasterGrid.h"
#include "frontoffice/GuestList.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"
#include "platform/drawing/report/ReportPageView.h"
#include "platform/drawing/report/ReportPreview.h"
#include "pos/CheckEntryDialog.h"
#include "pos/DisplayCheckDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

QString ms(double v)
{
    return v < 10 ? QString::number(v, 'f', 2) : QString::number(v, 'f', 0);
}

struct Figure {
    QString what;
    double ms = 0;
    QString target; // empty: none
    bool met = true;
};

struct ReportFigure {
    QString name;
    int rows = 0;
    int pages = 0;
    double bare = 0, prepared = 0, firstPage = 0, preview = 0, paging = 0, pdf = 0;
};

// A report form's grid and totals for the session's period, against the grid's statement.
struct FormFigure {
    QString name;
    int rows = 0;
    double bare = 0, load = 0;
};

struct Bench {
    QString alias;
    int repeats = 3;
    std::vector<ReportFigure> reports;
    std::vector<FormFigure> forms;
    std::vector<Figure> figures;
    QString billNo;
    QString database; // what the generated database holds, before the measures add to it
};

int scalar(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    return q.value(0).toInt();
}

QString describeDatabase(const QString &file)
{
    const Session &session = Session::current();
    return QStringLiteral("%1 MB, %2 stays, %3 checks, %4 check lines; business date %5, report period %6 to %7")
        .arg(QFileInfo(file).size() / (1024 * 1024))
        .arg(scalar(QStringLiteral("select count(*) from inhouse")))
        .arg(scalar(QStringLiteral("select count(*) from posbook")))
        .arg(scalar(QStringLiteral("select count(*) from pdetail")))
        .arg(DbDate::toText(session.loginDate), DbDate::toText(session.fromDate), DbDate::toText(session.toDate));
}

struct SaleItem {
    int itemId = 0;
    QString particular;
    double rate = 0;
};

std::vector<SaleItem> saleItems()
{
    std::vector<SaleItem> items;
    Query q;
    q.add(QStringLiteral("select itemid, particular, rate from pitem order by itemid"));
    for (q.open(); !q.eof(); q.next())
        items.push_back({q.integer(QStringLiteral("itemid")), q.str(QStringLiteral("particular")),
                         q.number(QStringLiteral("rate"))});
    if (items.empty())
        throw DbError(QStringLiteral("The database has no items."));
    return items;
}

// One order: its twenty lines share a KOT number that no saved check carries yet, as a
// KOT number is used once per fiscal year.
void addTwentyLines(PosCheck &check, const std::vector<SaleItem> &items)
{
    static int kot = scalar(QStringLiteral("select max(CAST(kot AS INTEGER)) from pdetail"));
    const QString number = QString::number(++kot);
    for (int i = 0; i < 20; ++i) {
        const SaleItem &item = items[(i * 7) % items.size()];
        check.addLine({.itemNo = item.itemId,
                       .qty = 1 + i % 2,
                       .rate = item.rate,
                       .particular = item.particular,
                       .kot = number,
                       .type = QStringLiteral("KOT")});
    }
}

void measureChecks(Bench &b)
{
    const std::vector<SaleItem> items = saleItems();
    PosCheck check;
    std::vector<double> add, save, saveOpen, load, loadByTable;
    for (int r = 0; r < 10; ++r) {
        // A printed bill of 20 lines, saved as the check entry's Print saves it.
        check.clear();
        check.tableNo = QStringLiteral("B%1").arg(r);
        QElapsedTimer t;
        t.start();
        addTwentyLines(check, items);
        add.push_back(msSince(t) / 20);
        t.restart();
        {
            Transaction tx;
            b.billNo = check.post(true);
            tx.commit();
        }
        save.push_back(msSince(t));

        // An open check of 20 lines, then loaded back by number and by its table.
        check.clear();
        check.tableNo = QStringLiteral("B%1").arg(r);
        addTwentyLines(check, items);
        QString openNo;
        t.restart();
        {
            Transaction tx;
            openNo = check.post(false);
            tx.commit();
        }
        saveOpen.push_back(msSince(t));
        check.clear();
        t.restart();
        check.loadOpen(openNo);
        load.push_back(msSince(t));
        check.clear();
        t.restart();
        check.loadOpenOf(QStringLiteral("B%1").arg(r), false);
        loadByTable.push_back(msSince(t));
        Transaction tx;
        check.post(true); // the table is free again for the next round
        tx.commit();
        check.clear();
    }
    b.figures.push_back({QStringLiteral("Add a line to a check (of 20)"), median(add), {}, true});
    // Its commit reaches the disk before it returns (synchronous=FULL).
    b.figures.push_back({QStringLiteral("Save a printed 20-line check, durable commit"), median(save),
                         QStringLiteral("< 20 ms"), median(save) < 20});
    b.figures.push_back({QStringLiteral("Save an open 20-line check"), median(saveOpen), QStringLiteral("< 50 ms"),
                         median(saveOpen) < 50});
    b.figures.push_back({QStringLiteral("Load an open 20-line check by number"), median(load), {}, true});
    b.figures.push_back({QStringLiteral("Load the open check of a table"), median(loadByTable), {}, true});
}

// An open check of 20 lines loaded by the forms that show it. Each form keeps the lines in
// the user's scratch table, which it drops when it closes, so no other check is open meanwhile.
void measureCheckForms(Bench &b)
{
    const std::vector<SaleItem> items = saleItems();
    std::vector<double> entryLoad, display;
    for (int r = 0; r < 10; ++r) {
        QString openNo;
        {
            PosCheck check;
            check.tableNo = QStringLiteral("F%1").arg(r);
            addTwentyLines(check, items);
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

// Four vacant clean rooms, made by checking out the longest stays and cleaning the rooms.
void freeFourRooms()
{
    Transaction tx;
    const std::vector<ToolFrontDesk::Stay> stays = ToolFrontDesk::openStays();
    for (std::size_t i = 0; ToolFrontDesk::roomsWithStatus(QStringLiteral("VC")).size() +
                                    ToolFrontDesk::roomsWithStatus(QStringLiteral("VD")).size() <
                                4 &&
                            i < stays.size();
         ++i)
        ToolFrontDesk::checkOut(stays[i]);
    for (int room : ToolFrontDesk::roomsWithStatus(QStringLiteral("VD")))
        changeRoomStatus(room, QStringLiteral("VD"), QStringLiteral("VC"), 0);
    tx.commit();
}

void measureFrontDesk(Bench &b)
{
    std::vector<double> checkIn, checkOut;
    const std::vector<SaleItem> items = saleItems();
    PosCheck check;
    for (int r = 0; r < 5; ++r) {
        freeFourRooms();
        const std::vector<int> vacant = ToolFrontDesk::roomsWithStatus(QStringLiteral("VC"));
        std::vector<ToolFrontDesk::Guest> guests;
        for (int i = 0; i < 4; ++i) {
            ToolFrontDesk::Guest guest;
            guest.roomNo = vacant.at(i);
            guest.guestName = QStringLiteral("BENCH GUEST %1").arg(i);
            guest.natId = QStringLiteral("NEP");
            guests.push_back(guest);
        }
        StayDetails details;
        details.payMode = QStringLiteral("CASH");
        details.mealPlan = QStringLiteral("EP");
        details.departure = Session::current().loginDate.addDays(1);
        QElapsedTimer t;
        t.start();
        std::vector<ToolFrontDesk::Stay> stays;
        {
            Transaction tx;
            stays = ToolFrontDesk::checkIn(guests, details);
            tx.commit();
        }
        checkIn.push_back(msSince(t));

        // A room check for the balance, settled to the room.
        check.clear();
        check.room = true;
        check.tableNo = QString::number(stays[0].roomNo);
        check.guestId = stays[0].guestId;
        addTwentyLines(check, items);
        {
            Transaction tx;
            SettleCheck(check.post(true), SettlementKind::Inhouse, stays[0].roomNo, stays[0].guestId, 0);
            tx.commit();
        }
        check.clear();
        t.restart();
        {
            Transaction tx;
            ToolFrontDesk::checkOut(stays[0]);
            tx.commit();
        }
        checkOut.push_back(msSince(t));
    }
    b.figures.push_back({QStringLiteral("Check in four rooms"), median(checkIn), {}, true});
    b.figures.push_back({QStringLiteral("Check out a guest (with a receipt)"), median(checkOut), {}, true});
}

void measureReports(Bench &b)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    for (const ReportBenchmark &report : reportBenchmarks(b.billNo)) {
        ReportFigure f;
        f.name = report.name;
        std::vector<double> bare, prepared, firstPage, preview, paging, rendered;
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
        for (int r = 0; r < b.repeats; ++r) {
            QElapsedTimer t;
            t.start();
            f.rows = bareQuery();
            bare.push_back(msSince(t));

            double preparedMs = 0, firstPageMs = 0, previewMs = 0, pagingMs = 0, pdfMs = 0;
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
        }
        f.bare = median(bare);
        f.prepared = median(prepared);
        f.firstPage = median(firstPage);
        f.preview = median(preview);
        f.paging = median(paging);
        f.pdf = median(rendered);
        b.reports.push_back(f);
        std::fprintf(stderr, "  %s: preview %s ms\n", qPrintable(f.name), qPrintable(ms(f.preview)));
    }
}

// Runs of what takes well under a second, whatever --repeat says: their medians stand above
// the moments the machine is busy with something else.
const int QuickRepeats = 9;

// Each report form is made and loaded once untimed, as the user has it open; then its
// period is set again: the grid and the totals read and the form painted.
void measureForms(Bench &b)
{
    for (const FormBenchmark &bench : formBenchmarks(busiestSource())) {
        FormFigure f;
        f.name = bench.name;
        const std::unique_ptr<DateRangeReportForm> form = bench.make();
        form->show();
        form->reload();
        std::vector<double> bare, load;
        for (int r = 0; r < QuickRepeats; ++r) {
            QElapsedTimer t;
            t.start();
            f.rows = bench.bareQuery();
            bare.push_back(msSince(t));
            t.restart();
            form->reload();
            form->grab();
            load.push_back(msSince(t));
        }
        f.bare = median(bare);
        f.load = median(load);
        b.forms.push_back(f);
        std::fprintf(stderr, "  %s: %s ms\n", qPrintable(f.name), qPrintable(ms(f.load)));
    }
}

// The guest list of the whole register opened, and narrowed by the first key typed into its
// search box (a letter most names hold), each until the list is painted.
void measureGuestList(Bench &b)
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

// Times a child process up to each line it writes.
std::vector<double> timeProcess(const QString &program, const QStringList &args, const QProcessEnvironment &env,
                                const QStringList &marks)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    std::vector<double> times(marks.size(), -1);
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        if (!p.canReadLine() && !p.waitForReadyRead(30000))
            break;
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine()).trimmed();
            for (int i = 0; i < marks.size(); ++i)
                if (line == marks[i] && times[i] < 0)
                    times[i] = msSince(t);
        }
    }
    if (!p.waitForFinished(30000))
        p.kill();
    if (marks.isEmpty())
        times.push_back(msSince(t));
    return times;
}

void measureStart(Bench &b, const QString &program)
{
    std::vector<double> form, mainWindow, create;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (int r = 0; r < 5; ++r) {
        const auto t = timeProcess(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--login-probe"), QStringLiteral("--alias"), b.alias}, env,
                                   {QStringLiteral("login-form"), QStringLiteral("main-window")});
        form.push_back(t[0]);
        mainWindow.push_back(t[1]);
    }
    for (int r = 0; r < 3; ++r) {
        QTemporaryDir home;
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("CORVCOM_HOME"), home.path());
        create.push_back(
            timeProcess(program, {QStringLiteral("--create-database"), QStringLiteral("BENCHNEW")}, e, {})[0]);
    }
    b.figures.push_back({QStringLiteral("Start until the login form is shown"), median(form),
                         QStringLiteral("< 500 ms"), median(form) >= 0 && median(form) < 500});
    b.figures.push_back({QStringLiteral("Start, log in, until the main window is shown with the user's rights applied"),
                         median(mainWindow),
                         {},
                         median(mainWindow) >= 0});
    b.figures.push_back({QStringLiteral("Create a database (corvane --create-database)"), median(create), {}, true});
}

QString cpuModel()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("model name")))
                return line.section(QLatin1Char(':'), 1).trimmed();
    return QSysInfo::currentCpuArchitecture();
}

// The targets of what the user waits for: a preview or a report form within Ratio times its
// bare query, or shown in under Floor ms, the time a page of the preview may take to turn
// (Paging): below it a window's own making and painting are all there is to wait for.
const double Ratio = 1.5;
const double Paging = 50;
const double Floor = Paging;

bool withinTarget(double waited, double bare)
{
    return waited <= Ratio * bare || waited < Floor;
}

QString ratio(double value, double bare)
{
    return QString::number(bare > 0 ? value / bare : 0, 'f', 1) + QLatin1Char('x');
}

QString table(const Bench &b)
{
    QString out;
    QTextStream s(&out);
    s << "# Benchmark\n\n";
    s << "- Run: " << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " UTC\n";
    s << "- Machine: " << QThread::idealThreadCount() << " cores, " << cpuModel() << ", "
      << QSysInfo::prettyProductName() << "\n";
    s << "- SQLite " << sqlite3_libversion() << ", Qt " << qVersion() << "\n";
    s << "- Database: " << b.database << "\n";
    s << "- Medians of " << b.repeats << " runs (reports), " << QuickRepeats
      << " (report forms, guest list), 10 (checks), 5 (front desk, start), 3 (creation)\n\n";

    s << "## Reports against their bare query\n\n";
    s << "Bare query: the report's statement with its parameters, every column of every row read. Prepared: the "
         "print routine up to the finished pages (query and page preparation). First page: prepared and its first "
         "page painted alone into an image. Preview: prepared and the preview window made, shown and painted with "
         "its first page, what the user waits for. Last page: moving the preview to its last page, painted. PDF: "
         "painting every page into a PDF file. Target: the preview within "
      << Ratio << "x of the bare query (a preview shown in under " << Floor
      << " ms meets it whatever its ratio) and the last page under " << Paging << " ms.\n\n";
    s << "| Report | Rows | Pages | Bare query ms | Prepared ms | Prepared / bare | First page ms | Preview ms | "
         "Preview / bare | Last page ms | PDF ms | Prepared + PDF / bare | Target met |\n";
    s << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const ReportFigure &f : b.reports) {
        const bool met = withinTarget(f.preview, f.bare) && f.paging < Paging;
        s << "| " << f.name << " | " << f.rows << " | " << f.pages << " | " << ms(f.bare) << " | " << ms(f.prepared)
          << " | " << ratio(f.prepared, f.bare) << " | " << ms(f.firstPage) << " | " << ms(f.preview) << " | "
          << ratio(f.preview, f.bare) << " | " << ms(f.paging) << " | " << ms(f.pdf) << " | "
          << ratio(f.prepared + f.pdf, f.bare) << " | " << (met ? "yes" : "**no**") << " |\n";
    }
    s << "\n## Report forms: setting the period\n\n";
    s << "The form made and loaded once untimed, as the user has it open; then its grid and totals read again for "
         "the session's period and the form painted. Bare query: the grid's statement, every column of every row "
         "read. Target: within "
      << Ratio << "x of the bare query (under " << Floor << " ms whatever its ratio).\n\n";
    s << "| Form | Rows | Bare query ms | Period set ms | Period / bare | Target met |\n";
    s << "|---|---:|---:|---:|---:|---|\n";
    for (const FormFigure &f : b.forms)
        s << "| " << f.name << " | " << f.rows << " | " << ms(f.bare) << " | " << ms(f.load) << " | "
          << ratio(f.load, f.bare) << " | " << (withinTarget(f.load, f.bare) ? "yes" : "**no**") << " |\n";
    s << "\n## Commands\n\n| Command | ms | Target | Met |\n|---|---:|---|---|\n";
    for (const Figure &f : b.figures)
        s << "| " << f.what << " | " << ms(f.ms) << " | " << (f.target.isEmpty() ? QStringLiteral("-") : f.target)
          << " | "
          << (f.target.isEmpty() ? QStringLiteral("-")
              : f.met            ? QStringLiteral("yes")
                                 : QStringLiteral("**no**"))
          << " |\n";
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i + 2 < argc; ++i)
        if (qstrcmp(argv[i], "--login-probe") == 0 && qstrcmp(argv[i + 1], "--alias") == 0)
            return runLoginProbe(argc, argv, QString::fromLocal8Bit(argv[i + 2]));

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the program on a generated database."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("alias"), QStringLiteral("The generated database's alias."), QStringLiteral("alias")});
    parser.addOption(
        {QStringLiteral("output"), QStringLiteral("Where the table goes (Markdown)."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("repeat"), QStringLiteral("Runs of each report (default 3)."), QStringLiteral("n"),
                      QStringLiteral("3")});
    parser.addOption({QStringLiteral("program"), QStringLiteral("The program, for the database creation."),
                      QStringLiteral("file"), QStringLiteral(CORVANE_PROGRAM)});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("alias")))
        parser.showHelp(2);

    Bench b;
    b.repeats = qMax(1, parser.value(QStringLiteral("repeat")).toInt());
    // The measures save checks and stays: they work on a copy, so the generated database
    // stays as it was generated.
    const QString source = ToolSession::databaseFile(parser.value(QStringLiteral("alias")).toUpper());
    b.alias = parser.value(QStringLiteral("alias")).toUpper() + QStringLiteral("RUN");
    const QString work = ToolSession::databaseFile(b.alias);
    if (!QFile::exists(source)) {
        std::fprintf(stderr, "There is no database %s\n", qPrintable(source));
        return 1;
    }
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(work + suffix);
    if (!QFile::copy(source, work)) {
        std::fprintf(stderr, "Cannot copy %s\n", qPrintable(source));
        return 1;
    }
    try {
        ToolSession::connect(b.alias);
        // A database generated by an earlier build gets the indexes of today's schema, as the
        // program gives them at its first opening.
        if (DatabaseSetup::upgrade(Database::connection(ConnectionName::Main)))
            std::fprintf(stderr, "The indexes were brought up to the schema.\n");
        ToolSession::logIn(b.alias, 1);
        b.database = describeDatabase(work);
        std::fprintf(stderr, "Checks...\n");
        measureChecks(b);
        measureCheckForms(b);
        std::fprintf(stderr, "Front desk...\n");
        measureFrontDesk(b);
        std::fprintf(stderr, "Reports...\n");
        measureReports(b);
        std::fprintf(stderr, "Report forms and lists...\n");
        measureForms(b);
        measureGuestList(b);
        // The login probe opens the database on its own: this process lets go of it meanwhile.
        Database::closeAll();
        std::fprintf(stderr, "Start and database creation...\n");
        measureStart(b, parser.value(QStringLiteral("program")));
        const QString full = table(b);
        std::printf("%s", qPrintable(full));
        if (parser.isSet(QStringLiteral("output"))) {
            QFile out(parser.value(QStringLiteral("output")));
            if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
                std::fprintf(stderr, "Cannot write %s\n", qPrintable(out.fileName()));
                return 1;
            }
            out.write(full.toUtf8());
        }
        return 0;
    } catch (const std::exception &e) {
        Database::closeAll();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
