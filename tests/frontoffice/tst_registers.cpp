// The front-desk registers over a small set of stays: which stays each one lists, how its
// search matches, the BS dates, the in-house list in its two forms, the printed and the
// exported lists, and F2 in the check-in register.

#include "GridText.h"
#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "ReportText.h"
#include "TestEnv.h"

#include "admin/MasterPasswordDialog.h"
#include "core/Session.h"
#include "frame/DateRangeDialog.h"
#include "frame/ListExport.h"
#include "frame/MenuCommands.h"
#include "frontoffice/CheckInEditForm.h"
#include "frontoffice/CheckInRegister.h"
#include "frontoffice/CheckOutRegister.h"
#include "frontoffice/ExpectedCheckOutList.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/InhouseList.h"
#include "frontoffice/RegisterReports.h"
#include "layouts/CheckInRegisterLayout.h"
#include "platform/drawing/report/ReportLayout.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// The business date is 2026/12/12 (BS 2083/08/26); the session's period runs from
// 2026/11/17 (BS 2083/08/01) to that day.
// Stays (chkinid: guest, room, arrival, departure):
//   1 RAM 101 12/01-12/14 in house       2 MAYA 201 12/02-12/06 checked out
//   3 SITA 112 12/03-12/12 in house, source TRAVEL CO, 12/03 has no calendar row
//   4 GITA 210 12/04-12/11 in house      5 JOHN 102 12/05-12/08 checked out
//   6 HARI 301 11/01-12/20 in house (arrived before the period)
// Rooms: 101, 112, 210, 301 "OC"; 102 "VD"; 201 "VC"; 305 "BL". The guests' nationalities
// exist: an edit of a stay is refused when its nationality has gone.
void addFixture()
{
    execSql("insert into bsource values (101, 'TRAVEL CO')");
    execSql("insert into nation values ('NP', 'NEPALI'), ('IN', 'INDIAN'), ('US', 'AMERICAN')");
    execSql(
        "insert into register (guestid, guestname, natid, guestclass, address) values "
        "(1, 'RAM', 'NP', '(None)', 'KTM'), (2, 'MAYA', 'NP', '(None)', 'PKR'), (3, 'SITA', 'IN', 'VIP', 'DEL'), "
        "(4, 'GITA', 'NP', '(None)', 'BRT'), (5, 'JOHN', 'US', '(None)', 'NYC'), (6, 'HARI', 'NP', '(None)', 'KTM')");
    execSql("insert into inhouse (chkinid, arrdate, guestid, roomno, depdate, pax, sourceid, paymode, mplan, firm, fy, "
            "checkout, billtime, grname, toroom) values "
            "(1, '2026/12/01', 1, 101, '2026/12/14', 2, 0, 'CASH', 'EP', 1, 'A', 0, '', '', ''), "
            "(2, '2026/12/02', 2, 201, '2026/12/06', 1, 0, 'CARD', 'BB', 1, 'A', 1, '', '', ''), "
            "(3, '2026/12/03', 3, 112, '2026/12/12', 3, 101, 'COLT', 'MAP', 1, 'A', 0, '', '', ''), "
            "(4, '2026/12/04', 4, 210, '2026/12/11', 1, 0, 'CASH', 'EP', 1, 'A', 0, '', '', ''), "
            "(5, '2026/12/05', 5, 102, '2026/12/08', 2, 0, 'CASH', 'EP', 1, 'A', 1, '', '', ''), "
            "(6, '2026/11/01', 6, 301, '2026/12/20', 4, 0, 'CASH', 'EP', 1, 'A', 0, '', '', '')");
    execSql("insert into checkout (chkoutid, guestid, roomno, depdate, fy, firm, billtime, chkinid) values "
            "('AHCO0000001', 2, 201, '2026/12/06', 'A', 1, '10:15:00 AM', '2'), "
            "('AHCO0000002', 5, 102, '2026/12/08', 'A', 1, '11:30:00 AM', '5')");
    execSql("insert into roomrack (roomno, rmtype, rmgrp, rmstatus, guestid) values "
            "(101, 'TWIN', 0, 'OC', 1), (112, 'DOUBLE', 0, 'OC', 3), (210, 'SINGLE', 0, 'OC', 4), "
            "(301, 'SUIT', 0, 'OC', 6), (102, 'TWIN', 0, 'VD', 0), (201, 'TWIN', 0, 'VC', 0), "
            "(305, 'DELUX', 0, 'BL', 0)");
    execSql("delete from calendar where ad_date='2026/12/03'");
}

// "&Date Range" with the session's period, in BS or AD.
void refresh(DateRangeReportForm &form, bool ad = false)
{
    whenModal([ad](QWidget *modal) {
        auto *range = qobject_cast<DateRangeDialog *>(modal);
        QVERIFY(range);
        range->cboDateType->setCurrentIndex(ad ? 1 : 0);
        range->btnSet->click();
    });
    form.btnDateRange->click();
}

// Types into the search box key by key, as the user does.
void search(DateRangeReportForm &form, const QString &text)
{
    auto *box = form.findChild<QLineEdit *>("txtSearch");
    box->clear();
    QTest::keyClicks(box, text);
}

void answerMasterPassword(const QString &typed)
{
    whenModal([typed](QWidget *modal) {
        auto *prompt = qobject_cast<MasterPasswordDialog *>(modal);
        QVERIFY(prompt);
        prompt->txtPassword->setText(typed);
        prompt->checkPassword();
    });
}

// "in", "out" or "expected".
std::unique_ptr<RegisterForm> makeRegister(const QString &form, DateRangeDialog &range)
{
    if (form == "in")
        return std::make_unique<CheckInRegister>(&range);
    if (form == "out")
        return std::make_unique<CheckOutRegister>(&range);
    return std::make_unique<ExpectedCheckOutList>(&range);
}

struct Registers {
    TestEnv env;
    DateRangeDialog range;
    Registers() { addFixture(); }
};

} // namespace

class TestRegisters : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void cleanup()
    {
        ReportOutput::setSink({});
        ExportDialog::setChooser({});
    }

    // Every stay that arrived in the period, checked out or not, by arrival; a day without a
    // calendar row keeps its stay with an empty BS date; AD shows the AD dates.
    void checkInRegisterListsTheArrivals()
    {
        Registers r;
        CheckInRegister form(&r.range);
        form.show();
        QCOMPARE(form.windowTitle(), QString("CheckIn Report"));
        QCOMPARE(form.grid->model()->rowCount(), 0); // empty until the period is set
        refresh(form);
        QCOMPARE(form.txtFrom->text(), QString("2083/08/01"));
        QCOMPARE(column(form.grid, "Checkin Id"), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(column(form.grid, "Guest Name"), QStringList({"RAM", "MAYA", "SITA", "GITA", "JOHN"}));
        QCOMPARE(column(form.grid, "Check Out"), QStringList({"No", "Yes", "No", "No", "Yes"}));
        QCOMPARE(column(form.grid, "Arr Date"),
                 QStringList({"2083/08/15", "2083/08/16", "", "2083/08/18", "2083/08/19"}));
        QCOMPARE(column(form.grid, "Dep Date")[2], QString("2083/08/26"));

        refresh(form, true);
        QCOMPARE(form.txtFrom->text(), QString("2026/11/17"));
        QCOMPARE(column(form.grid, "Arr Date"),
                 QStringList({"2026/12/01", "2026/12/02", "2026/12/03", "2026/12/04", "2026/12/05"}));
        QCOMPARE(column(form.grid, "Dep Date")[2], QString("2026/12/12"));
    }

    // Stays still in house that leave in the period, by departure: never a checked-out one.
    void expectedCheckOutsAndCheckOuts()
    {
        Registers r;
        ExpectedCheckOutList expected(&r.range);
        expected.show();
        refresh(expected);
        QCOMPARE(column(expected.grid, "Checkin Id"), QStringList({"4", "3"}));
        QCOMPARE(column(expected.grid, "Dep Date"), QStringList({"2083/08/25", "2083/08/26"}));
        QCOMPARE(column(expected.grid, "Arr Date"), QStringList({"2083/08/18", ""}));
        expected.close();

        CheckOutRegister checkOuts(&r.range);
        checkOuts.show();
        refresh(checkOuts);
        QStringList ids = column(checkOuts.grid, "Chk Out Id");
        ids.sort(); // the register has no order of its own
        QCOMPARE(ids, QStringList({"AHCO0000001", "AHCO0000002"}));
        refresh(checkOuts, true);
        QStringList dates = column(checkOuts.grid, "Date");
        dates.sort();
        QCOMPARE(dates, QStringList({"2026/12/06", "2026/12/08"}));
    }

    // Each key released in the search box reloads the list; the check-out register matches
    // the start of the room number, the other two any part of it; all match any part of the name.
    void searchMatching_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("guests");
        QTest::newRow("check-in: room contains") << "in"
                                                 << "1" << QStringList({"RAM", "MAYA", "SITA", "GITA", "JOHN"});
        QTest::newRow("check-in: name") << "in"
                                        << "it" << QStringList({"SITA", "GITA"});
        QTest::newRow("check-in: quote") << "in"
                                         << "o'b" << QStringList();
        QTest::newRow("check-out: room starts with") << "out"
                                                     << "1" << QStringList({"JOHN"});
        QTest::newRow("check-out: not inside") << "out"
                                               << "01" << QStringList();
        QTest::newRow("check-out: name") << "out"
                                         << "ay" << QStringList({"MAYA"});
        QTest::newRow("expected: room contains") << "expected"
                                                 << "1" << QStringList({"GITA", "SITA"});
        QTest::newRow("expected: inside") << "expected"
                                          << "0" << QStringList({"GITA"});
    }
    void searchMatching()
    {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QFETCH(QStringList, guests);
        Registers r;
        std::unique_ptr<RegisterForm> shown = makeRegister(form, r.range);
        shown->show();
        search(*shown, typed); // a key released loads the list before any date range
        QCOMPARE(column(shown->grid, "Guest Name"), guests);
        QVERIFY(r.env.prompts().shown.empty());
    }

    // Opened with "OC" only the occupied rooms, with nothing every room (vacant ones without
    // a guest), loaded on opening, by source (descending) and room; Down in the search box goes
    // into the list, Enter closes the form.
    void inhouseListInItsTwoForms()
    {
        Registers r;
        InhouseList occupied("Inhouse List", "OC");
        occupied.show();
        QCOMPARE(column(occupied.grid, "Room No."), QStringList({"112", "101", "210", "301"}));
        QCOMPARE(column(occupied.grid, "Guest Name"), QStringList({"SITA", "RAM", "GITA", "HARI"}));
        search(occupied, "it");
        QCOMPARE(column(occupied.grid, "Room No."), QStringList({"112", "210"}));
        QVERIFY(QTest::qWaitForWindowActive(&occupied));
        occupied.txtSearch->setFocus();
        QTest::keyClick(occupied.txtSearch, Qt::Key_Down);
        QCOMPARE(occupied.focusWidget(), occupied.grid);
        occupied.txtSearch->setFocus();
        QTest::keyClick(occupied.txtSearch, Qt::Key_Return);
        QVERIFY(!occupied.isVisible());

        InhouseList rack("Rack List", "");
        rack.show();
        QCOMPARE(rack.windowTitle(), QString("Rack List"));
        QCOMPARE(column(rack.grid, "Room No."), QStringList({"112", "101", "102", "201", "210", "301", "305"}));
        QCOMPARE(column(rack.grid, "Guest Name"), QStringList({"SITA", "RAM", "", "", "GITA", "HARI", ""}));

        // The printed list: the caption, a blank guest number for a vacant room, the count and the pax.
        QStringList pages;
        ReportOutput::setSink([&](Report &report, const QString &) { pages = reportPages(report); });
        rack.actPreview->trigger();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Rack List"));
        QVERIFY(pages[0].contains(QRegularExpression("102 +TWIN +VD")));
        QVERIFY(pages[0].contains(QRegularExpression("Total Room +7")));
        QVERIFY(pages[0].contains(QRegularExpression("Total Pax +10")));
        occupied.actPreview->trigger();
        QVERIFY(pages[0].contains(QRegularExpression("Total Room +2"))); // the search applies
        QVERIFY(pages[0].contains(QRegularExpression("Total Pax +4")));
    }

    // Preview prints the list's statement with its search through the register's layout;
    // the check-out register has a layout of its own with the check-out number and time.
    void printedRegisters()
    {
        Registers r;
        QStringList pages;
        QString mode;
        ReportOutput::setSink([&](Report &report, const QString &m) {
            pages = reportPages(report);
            mode = m;
        });
        CheckInRegister checkIns(&r.range);
        checkIns.show();
        checkIns.actPreview->trigger();
        QVERIFY(pages.isEmpty()); // nothing listed, nothing printed
        refresh(checkIns);
        search(checkIns, "it");
        checkIns.actPreview->trigger();
        QCOMPARE(mode, QString("Preview"));
        QCOMPARE(pages.size(), 1);
        for (const char *text : {"CheckIn Report", "From: 2083/08/01 To 2083/08/26", "Date: 2026/12/12", "2083/08/26",
                                 "Guest Name", "SITA", "GITA", "TRAVEL CO", "COLT"})
            QVERIFY2(pages[0].contains(text), text);
        QVERIFY(!pages[0].contains("RAM"));
        checkIns.actPrint->trigger();
        QCOMPARE(mode, QString("Print"));

        CheckOutRegister checkOuts(&r.range);
        checkOuts.show();
        refresh(checkOuts);
        checkOuts.actPreview->trigger();
        for (const char *text :
             {"Check Out Register", "Chk Out Id", "AHCO0000002", "JOHN", "11:30:00 AM", "2026/12/08"})
            QVERIFY2(pages[0].contains(text), text);
        QVERIFY(!pages[0].contains("Source"));
    }

    // Read back from the printed file, every value of the check-in register stands in its
    // own column: a source beside the room, a name too long for its column cut at its edge,
    // the headings apart, and a guest's name in Devanagari as typed.
    void printedCheckInRegisterKeepsEachValueInItsColumn()
    {
        Registers r;
        execSql("insert into bsource values (102, 'HIMALAYAN ADVENTURE TREKS AND EXPEDITIONS PVT LTD'), "
                "(103, 'EVEREST TOURS & TRAVELS')");
        execSql("update inhouse set sourceid=103 where chkinid=1");
        execSql("update inhouse set sourceid=102 where chkinid=4");
        execSql(QString::fromUtf8("update register set guestname='राम शर्मा' where guestid=1"));
        std::vector<PdfWord> words;
        ReportOutput::setSink([&](Report &report, const QString &) { words = reportWords(report); });
        CheckInRegister checkIns(&r.range);
        checkIns.show();
        refresh(checkIns);
        checkIns.actPreview->trigger();

        CheckInRegisterLayout layout;
        const double margin = layout.report.pageLayout().paintRect(QPageLayout::Millimeter).left();
        const QStringList fields = {"arrdate", "chkinid", "guestid",  "guestname", "paymode",
                                    "nop",     "depdate", "checkout", "sourcenm",  "roomno"};
        const auto inColumn = [&](const PdfWord &w, const QString &field) {
            const QRectF place = layout.report.element(field)->rect.translated(margin, 0);
            return w.box.left() >= place.left() - 0.3 && w.box.right() <= place.right() + 0.3;
        };
        // The words of a column on the line of a word, after checking that every word of
        // that line stands inside one column.
        const auto columnText = [&](const QString &on, const QString &field) {
            const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == on; });
            if (found == words.end())
                return "no " + on;
            QStringList texts;
            for (const PdfWord &w : lineOf(words, *found)) {
                if (std::none_of(fields.begin(), fields.end(), [&](const QString &f) { return inColumn(w, f); }))
                    return w.text + " is outside every column";
                if (inColumn(w, field))
                    texts << w.text;
            }
            return texts.join(' ');
        };
        QCOMPARE(columnText("TRAVELS", "sourcenm"), QString("EVEREST TOURS & TRAVELS"));
        QCOMPARE(columnText("TRAVELS", "roomno"), QString("101"));
        QCOMPARE(columnText("TRAVELS", "guestname"), QString::fromUtf8("राम शर्मा"));
        const QString cut = columnText("HIMALAYAN", "sourcenm");
        QVERIFY2(cut.size() > 20 && QString("HIMALAYAN ADVENTURE TREKS AND EXPEDITIONS PVT LTD").startsWith(cut) &&
                     !cut.endsWith("LTD"),
                 qPrintable(cut));
        QCOMPARE(columnText("HIMALAYAN", "roomno"), QString("210"));
        // The stay's flag reads as the grid shows it.
        QCOMPARE(columnText("TRAVELS", "checkout"), QString("No"));
        QCOMPARE(columnText("MAYA", "checkout"), QString("Yes"));
        QCOMPARE(columnText("Pax", "nop"), QString("Pax"));
        QCOMPARE(columnText("Pax", "depdate"), QString("Dep Date"));
        QCOMPARE(columnText("Pax", "checkout"), QString("Out"));
        QCOMPARE(columnText("Pax", "sourcenm"), QString("Source"));
    }

    // The export keeps a name in Devanagari as typed.
    void exportedDevanagariName()
    {
        Registers r;
        execSql(QString::fromUtf8("update register set guestname='राम शर्मा' where guestid=1"));
        CheckInRegister checkIns(&r.range);
        checkIns.show();
        refresh(checkIns);
        const QString file = dir.filePath("devanagari.xls");
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, ExportDialog::Excel}; });
        checkIns.actExport->trigger();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument page;
        page.setHtml(QString::fromLatin1(f.readAll()));
        QVERIFY(page.toPlainText().contains(QString::fromUtf8("राम शर्मा")));
    }

    // A failing print is shown, not dropped.
    void printErrorsAreShown()
    {
        Registers r;
        ReportOutput::setSink([](Report &, const QString &) {});
        PrintRegisterReport("select nothing from nowhere", "Preview", "From: a To b", "CheckIn Report");
        QCOMPARE(r.env.prompts().shown.size(), size_t(1));
        QCOMPARE(r.env.prompts().shown.front().kind, QString("error"));
    }

    // Export writes the period's rows without the search as an HTML page under the register's title.
    void exportedRegisters_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("check-in") << "in"
                                  << "CheckIn Register" << QStringList({"RAM", "MAYA", "SITA", "JOHN"});
        QTest::newRow("check-out") << "out"
                                   << "Checkout Register" << QStringList({"AHCO0000001", "AHCO0000002"});
        QTest::newRow("expected") << "expected"
                                  << "Expected Check Out List" << QStringList({"SITA", "GITA"});
    }
    void exportedRegisters()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        Registers r;
        std::unique_ptr<RegisterForm> shown = makeRegister(form, r.range);
        shown->show();
        refresh(*shown);
        search(*shown, "zz"); // the export leaves the search out
        const QString file = dir.filePath(form + ".html");
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, ExportDialog::Html}; });
        shown->actExport->trigger();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument page;
        page.setHtml(QString::fromLatin1(f.readAll()));
        const QString text = page.toPlainText();
        QVERIFY(text.contains(title));
        QVERIFY(text.contains("From: 2083/08/01 To 2083/08/26"));
        QVERIFY(text.contains("Date: 2026/12/12 (2083/08/26)"));
        for (const QString &t : texts)
            QVERIFY2(text.contains(t), qPrintable(t));
        QVERIFY(!text.contains("HARI"));
    }

    // F2 asks the master password; a wrong one opens nothing and leaves the list as it was.
    void editNeedsTheMasterPassword()
    {
        Registers r;
        CheckInRegister form(&r.range);
        form.show();
        refresh(form);
        search(form, "it");
        form.grid->setFocus();
        bool asked = false;
        whenModal([&](QWidget *modal) {
            auto *prompt = qobject_cast<MasterPasswordDialog *>(modal);
            QVERIFY(prompt);
            asked = true;
            prompt->txtPassword->setText("WRONG");
            prompt->checkPassword();
            // An edit form opened after all would show up here; it is closed and counted.
            whenModal([](QWidget *modal) {
                if (qobject_cast<CheckInEditForm *>(modal))
                    static_cast<QDialog *>(modal)->done(QDialog::Rejected);
            });
        });
        QTest::keyClick(form.grid, Qt::Key_F2);
        QVERIFY(asked);
        QCOMPARE(column(form.grid, "Guest Name"), QStringList({"SITA", "GITA"}));
        QCOMPARE(form.txtSearch->text(), QString("it"));
        QVERIFY(!form.findChild<CheckInEditForm *>());
    }

    // F2 with the master password opens the stay with every box filled; days 2 to 5 move
    // the departure to arrival + 5; Enter in the group box goes to the guest name and in
    // "To Room" posts; the guest's telephone and e-mail stay; the list returns to the stay.
    void editStayFromTheRegister()
    {
        Registers r;
        execSql("insert into register values (7, 'NINA', 'NP', 'VIP', 'LALITPUR', '9841000000', 'nina@example.com')");
        execSql("insert into inhouse (chkinid, arrdate, guestid, roomno, depdate, pax, sourceid, paymode, mplan, firm, "
                "fy, checkout, billtime, grname, toroom) values (7, '2026/12/09', 7, 401, '2026/12/11', 2, 101, "
                "'CARD', 'BB', 2, 'Z', 0, '', 'TREK GROUP', '402')");
        Session::current().fromDate = QDate(2026, 12, 1);
        CheckInRegister form(&r.range);
        form.show();
        refresh(form);
        search(form, "NINA");
        form.grid->setFocus();
        answerMasterPassword("MASTER");
        r.env.prompts().answers.push_back(Prompts::Yes); // "All Information Correct"
        QStringList filled;
        QDate departure;
        QString afterGroup; // the focused box after Enter in the group box (the form is gone after the post)
        whenModal([&](QWidget *modal) {
            auto *edit = qobject_cast<CheckInEditForm *>(modal);
            QVERIFY(edit);
            filled << edit->windowTitle() << edit->lblHeading->text() << edit->dateRes->date().toString("yyyy/MM/dd")
                   << edit->txtSourceId->text() << edit->txtSourceName->text() << edit->txtDay->text()
                   << edit->dateDeparture->date().toString("yyyy/MM/dd") << edit->cboMeal->currentText()
                   << edit->cboPayment->currentText() << edit->txtGroupName->text() << edit->txtRoomNo->text()
                   << edit->txtGuestName->text() << edit->cboClass->currentText() << edit->txtPax->text()
                   << edit->txtNatId->text() << edit->txtAddress->text() << edit->txtToRoom->text();
            QVERIFY(!edit->txtRoomNo->isEnabled());
            QVERIFY(!edit->findChild<QAction *>("actEdit")); // no line to take back with F2
            edit->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(edit));
            edit->txtGroupName->setFocus();
            QTest::keyClick(edit->txtGroupName, Qt::Key_Return);
            afterGroup = edit->focusWidget() ? edit->focusWidget()->objectName() : QString();
            edit->txtDay->setFocus();
            edit->txtDay->selectAll();
            QTest::keyClicks(edit->txtDay, "5");
            edit->txtToRoom->setFocus(); // leaving the nights sets the departure
            departure = edit->dateDeparture->date();
            QTest::keyClick(edit->txtToRoom, Qt::Key_Return);
        });
        QTest::keyClick(form.grid, Qt::Key_F2);
        QCOMPARE(filled,
                 QStringList({"Guest Check In", "CHECK IN EDIT", "2026/12/09", "101", "TRAVEL CO", "2", "2026/12/11",
                              "BB", "CARD", "TREK GROUP", "401", "NINA", "VIP", "2", "NP", "LALITPUR", "402"}));
        QCOMPARE(afterGroup, QString("txtGuestName"));
        QCOMPARE(departure, QDate(2026, 12, 14));
        QCOMPARE(r.env.prompts().texts(), QStringList({"All Information Correct", "7 : NINA"}));

        QCOMPARE(sqlValue("select depdate from inhouse where chkinid=7").toString(), QString("2026/12/14"));
        QCOMPARE(sqlValue("select arrdate||' '||roomno||' '||checkout||' '||firm||' '||fy from inhouse "
                          "where chkinid=7")
                     .toString(),
                 QString("2026/12/09 401 0 1 ") + Session::current().fiscalPrefix);
        QCOMPARE(sqlValue("select telephone||' '||email from register where guestid=7").toString(),
                 QString("9841000000 nina@example.com"));
        QCOMPARE(form.txtSearch->text(), QString());
        QCOMPARE(form.grid->model()->rowCount(), 6);
        QCOMPARE(form.current("chkinid").toInt(), 7);
    }

    // An edit of a stay that has checked out keeps it checked out, in its room, and leaves
    // the rack alone.
    void editKeepsACheckedOutStayClosed()
    {
        Registers r;
        CheckInEditForm edit;
        QVERIFY(edit.loadStay(5));
        QVERIFY(!edit.loadStay(99));
        QCOMPARE(edit.txtGuestName->text(), QString("JOHN"));
        // A long name or address shows its start.
        QCOMPARE(edit.txtGuestName->cursorPosition(), 0);
        QCOMPARE(edit.txtAddress->cursorPosition(), 0);
        edit.txtGuestName->setText("JOHN SMITH");
        r.env.prompts().answers.push_back(Prompts::Yes);
        edit.post();
        QCOMPARE(sqlValue("select roomno||' '||checkout from inhouse where chkinid=5").toString(), QString("102 1"));
        QCOMPARE(sqlValue("select guestname from register where guestid=5").toString(), QString("JOHN SMITH"));
        QCOMPARE(countRows("select count(*) from roomrack where roomno=102 and rmstatus='VD' and guestid=0"), 1);
        QVERIFY(edit.result() == QDialog::Accepted);
    }

    // Past the nationality's lookup the focus is in the address, with the stored one offered:
    // the address the clerk types replaces it.
    void editTypedOverTheOfferedAddressStoresWhatWasTyped()
    {
        Registers r;
        CheckInEditForm edit;
        QVERIFY(edit.loadStay(1));
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        whenModal(
            [](QWidget *seek) {
                auto *box = seek->findChild<QLineEdit *>("txtSearch");
                QTest::keyClicks(box, "ind");
                QTest::keyClick(box, Qt::Key_Return);
            },
            &edit);
        edit.txtPax->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit.txtPax, Qt::Key_Return); // into the nationality box: its lookup
        QTRY_COMPARE(edit.focusWidget(), edit.txtAddress);
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QTest::keyClicks(edit.txtAddress, "pokhara");
        r.env.prompts().answers.push_back(Prompts::Yes);
        edit.post();
        QCOMPARE(sqlValue("select natid||' '||address from register where guestid=1").toString(),
                 QString("IN POKHARA"));
    }

    // Refused edits write nothing and leave the form open as it was.
    void refusedEditsWriteNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("outside the fiscal period") << "fiscal" << QStringList({"The Date Is Beyond Fiscal Period"});
        QTest::newRow("persons missing") << "pax" << QStringList({"Enter a number of persons from 1 to 99."});
        QTest::newRow("answered No") << "no" << QStringList({"All Information Correct"});
    }
    void refusedEditsWriteNothing()
    {
        QFETCH(QString, refusal);
        QFETCH(QStringList, texts);
        Registers r;
        CheckInEditForm edit;
        QVERIFY(edit.loadStay(1));
        edit.txtGuestName->setText("RAMESH");
        edit.txtDay->setText("9");
        edit.dateDeparture->setDate(QDate(2026, 12, 10));
        if (refusal == "fiscal")
            Session::current().fiscalEnd = QDate(2026, 12, 11);
        if (refusal == "pax")
            edit.txtPax->clear();
        r.env.prompts().answers.push_back(refusal == "no" ? Prompts::No : Prompts::Yes);
        edit.post();
        QCOMPARE(r.env.prompts().texts(), texts);
        QCOMPARE(sqlValue("select guestname from register where guestid=1").toString(), QString("RAM"));
        QCOMPARE(sqlValue("select depdate from inhouse where chkinid=1").toString(), QString("2026/12/14"));
        QCOMPARE(edit.txtGuestName->text(), QString("RAMESH"));
        QVERIFY(edit.result() != QDialog::Accepted);
    }

    // Another workstation moves the stay or renames its guest while the edit is open: the
    // post is refused with nothing written and the form shows the stay as stored; posted
    // again, it saves.
    void editOfAStayChangedElsewhereIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("shown"); // room and guest name
        QTest::newRow("room change") << "update inhouse set roomno=201 where chkinid=1"
                                     << "Stay 1"
                                     << "201 RAM";
        QTest::newRow("guest renamed") << "update register set guestname='RAMU' where guestid=1"
                                       << "Guest 1"
                                       << "101 RAMU";
    }
    void editOfAStayChangedElsewhereIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        QFETCH(QString, shown);
        Registers r;
        OtherWorkstation other(r.env.databaseFile());
        CheckInEditForm edit;
        QVERIFY(edit.loadStay(1));
        other.at([&] { execSql(change); });
        edit.txtDay->setText("9");
        edit.dateDeparture->setDate(QDate(2026, 12, 24));
        r.env.prompts().answers.push_back(Prompts::Yes);
        edit.post();
        QCOMPARE(r.env.prompts().last(), refusal + " was changed at another workstation after this form read it. "
                                                   "Nothing was saved: the form now shows it as stored.");
        QCOMPARE(sqlValue("select depdate from inhouse where chkinid=1").toString(), QString("2026/12/14"));
        QCOMPARE(edit.txtRoomNo->text() + " " + edit.txtGuestName->text(), shown);
        QCOMPARE(edit.dateDeparture->date(), QDate(2026, 12, 14));

        edit.dateDeparture->setDate(QDate(2026, 12, 24));
        r.env.prompts().answers.push_back(Prompts::Yes);
        edit.post();
        QVERIFY(edit.result() == QDialog::Accepted);
        QCOMPARE(sqlValue("select depdate||' '||roomno from inhouse where chkinid=1").toString(),
                 QString("2026/12/24 ") + shown.section(' ', 0, 0));
    }

    // The menu items open the registers under their captions; each one, with its period set,
    // previews its rows, and the registers of a period export them.
    void openedFromTheMenu_data()
    {
        QTest::addColumn<MenuItem>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::newRow("check-in register") << MenuItem::CheckInRegister << "CheckIn Report" << 5;
        QTest::newRow("check-out register") << MenuItem::CheckOutRegister << "Check Out Register" << 2;
        QTest::newRow("expected") << MenuItem::ExpectedCheckOutList << "Expected Check Out List" << 2;
        QTest::newRow("rack list") << MenuItem::RackList << "Rack List" << 7;
        QTest::newRow("inhouse list") << MenuItem::InhouseList << "Inhouse List" << 4;
    }
    void openedFromTheMenu()
    {
        QFETCH(MenuItem, item);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        Registers r;
        RegisterFrontOfficeCommands();
        int printed = 0;
        ReportOutput::setSink([&](Report &report, const QString &) { printed = report.pageCount(); });
        const QString file = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".xls");
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, ExportDialog::Excel}; });
        QString shown;
        int listed = -1;
        whenModal([&](QWidget *modal) {
            auto *form = qobject_cast<DateRangeReportForm *>(modal);
            QVERIFY(form);
            shown = form->windowTitle();
            if (form->btnDateRange->isVisible())
                refresh(*form);
            listed = form->grid->model()->rowCount();
            form->actPreview->trigger();
            if (auto *exported = form->findChild<QAction *>("actExport"))
                exported->trigger();
            form->close();
        });
        QVERIFY(MenuCommands::run(item, {nullptr, &r.range, nullptr}));
        QCOMPARE(shown, caption);
        QCOMPARE(listed, rows);
        QCOMPARE(printed, 1);
        QCOMPARE(QFile::exists(file), item != MenuItem::RackList && item != MenuItem::InhouseList);
    }
};

QTEST_MAIN(TestRegisters)
#include "tst_registers.moc"
