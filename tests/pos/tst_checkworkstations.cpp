// Checks typed at several workstations at once, two of them often under one login: each
// keeps, saves and drops only its own lines, a KOT/BOT number or an item taken meanwhile at
// another workstation stops the save, and a bill paid at its guest's check-out stays as it
// was paid. The program's own application object runs the forms, as it does on a desktop.

#include "OtherWorkstation.h"
#include "TestEnv.h"

#include "core/PosCheck.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/ProgramApplication.h"
#include "platform/Database.h"
#include "pos/CheckEntryDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

QString post(PosCheck &check, bool printed)
{
    Transaction t;
    const QString number = check.post(printed);
    t.commit();
    return number;
}

void addLine(PosCheck &check, const QString &kot)
{
    check.addLine({.itemNo = 101,
                   .qty = 1,
                   .rate = 100,
                   .particular = QStringLiteral("TEA"),
                   .kot = kot,
                   .type = QStringLiteral("KOT")});
}

// The demonstration items.
void add(PosCheck &check, int item, const QString &kot = QStringLiteral("1"), const QString &type = "KOT")
{
    const QString name = sqlValue("select particular from pitem where itemid=" + QString::number(item)).toString();
    const double rate = sqlValue("select rate from pitem where itemid=" + QString::number(item)).toDouble();
    check.addLine({.itemNo = item, .qty = 1, .rate = rate, .particular = name, .kot = kot, .type = type});
}

QStringList particulars(const PosCheck &check)
{
    QStringList names;
    for (const PosCheck::Line &line : check.lines())
        names << line.particular;
    return names;
}

// The saved lines of a table's checks, in the order they were typed.
QStringList savedLines(const QString &table)
{
    QStringList names;
    Query q;
    q.add("select particular from pdetail where tblno=:t order by sn");
    q.bind("t", table);
    q.open();
    for (; !q.eof(); q.next())
        names << q.str("particular");
    return names;
}

// The item lookup left without a choice: the boxes are typed into instead.
std::optional<ItemChoice> noItem(QWidget *)
{
    return std::nullopt;
}

// A line typed into the form's boxes and written with Enter in the KOT box.
void typeLine(CheckEntryDialog &form, int item, const QString &kot)
{
    form.txtItemNo->setText(QString::number(item));
    form.txtParticular->setText(
        sqlValue("select particular from pitem where itemid=" + QString::number(item)).toString());
    form.txtQty->setText("1");
    form.txtRate->setText(sqlValue("select rate from pitem where itemid=" + QString::number(item)).toString());
    form.cboKotType->setCurrentIndex(0);
    form.txtKot->setText(kot);
    form.txtKot->setFocus();
    QTest::keyClick(form.txtKot, Qt::Key_Return);
}

void startTable(CheckEntryDialog &form, const QString &table)
{
    form.txtTableNo->setFocus();
    form.txtTableNo->setText(table);
    QTest::keyClick(form.txtTableNo, Qt::Key_Return);
}

QStringList errors(const RecordingPrompts &prompts)
{
    QStringList texts;
    for (const auto &shown : prompts.shown)
        if (shown.kind == "error")
            texts << shown.text;
    return texts;
}

} // namespace

class CheckWorkstationsTest : public QObject {
    Q_OBJECT
private slots:
    void aStaleCheckIsNotSavedOverTheCheckThatTookItsNumber_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << true;
        QTest::newRow("kept open") << false;
    }

    void aStaleCheckIsNotSavedOverTheCheckThatTookItsNumber()
    {
        QFETCH(bool, printed);
        TestEnv env;
        execSql("insert into pitem (itemid, ittype, particular, rate) values (101, 'BEVERAGE', 'TEA', 100)");
        PosCheck here;
        here.tableNo = QStringLiteral("5");
        addLine(here, "1");
        const QString number = post(here, false);
        here.clear();
        QVERIFY(here.loadOpen(number));

        // The other workstation, with a scratch table of its own.
        Session::current().userId = 2;
        {
            PosCheck there;
            QVERIFY(there.loadOpen(number));
            post(there, true);
            there.clear();
            there.tableNo = QStringLiteral("6");
            addLine(there, "2");
            addLine(there, "2");
            QCOMPARE(post(there, false), number); // the number is free again
        }
        Session::current().userId = 1;

        addLine(here, "3");
        {
            Transaction t;
            QVERIFY_THROWS_EXCEPTION(DbError, here.post(printed));
        }
        QCOMPARE(sqlValue("select tblno from posbook where inv_no='" + number + "'").toString(), QString("6"));
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + number + "'"), 2);
        QCOMPARE(countRows("select count(*) from posbook where tblno='5'"), 1); // printed once, not twice
    }

    // One login at two workstations: each check holds and saves the lines typed at its own
    // workstation. On one table the second save is refused and keeps its lines for the
    // open check the first one made.
    void checksTypedSideBySideSaveTheirOwnLines_data()
    {
        QTest::addColumn<QString>("tableB");
        QTest::newRow("two tables") << "10";
        QTest::newRow("one table") << "9";
    }
    void checksTypedSideBySideSaveTheirOwnLines()
    {
        QFETCH(QString, tableB);
        TestEnv env(true);
        OtherWorkstation b(env.databaseFile());
        PosCheck a;
        a.tableNo = "9";
        add(a, 107); // COCA COLA
        std::unique_ptr<PosCheck> atB;
        b.at([&] {
            atB = std::make_unique<PosCheck>();
            atB->tableNo = tableB;
            add(*atB, 108, "2", "BOT"); // EVEREST BEER
        });
        add(a, 106); // MINERAL WATER
        QCOMPARE(particulars(a), QStringList({"COCA COLA", "MINERAL WATER"}));
        QCOMPARE(a.totals().amount, QString("150.00"));
        post(a, false);
        QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "MINERAL WATER"}));

        QStringList linesAtB;
        QString refusal;
        b.at([&] {
            linesAtB = particulars(*atB);
            try {
                post(*atB, false);
            } catch (const DbError &e) {
                refusal = e.text();
            }
            atB.reset();
        });
        QCOMPARE(linesAtB, QStringList({"EVEREST BEER"}));
        if (tableB == "9") {
            QVERIFY(refusal.startsWith("Table 9 has the open check AHPS0000001 already"));
            QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "MINERAL WATER"}));
        } else {
            QCOMPARE(refusal, QString());
            QCOMPARE(savedLines("10"), QStringList({"EVEREST BEER"}));
        }
        // Dropping its lines at B left A's scratch lines working.
        a.clear();
        add(a, 106);
        QCOMPARE(particulars(a), QStringList({"MINERAL WATER"}));
    }

    // Check entry opened and closed at another workstation of the same login: the form
    // here goes on typing, saving and starting checks.
    void closingCheckEntryAtOneLeavesTheOtherWorking()
    {
        TestEnv env(true);
        Session::current().config.basedOn = "TABLE";
        OtherWorkstation b(env.databaseFile());
        CheckEntryDialog a(CheckEntryDialog::Mode::Entry);
        a.dialogs.chooseItem = noItem;
        a.show();
        startTable(a, "9");
        typeLine(a, 107, "1");
        b.at([&] {
            CheckEntryDialog there(CheckEntryDialog::Mode::Entry);
            there.dialogs.chooseItem = noItem;
            there.show();
            startTable(there, "9");
            typeLine(there, 108, "2");
            env.prompts().answers = {Prompts::Yes};
            there.btnClose->click(); // "Abort Billing", and the form is gone
        });
        typeLine(a, 106, "1");
        QCOMPARE(particulars(a.check()), QStringList({"COCA COLA", "MINERAL WATER"}));
        env.prompts().answers = {Prompts::Yes};
        a.btnSave->click();
        QCOMPARE(env.prompts().last(), QString("Check: AHPS0000001"));
        QCOMPARE(savedLines("9"), QStringList({"COCA COLA", "MINERAL WATER"}));
        startTable(a, "11");
        typeLine(a, 104, "3");
        QCOMPARE(particulars(a.check()), QStringList({"CHICKEN MOMO"}));
        QVERIFY(errors(env.prompts()).isEmpty());
        QVERIFY(a.isVisible());
    }

    // A number typed while it was free, saved meanwhile on another check: the save is
    // refused with nothing written and the lines kept. Numbers compare by value.
    void aKotNumberSavedMeanwhileStopsTheSave_data()
    {
        QTest::addColumn<QString>("typedHere");
        QTest::addColumn<QString>("savedThere");
        QTest::newRow("777") << "777"
                             << "777";
        QTest::newRow("015 and 15") << "015"
                                    << "15";
    }
    void aKotNumberSavedMeanwhileStopsTheSave()
    {
        QFETCH(QString, typedHere);
        QFETCH(QString, savedThere);
        TestEnv env(true);
        OtherWorkstation c(env.databaseFile());
        PosCheck b;
        b.tableNo = "40";
        add(b, 107, "3", "KOT");
        add(b, 108, typedHere, "BOT");
        QString savedAtC;
        c.at([&] {
            PosCheck atC;
            atC.tableNo = "41";
            add(atC, 108, savedThere, "BOT");
            savedAtC = post(atC, false);
        });
        try {
            Transaction t;
            b.post(false);
            QFAIL("saved under a number saved meanwhile");
        } catch (const DbError &e) {
            QCOMPARE(e.text(), "KOT/BOT Already Exists: BOT " + typedHere + ". Nothing was saved.");
        }
        QCOMPARE(countRows("select count(*) from posbook"), 1);
        QCOMPARE(countRows("select count(*) from pdetail"), 1);
        QCOMPARE(b.lines().size(), 2);

        // A number the check carried when it was loaded is its own, and a KOT is no BOT.
        c.at([&] {
            PosCheck atC;
            QVERIFY(atC.loadOpen(savedAtC));
            add(atC, 104, savedThere, "KOT");
            QCOMPARE(post(atC, false), savedAtC);
        });
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + savedAtC + "'"), 2);
    }

    void anItemDeletedMeanwhileStopsTheSave()
    {
        TestEnv env(true);
        OtherWorkstation other(env.databaseFile());
        PosCheck check;
        check.tableNo = "9";
        add(check, 107);
        add(check, 106);
        other.at([] { execSql("delete from pitem where itemid=106"); });
        try {
            Transaction t;
            check.post(true);
            QFAIL("saved with an item that no longer exists");
        } catch (const DbError &e) {
            QCOMPARE(e.text(), QString("Item 106 MINERAL WATER no longer exists: it was deleted at another "
                                       "workstation. Nothing was saved."));
        }
        QCOMPARE(countRows("select count(*) from posbook") + countRows("select count(*) from pdetail"), 0);
        QCOMPARE(check.lines().size(), 2);
    }

    // A room check that the guest's check-out paid: Edit Printed Check and Allowance Check
    // neither load it nor, when the check-out came after the load, save or unsettle it.
    void aBillPaidAtCheckOutIsNotChangedOrUnsettled_data()
    {
        QTest::addColumn<bool>("allowance");
        QTest::addColumn<bool>("checkedOutAfterLoading");
        QTest::newRow("edit printed") << false << false;
        QTest::newRow("edit printed, check-out after the load") << false << true;
        QTest::newRow("allowance") << true << false;
        QTest::newRow("allowance, check-out after the load") << true << true;
    }
    void aBillPaidAtCheckOutIsNotChangedOrUnsettled()
    {
        QFETCH(bool, allowance);
        QFETCH(bool, checkedOutAfterLoading);
        TestEnv env(true);
        execSql("insert into register (guestid, guestname) values (7, 'RAM BAHADUR')");
        execSql("update roomrack set rmstatus='OC', guestid=7 where roomno=201");
        execSql("insert into inhouse (guestid, roomno, checkout) values (7, 201, 0)");
        QString bill;
        {
            PosCheck check;
            check.room = true;
            check.tableNo = "201";
            check.guestId = 7;
            add(check, 104);
            Transaction t;
            bill = check.post(true);
            SettleCheck(bill, SettlementKind::Inhouse, 201, 7, 0);
            t.commit();
        }
        const QString checkOut = "update inhouse set checkout=1 where guestid=7";
        const QString refusal = "Check " + bill +
                                " was paid at the guest's check-out: it cannot be %1. Nothing was "
                                "written.";
        const QString stored = "select count(*) from posbook where settled=1 and amount=380 and inv_no='" + bill + "'";

        if (!checkedOutAfterLoading) {
            execSql(checkOut);
            CheckEntryDialog form(allowance ? CheckEntryDialog::Mode::Allowance : CheckEntryDialog::Mode::EditPrinted);
            form.show();
            form.txtCheckNo->setText(bill);
            QTest::keyClick(form.txtCheckNo, Qt::Key_Return);
            QCOMPARE(errors(env.prompts()), QStringList({refusal.arg("changed or unsettled")}));
            QVERIFY(form.check().lines().isEmpty());
            QCOMPARE(countRows(stored), 1);
            return;
        }
        PosCheck check;
        QVERIFY(allowance ? check.loadSettled(bill) : check.loadPrinted(bill));
        OtherWorkstation other(env.databaseFile());
        other.at([&] { execSql(checkOut); });
        add(check, 106);
        try {
            Transaction t;
            if (allowance)
                UnsettleCheck(bill);
            else
                check.post(true);
            QFAIL("a bill paid at check-out was changed");
        } catch (const DbError &e) {
            QCOMPARE(e.text(), refusal.arg(allowance ? "unsettled" : "changed"));
        }
        QCOMPARE(countRows(stored), 1);
    }
};

int main(int argc, char *argv[])
{
    ProgramApplication app(argc, argv);
    CheckWorkstationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checkworkstations.moc"
