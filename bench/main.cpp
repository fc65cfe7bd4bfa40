// corvane-bench: times the program's statements, saves, loads, front desk and database
// creation on a generated database, has its probe corvane-bench-screens time what the user
// waits for on the screens, and writes the table of figures with the machine it ran on.

#include "Figures.h"
#include "ProbeDisplay.h"
#include "ToolFrontDesk.h"
#include "ToolSession.h"
#include "TwentyLineChecks.h"
#include "core/DatabaseSetup.h"
#include "core/PosCheck.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "platform/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Everything one run gathers for the final table: the probe's report, year and form figures, the
// command figures from this process and the probe, and the bill number the probe previews.
struct Bench {
    QString alias;
    // The number of runs of each report in the probe, from --repeat; main raises anything below 1
    // to 1.
    int repeats = 3;
    std::vector<ReportFigure> reports;
    std::vector<YearFigure> years;
    std::vector<FormFigure> forms;
    std::vector<Figure> figures;
    QString billNo;
    QString database;                      // what the generated database holds, before the measures add to it
    // Not owned: main's ProbeDisplay outlives the Bench and supplies the environment every child
    // process is started with.
    const ProbeDisplay *display = nullptr; // where the screens are timed
};

// Must run after logging in, since it reads the session's business date and report period. The
// size is in whole megabytes, rounded down by the integer division.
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

void measureChecks(Bench &b)
{
    TwentyLineOrders orders;
    PosCheck check;
    std::vector<double> add, save, saveOpen, load, loadByTable;
    // Ten rounds, each on its own table B0 to B9. A round times adding and saving a printed check,
    // then saving an open check and loading it back twice. Its last step posts the loaded check as
    // printed so that no open check is left on the table for the next round.
    for (int r = 0; r < 10; ++r) {
        // A printed bill of 20 lines, saved as the check entry's Print saves it.
        check.clear();
        check.tableNo = QStringLiteral("B%1").arg(r);
        QElapsedTimer t;
        t.start();
        orders.addTo(check);
        // The time for all twenty lines divided by 20 is the figure per line: 3 ms for the order
        // gives 0.15 ms.
        add.push_back(msSince(t) / 20);
        t.restart();
        {
            // The transaction is opened and committed inside the timed span, so the figure
            // includes the commit.
            Transaction tx;
            // Each round overwrites it, so the probe later previews the last of the ten printed
            // checks.
            b.billNo = check.post(true);
            tx.commit();
        }
        save.push_back(msSince(t));

        // An open check of 20 lines, then loaded back by number and by its table.
        check.clear();
        check.tableNo = QStringLiteral("B%1").arg(r);
        orders.addTo(check);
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
        // Loading by number and loading by table are timed separately, each into an emptied check.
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

// Four vacant clean rooms, made by checking out the longest stays and cleaning the rooms.
void freeFourRooms()
{
    // One transaction covers both steps. Open stays are checked out in the order openStays returns
    // them until vacant clean plus vacant dirty rooms number at least four or no stay is left.
    // Then every vacant dirty room is marked vacant clean.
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
    TwentyLineOrders orders;
    PosCheck check;
    // Five rounds. Each checks four guests into freed rooms, bills the first guest a room check
    // settled to the room, then times that guest's check-out. The other three guests stay in
    // house, so later rounds' freeFourRooms checks out more stays.
    for (int r = 0; r < 5; ++r) {
        freeFourRooms();
        const std::vector<int> vacant = ToolFrontDesk::roomsWithStatus(QStringLiteral("VC"));
        std::vector<ToolFrontDesk::Guest> guests;
        for (int i = 0; i < 4; ++i) {
            ToolFrontDesk::Guest guest;
            // at throws std::out_of_range when fewer than four rooms could be freed, and main
            // reports it like any other error.
            guest.roomNo = vacant.at(i);
            guest.guestName = QStringLiteral("BENCH GUEST %1").arg(i);
            guest.natId = QStringLiteral("NEP");
            guests.push_back(guest);
        }
        StayDetails details;
        details.payMode = QStringLiteral("CASH");
        details.mealPlan = QStringLiteral("EP");
        // The departure is the day after the business date: a one-night stay.
        details.departure = Session::current().loginDate.addDays(1);
        QElapsedTimer t;
        // Only the check-in and its commit are timed, not the building of guests and details.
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
        orders.addTo(check);
        {
            Transaction tx;
            // The room check is posted and settled before the check-out's clock starts, so its
            // cost stays out of the check-out figure.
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

// Runs the screens' probe on the working copy and takes its figures; this process lets go of
// the database meanwhile.
ProbeFigures runProbe(const Bench &b, const QStringList &args)
{
    // Every connection of this process is closed first, so the probe, a separate process, opens
    // the database with none of ours held.
    Database::closeAll();
    QProcess p;
    p.setProcessEnvironment(b.display->environment());
    // The probe's error output passes straight through to this process's; only its standard output
    // is kept, to be read as figure lines.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(CORVANE_SCREENS_PROBE),
            QStringList{QStringLiteral("--alias"), b.alias, QStringLiteral("--repeat"), QString::number(b.repeats)} +
                args);
    // Waits with no time limit. A crash or a non-zero exit code throws, which ends the whole run
    // through main's handler.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("The probe of the screens failed.");
    ProbeFigures figures;
    // Output is read only after the probe ends. Lines that are not figure lines, such as the empty
    // one after the last newline, add nothing.
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        readFigureLine(QString::fromUtf8(line), figures);
    // Reconnects so that the measures after this one can use the main connection again.
    ToolSession::connect(b.alias);
    return figures;
}

// An open check of 20 lines loaded into check entry and the open-check display.
void measureCheckForms(Bench &b)
{
    const ProbeFigures probed = runProbe(b, {QStringLiteral("--measure"), QStringLiteral("check-forms")});
    // Only command figures come back from this probe run, appended after those already gathered.
    b.figures.insert(b.figures.end(), probed.figures.begin(), probed.figures.end());
}

// The reports up to their preview, the report forms and the guest list.
void measureScreens(Bench &b)
{
    const ProbeFigures probed =
        runProbe(b, {QStringLiteral("--measure"), QStringLiteral("screens"), QStringLiteral("--bill"), b.billNo});
    // The report, year and form lists are taken whole from this run, while its command figures are
    // appended.
    b.reports = probed.reports;
    b.years = probed.years;
    b.forms = probed.forms;
    b.figures.insert(b.figures.end(), probed.figures.begin(), probed.figures.end());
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
    // One time per mark, -1 until that mark's line is seen.
    std::vector<double> times(marks.size(), -1);
    // Reading goes on while the child runs or still has lines buffered, so lines written just
    // before it exits are not lost.
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        // Thirty seconds with no new output ends the wait, leaving any unseen marks at -1.
        if (!p.canReadLine() && !p.waitForReadyRead(30000))
            break;
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine()).trimmed();
            for (int i = 0; i < marks.size(); ++i)
                if (line == marks[i] && times[i] < 0)
                    times[i] = msSince(t);
        }
    }
    // The child gets up to thirty more seconds to end before it is killed.
    if (!p.waitForFinished(30000))
        p.kill();
    // With no marks, the result is a single time up to the end of the waits above, taken as the
    // whole run.
    if (marks.isEmpty())
        times.push_back(msSince(t));
    return times;
}

void measureStart(Bench &b, const QString &program)
{
    std::vector<double> form, mainWindow, create;
    const QProcessEnvironment env = b.display->environment();
    for (int r = 0; r < 5; ++r) {
        // Five starts of the probe in its login mode, each timed to the login-form line and the
        // main-window line it writes.
        const auto t = timeProcess(QStringLiteral(CORVANE_SCREENS_PROBE),
                                   {QStringLiteral("--login-probe"), QStringLiteral("--alias"), b.alias}, env,
                                   {QStringLiteral("login-form"), QStringLiteral("main-window")});
        form.push_back(t[0]);
        mainWindow.push_back(t[1]);
    }
    for (int r = 0; r < 3; ++r) {
        QTemporaryDir home;
        QProcessEnvironment e = env;
        // Each creation gets a new empty temporary directory as CORVCOM_HOME, removed when home
        // goes out of scope at the end of the round.
        e.insert(QStringLiteral("CORVCOM_HOME"), home.path());
        create.push_back(
            timeProcess(program, {QStringLiteral("--create-database"), QStringLiteral("BENCHNEW")}, e, {})[0]);
    }
    b.figures.push_back({QStringLiteral("Start until the login form is shown"), median(form),
                         QStringLiteral("< 500 ms"), median(form) >= 0 && median(form) < 500});
    // This figure's target is empty, so the table shows "-" for both its target and whether it was
    // met, whatever the flag holds.
    b.figures.push_back({QStringLiteral("Start, log in, until the main window is shown with the user's rights applied"),
                         median(mainWindow),
                         {},
                         median(mainWindow) >= 0});
    b.figures.push_back({QStringLiteral("Create a database (corvane --create-database)"), median(create), {}, true});
}

QString cpuModel()
{
    // The text after the colon on the first "model name" line. Without a readable file or such a
    // line, the architecture name is used instead.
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
// A year's line report: what its preview may add at its peak, and what may still be held
// once the preview and its form are closed.
const double YearPreviewMB = 250;
const double HeldAfterClosingMB = 50;

bool withinTarget(double waited, double bare)
{
    // With a 40 ms bare query, a 55 ms preview meets the target (within 60). With a 10 ms bare
    // query, a 45 ms preview meets it by being under the 50 ms floor, although its ratio is 4.5x.
    return waited <= Ratio * bare || waited < Floor;
}

// Memory added, in whole MB; less than before counts as nothing added.
QString megabytes(double mb)
{
    // A drop such as -3.2 MB prints as 0.
    return QString::number(qMax(0.0, mb), 'f', 0);
}

QString ratio(double value, double bare)
{
    // 120 ms against a 40 ms bare query gives "3.0x". A bare time of zero gives "0.0x" rather than
    // a division by it.
    return QString::number(bare > 0 ? value / bare : 0, 'f', 1) + QLatin1Char('x');
}

// Builds the Markdown report: a header on the run, the machine and the database, then one table
// each for the reports, the year's report, the report forms and the commands. Each row's target is
// judged here from the measured numbers, and an unmet one is shown in bold.
QString table(const Bench &b)
{
    QString out;
    QTextStream s(&out);
    s << "# Benchmark\n\n";
    s << "- Run: " << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " UTC\n";
    s << "- Machine: " << QThread::idealThreadCount() << " cores, " << cpuModel() << ", "
      << QSysInfo::prettyProductName() << "\n";
    s << "- Screens timed on " << b.display->description() << "\n";
    s << "- SQLite " << sqlite3_libversion() << ", Qt " << qVersion() << "\n";
    s << "- Database: " << b.database << "\n";
    // These counts are literals matching the loops in measureChecks, measureFrontDesk and
    // measureStart, so changing a loop means changing this line too.
    s << "- Medians of " << b.repeats << " runs (reports), " << QuickRepeats
      << " (report forms, guest list), 10 (checks), 5 (front desk, start), 3 (creation)\n\n";

    s << "## Reports against their bare query\n\n";
    s << "Bare query: the report's statement with its parameters, every column of every row read. Prepared: the "
         "print routine up to the finished pages (query and page preparation). First page: prepared and its first "
         "page painted alone into an image. Preview: prepared and the preview window made, shown and painted with "
         "its first page, what the user waits for. Last page: moving the preview to its last page, painted. PDF: "
         "painting every page into a PDF file. Preview MB: the memory the process added (resident set, VmRSS) from "
         "just before the print routine ran up to the peak (VmHWM, its count started again there) while the preview "
         "was shown and turned to its last page; the memory earlier runs freed was given back first. Target: the "
         "preview within "
      << Ratio << "x of the bare query (a preview shown in under " << Floor
      << " ms meets it whatever its ratio) and the last page under " << Paging << " ms.\n\n";
    s << "| Report | Rows | Pages | Bare query ms | Prepared ms | Prepared / bare | First page ms | Preview ms | "
         "Preview / bare | Last page ms | PDF ms | Prepared + PDF / bare | Preview MB | Target met |\n";
    s << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const ReportFigure &f : b.reports) {
        // A report meets its target only when its preview is within target and its last page turns
        // in under 50 ms.
        const bool met = withinTarget(f.preview, f.bare) && f.paging < Paging;
        s << "| " << f.name << " | " << f.rows << " | " << f.pages << " | " << ms(f.bare) << " | " << ms(f.prepared)
          << " | " << ratio(f.prepared, f.bare) << " | " << ms(f.firstPage) << " | " << ms(f.preview) << " | "
          << ratio(f.preview, f.bare) << " | " << ms(f.paging) << " | " << ms(f.pdf) << " | "
          << ratio(f.prepared + f.pdf, f.bare) << " | " << megabytes(f.previewMB) << " | " << (met ? "yes" : "**no**")
          << " |\n";
    }
    s << "\n## A year's line report: memory\n\n";
    s << "The Invoice Detail form opened from the menu for the whole fiscal year, its grid and totals loaded; its "
         "report of the lines of printed checks previewed and turned to its last page; then the preview and the "
         "form closed, as the menu command ends. One run. Form MB: the resident set the open form added. Preview "
         "MB: what the preview added to it at its peak (VmHWM). Held after closing MB: the resident set once the "
         "preview and the form are closed, against before the form was opened. Target: the preview adds at most "
      << YearPreviewMB << " MB, at most " << HeldAfterClosingMB << " MB is held after closing, and the last page under "
      << Paging << " ms.\n\n";
    s << "| Report | Rows | Pages | Preview ms | Last page ms | Form MB | Preview MB | Held after closing MB | Target "
         "met |\n";
    s << "|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const YearFigure &f : b.years) {
        // All three limits must hold. A preview that adds 260 MB fails even when nothing is held
        // after closing.
        const bool met = f.previewMB <= YearPreviewMB && f.closedMB <= HeldAfterClosingMB && f.paging < Paging;
        s << "| " << f.name << " | " << f.rows << " | " << f.pages << " | " << ms(f.preview) << " | " << ms(f.paging)
          << " | " << megabytes(f.formMB) << " | " << megabytes(f.previewMB) << " | " << megabytes(f.closedMB) << " | "
          << (met ? "yes" : "**no**") << " |\n";
    }
    s << "\n## Report forms: setting the period\n\n";
    s << "Each form opened as its menu command opens it (modal, on the screen, its grid empty), \"&Date Range\" "
         "pressed and Set pressed in the date dialog it opens, once untimed and then timed. Period set: from Set "
         "until the dialog has closed, the grid and totals are read for the session's period and the form has "
         "painted them and nothing more (the display's server has drawn the last paint). Bare query: the grid's "
         "statement, every column of every row read. Target: within "
      << Ratio << "x of the bare query (under " << Floor << " ms whatever its ratio).\n\n";
    s << "| Form | Rows | Bare query ms | Period set ms | Period / bare | Target met |\n";
    s << "|---|---:|---:|---:|---:|---|\n";
    for (const FormFigure &f : b.forms)
        s << "| " << f.name << " | " << f.rows << " | " << ms(f.bare) << " | " << ms(f.load) << " | "
          << ratio(f.load, f.bare) << " | " << (withinTarget(f.load, f.bare) ? "yes" : "**no**") << " |\n";
    s << "\n## Commands\n\n| Command | ms | Target | Met |\n|---|---:|---|---|\n";
    // Figures from this process and from the probe, in the order they were gathered. A figure
    // without a target shows "-" for both target and met.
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
    QCoreApplication app(argc, argv);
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
    // showHelp prints the help and exits the program with code 2.
    if (!parser.isSet(QStringLiteral("alias")))
        parser.showHelp(2);

    // Declared before the Bench and kept for the whole of main, so a started Xvfb runs until main
    // returns and is stopped by the destructor.
    const ProbeDisplay display;
    Bench b;
    b.display = &display;
    // A missing or unreadable count reads as 0 and, like any value below 1, becomes 1.
    b.repeats = qMax(1, parser.value(QStringLiteral("repeat")).toInt());
    // The measures save checks and stays: they work on a copy, so the generated database
    // stays as it was generated.
    const QString source = ToolSession::databaseFile(parser.value(QStringLiteral("alias")).toUpper());
    // The working alias is the given alias in capitals with RUN added, so hotel gives HOTELRUN.
    // The source file is looked up under the capitalised alias as well.
    b.alias = parser.value(QStringLiteral("alias")).toUpper() + QStringLiteral("RUN");
    const QString work = ToolSession::databaseFile(b.alias);
    if (!QFile::exists(source)) {
        std::fprintf(stderr, "There is no database %s\n", qPrintable(source));
        return 1;
    }
    // QFile::copy does not overwrite an existing file. Removing the old working file and its
    // write-ahead log and shared-memory files also leaves none of an earlier run beside the new
    // copy.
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
        // Logging in comes before describeDatabase, which reads the session's dates.
        ToolSession::logIn(b.alias, 1);
        // The database is described before the measures add checks and stays to it.
        b.database = describeDatabase(work);
        std::fprintf(stderr, "Checks...\n");
        // The order matters: measureChecks sets the billNo that measureScreens passes on, and each
        // probe run closes and reopens this process's connection around itself.
        measureChecks(b);
        measureCheckForms(b);
        std::fprintf(stderr, "Front desk...\n");
        measureFrontDesk(b);
        measureScreens(b);
        // The login probe opens the database on its own: this process lets go of it meanwhile.
        Database::closeAll();
        std::fprintf(stderr, "Start and database creation...\n");
        measureStart(b, parser.value(QStringLiteral("program")));
        const QString full = table(b);
        // The table always goes to standard output. --output also writes it to a file, and a file
        // that cannot be opened gives exit code 1 even though the table was printed.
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
        // Any thrown error, including a failed probe or too few free rooms, closes the connections
        // and exits with 1 after printing its message.
        Database::closeAll();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
