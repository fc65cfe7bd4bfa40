/*
 * Tests the export of a query, or of HTML rows the caller writes, to a file chosen through
 * ExportDialog, and what follows from the chosen filter: a prompt to open the file, opening it, or
 * mailing it. The chooser is set to a lambda that returns the file and filter, so no dialog
 * appears, and shell scripts made by recorder replace the open and mail programs, writing their
 * arguments to a file the tests read back. init gives each test a fresh TestEnv, a table x with
 * one column of each type and new scripts; cleanup clears the chooser. Pages are compared line by
 * line against shared head and foot lines.
 */
#include "TestEnv.h"

#include "frame/ListExport.h"
#include "platform/Database.h"
#include "platform/Mail.h"
#include "platform/Shell.h"

#include <QFileDialog>
#include <QtTest>

namespace {

// The file must end in CR LF; if it does not, one marker line comes back so that any comparison
// fails and shows why. Splitting on CR LF leaves an empty last part, which is dropped. The bytes
// are read as Latin-1, which works because characters beyond it are written as references.
QStringList fileLines(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (!bytes.endsWith("\r\n"))
        return {"(no CR LF at the end)"};
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// A stand-in program that writes its arguments, one a line, into a file.
QString recorder(const QTemporaryDir &dir, const QString &name, int exitCode = 0)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // printf writes each argument on its own line into the script's path plus .args, and the
    // script ends with the given exit code.
    f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.args'\nexit %2\n").arg(path).arg(exitCode).toUtf8());
    f.close();
    // Without the owner's execute bit the script could not be run.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Empty when the program never ran; SkipEmptyParts drops the newline after the last argument.
QStringList recorded(const QString &program)
{
    QFile f(program + ".args");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The top of every page up to the date cell. The company name's & is written as &amp;, and the
// date cell is left out because its colspan differs from page to page.
const QStringList headLines = {
    "<html>",
    "<p align=\"center\" ><b><font size=\"5\" >HOTEL &amp; SPA</font></p>",
    "<P align=\"center\"><font size=\"4\">Lakeside</p>",
    "<p align=\"center\">Item List</font></b></p>",
    "<table border=\"0\" WIDTH=100%>",
    "<tr>",
    "<TD colspan=\"2\">From: 2083/08/01 To 2083/08/26</TD>",
};
// The three footer texts passed as f1, f2 and f3, and the closing tags.
const QStringList footLines = {
    " </table>", "<b><font size=\"2\" >f1</font></p>", "<font size=\"2\">f2</p>", "f3</font></b></p>", "</table> ",
};

} // namespace

class TestExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<TestEnv> env;

    // Html unless the test names another filter; the chosen file is returned so that the test can
    // read it or check that it is missing.
    QString exportSql(const QString &sql, int filter = ExportDialog::Html)
    {
        // The count makes each export's file name new within the shared directory: out1.html,
        // out2.html and so on.
        const QString file = dir.filePath(QString("out%1.html").arg(++m_count));
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, filter}; });
        ExportQueryToFile("HOTEL & SPA", "Lakeside", "Item List", "Date: 2026/12/12 (2083/08/26)",
                          "From: 2083/08/01 To 2083/08/26", "dcorvane", sql, "f1", "f2", "f3");
        return file;
    }
    int m_count = 0;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // One column of each kind the page formats differently: money, whole number, text, date,
        // timestamp, smallint and numeric.
        Database::connection("dCorvane")
            .execute("create table x (amount double precision, nop integer, guestname varchar(30), arrdate date, "
                     "billtime timestamp, checkout smallint, net numeric(12,2))");
        Shell::setOpenProgram(recorder(dir, "open"));
        Mail::setProgram(recorder(dir, "mail"));
    }
    void cleanup()
    {
        // Clears the chooser so that no test uses the file or filter of the one before.
        ExportDialog::setChooser({});
        env.reset();
    }

    void pageLineForLine_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected");
        // The tail of the date cell; each row puts its own colspan figure before it.
        const QString right = "\" align=\"right\">Date: 2026/12/12 (2083/08/26)</TD>";
        const QStringList tableStart = {"</TR> </table> ", " <table border=\"1\" WIDTH=100%> ",
                                        "<tr bgcolor=\"#c0c0c0\"> <th><B><FONT size = \"2\"> "};
        // Number cells are aligned right; every other cell opens with txt.
        const QString num = "<TD align= \"right\" ><FONT size = \"2\">";
        const QString txt = "<TD><FONT size = \"2\">";

        QTest::newRow("no rows, one column")
            << "select guestname from x"
            << headLines + QStringList{"<TD colspan=\"1" + right} + tableStart +
                   QStringList{"<span style=\"text-transform: capitalize\"> Guestname</th>", "</TR> "} + footLines;

        // Ordered by nop descending, so 1234567 comes first, then 2, with the all-null row last.
        // Amount shows grouped with two decimals, nop plain, text escaped, smallint as True or
        // False and numeric as plain text. In the null row the number cells show 0.00 and 0, while
        // the text, date, timestamp and smallint cells are empty.
        QTest::newRow("every kind of cell")
            << "select * from x order by nop desc"
            << headLines + QStringList{"<TD colspan=\"5" + right} + tableStart +
                   QStringList{"<span style=\"text-transform: capitalize\"> Amount</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Nop</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Guestname</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Arrdate</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Billtime</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Checkout</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Net</th>",
                               "</TR> ",
                               "<TR>",
                               num + "1,234,567.50",
                               num + "1234567",
                               txt + "Tom &amp; &lt;Jerry&gt; \"VIP\"",
                               txt + "2026/12/12",
                               txt + "2026/12/12 14:05:09",
                               txt + "True",
                               txt + "100",
                               "<TR>",
                               num + "-0.50",
                               num + "2",
                               txt + "Ana",
                               txt + "2026/12/01",
                               txt + "2026/12/01",
                               txt + "False",
                               txt + "12.5",
                               "<TR>",
                               num + "0.00",
                               num + "0",
                               txt,
                               txt,
                               txt,
                               txt,
                               txt + "0"} +
                   footLines;

        // The expected cells come from the values: count is 3 and is aligned right, and sum is
        // 1234567.5 - 0.5 = 1,234,567.00, with the null row adding nothing.
        QTest::newRow("expression columns take the value's type")
            << "select count(*) as cnt, sum(amount) as total from x"
            << headLines + QStringList{"<TD colspan=\"1" + right} + tableStart +
                   QStringList{"<span style=\"text-transform: capitalize\"> Cnt</th><th> ",
                               "<span style=\"text-transform: capitalize\"> Total</th>",
                               "</TR> ",
                               "<TR>",
                               num + "3",
                               num + "1,234,567.00"} +
                   footLines;
    }
    void pageLineForLine()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        // Only the no-rows case runs on the empty table.
        if (QTest::currentDataTag() != QString("no rows, one column"))
            Database::connection("dCorvane")
                .execute("insert into x values (1234567.5, 1234567, 'Tom & <Jerry> \"VIP\"', '2026/12/12', "
                         "'2026/12/12 14:05:09', 1, 100), (-0.5, 2, 'Ana', '2026/12/01', '2026/12/01', 0, 12.5), "
                         "(null, null, null, null, null, null, null)");
        const QString file = exportSql(sql);
        const QStringList lines = fileLines(file);
        // Comparing the sizes first reports a page of the wrong length plainly; the loop then
        // reports the first line that differs.
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected[i]);
        // the open question, No by default and answered No: nothing opened
        QCOMPARE(env->prompts().shown.size(), size_t(1));
        QCOMPARE(env->prompts().shown[0].text, QString("Open Export File"));
        QCOMPARE(env->prompts().shown[0].caption, QFileInfo(file).absoluteFilePath());
        QCOMPARE(env->prompts().shown[0].defaultAnswer, Prompts::No);
        // Gives any launch of the open program time to run before checking that it never ran.
        QTest::qWait(100);
        QVERIFY(recorded(dir.filePath("open")).isEmpty());
    }

    void charactersOutsideLatin1AreKept()
    {
        Database::connection("dCorvane").execute("insert into x (guestname) values ('नेपाल €')");
        const QStringList lines = fileLines(exportSql("select guestname from x"));
        // Each character outside Latin-1 is written as a decimal numeric character reference.
        QVERIFY(lines.contains("<TD><FONT size = \"2\">&#2344;&#2375;&#2346;&#2366;&#2354; &#8364;"));
    }

    void aDateColumnHoldingTextIsEscaped()
    {
        // Text stored in a date column is escaped like any other text.
        Database::connection("dCorvane").execute("insert into x (arrdate) values ('soon & <later>')");
        const QStringList lines = fileLines(exportSql("select arrdate from x"));
        QVERIFY(lines.contains("<TD><FONT size = \"2\">soon &amp; &lt;later&gt;"));
    }

    void cancelCreatesNothing()
    {
        // An empty Choice is a cancel: no file is written and no prompt is shown.
        ExportDialog::setChooser([] { return ExportDialog::Choice{}; });
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        ExportQueryToFile("C", "A", "T", "R", "L", "dcorvane", "select * from x", "", "", "");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        QVERIFY(env->prompts().shown.empty());
    }

    void yesOpensTheFileWithItsProgram()
    {
        // The queued Yes answers the open prompt.
        env->prompts().answers.push_back(Prompts::Yes);
        const QString file = exportSql("select * from x", ExportDialog::Excel);
        // The program gets the absolute path; QTRY polls, so a launch that finishes a little later
        // is still seen.
        QTRY_COMPARE(recorded(dir.filePath("open")), QStringList{QFileInfo(file).absoluteFilePath()});
    }

    void emailFilterMailsTheFileWithoutAsking()
    {
        // The Email filter writes the file and mails it with --attach, skipping the open prompt.
        const QString file = exportSql("select * from x", ExportDialog::Email);
        QVERIFY(QFile::exists(file));
        QVERIFY(env->prompts().shown.empty());
        QTRY_COMPARE(recorded(dir.filePath("mail")), (QStringList{"--attach", file}));
    }

    void noMailProgramIsReported()
    {
        Mail::setProgram(dir.filePath("no-such-mail-program"));
        const QString file = exportSql("select * from x", ExportDialog::Email);
        QVERIFY(QFile::exists(file));
        // A mail program that cannot be found is reported once, naming the file.
        QTRY_COMPARE(env->prompts().shown.size(), size_t(1));
        QVERIFY(env->prompts().last().startsWith("No mail program answered"));
        QVERIFY(env->prompts().last().contains(file));

        // A program that runs but exits with code 3 is also reported, even when compose is given
        // nothing.
        Mail::setProgram(recorder(dir, "failing", 3)); // the launcher finds no mail program
        Mail::compose({});
        QTRY_COMPARE(env->prompts().shown.size(), size_t(2));
    }

    void htmlRowsFromTheCallerAndAddressedMail()
    {
        const QString file = dir.filePath("rows.doc");
        // The .doc name comes from the chooser as given, with the Email filter.
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, ExportDialog::Email}; });
        ExportHtmlRowsToFile("HOTEL & SPA", "Lakeside", "Item List", "Date: 2026/12/12 (2083/08/26)",
                             "From: 2083/08/01 To 2083/08/26", "<th>A</th><th>B</th>", "<tr><td>1<td>2", "f1", "f2",
                             "f3", 6, "a@b.c", "cc@b.c", "bcc@b.c", "Subject", "Body");
        // The header cells and rows go into the page exactly as the caller passed them.
        const QStringList expected = headLines +
                                     QStringList{"<TD colspan=\"4\" align=\"right\">Date: 2026/12/12 (2083/08/26)</TD>",
                                                 "</TR> </table> ",
                                                 " <table border=\"1\" WIDTH=100%> ",
                                                 "<tr bgcolor=\"#c0c0c0\"> ",
                                                 "<th>A</th><th>B</th>",
                                                 "</TR> ",
                                                 "<tr><td>1<td>2"} +
                                     footLines;
        QCOMPARE(fileLines(file), expected);
        // The program gets cc, bcc, subject and body as options, then the attachment, then the
        // recipient last.
        QTRY_COMPARE(recorded(dir.filePath("mail")),
                     (QStringList{"--cc", "cc@b.c", "--bcc", "bcc@b.c", "--subject", "Subject", "--body", "Body",
                                  "--attach", file, "a@b.c"}));
    }

    void failuresAreShownAndLeaveNoFile()
    {
        // A query that fails shows one error and leaves no file behind.
        const QString file = exportSql("select nosuchcolumn from x");
        QVERIFY(!QFile::exists(file));
        QCOMPARE(env->prompts().shown.size(), size_t(1));
        QCOMPARE(env->prompts().shown[0].kind, QString("error"));

        const QString gone = dir.filePath("gone/x.html");
        // A file in a missing directory, with filter 3, cannot be created, and a message says so.
        ExportDialog::setChooser([=] { return ExportDialog::Choice{gone, 3}; });
        ExportQueryToFile("C", "A", "T", "R", "L", "dcorvane", "select * from x", "", "", "");
        QCOMPARE(env->prompts().shown.size(), size_t(2));
        QVERIFY(env->prompts().last().startsWith("Cannot create file"));
    }

    void dialogTellsFiltersApartByLabelAndAddsTheExtension()
    {
        // The label and pattern pairs are separated by |; E-m@il and Html share *.html, so only
        // the label tells them apart.
        QCOMPARE(QString(ExportDialog::FilterText), QString("Excel|*.xls|Word|*.doc|Html|*.html|E-m@il|*.html"));
        std::unique_ptr<QFileDialog> dialog(ExportDialog::create(nullptr));
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{"Excel (*.xls)", "Word (*.doc)", "Html (*.html)", "E-m@il (*.html)"}));
        dialog->setDirectory(dir.path());
        dialog->open();
        for (const auto &[filter, index, suffix] :
             {std::tuple{"Excel (*.xls)", 1, ".xls"}, {"E-m@il (*.html)", 4, ".html"}, {"Word (*.doc)", 2, ".doc"}}) {
            dialog->selectNameFilter(filter);
            // Emitted by hand, as picking a filter in the dialog would emit it, so the dialog
            // reacts as it does to the user's choice.
            emit dialog->filterSelected(filter);
            dialog->selectFile("report");
            const ExportDialog::Choice c = ExportDialog::chosen(*dialog);
            QCOMPARE(c.filterIndex, index);
            QCOMPARE(QFileInfo(c.fileName).fileName(), QString("report") + suffix);
        }
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
