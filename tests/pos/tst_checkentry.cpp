#include "ModalDriver.h"
#include "TestEnv.h"

#include "core/CheckNet.h"
#include "core/PosCheck.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/MasterGrid.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/CheckEntryDialog.h"
#include "pos/DisplayCheckDialog.h"
#include "pos/SettleDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QtTest>
#include <deque>

namespace {

void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

const ItemChoice Soup{101, "SOUP", 100};     // FOOD, 10 % service charge, 13 % VAT
const ItemChoice Tea{102, "TEA", 5};         // BEVERAGE, none
const ItemChoice Misc{103, "MISC. FOOD", 0}; // FOOD, name and rate typed at the table
const StayChoice Ram{201, 7, "RAM BAHADUR"}; // the guest staying in room 201

// Items, and guest 7 staying in room 201.
void seed()
{
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (101, 'FOOD', 'SOUP', 100, 13, "
            "10)");
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (102, 'BEVERAGE', 'TEA', 5, 0, "
            "0)");
    execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (103, 'FOOD', 'MISC. FOOD', "
            "0, 0, 0)");
    execSql("insert into register (guestid, guestname) values (7, 'RAM BAHADUR')");
    execSql("insert into roomrack (roomno, rmstatus, guestid) values (201, 'OC', 7)");
    execSql("insert into inhouse (guestid, roomno, checkout) values (7, 201, 0)");
    execSql("insert into bsource (sourceid, sourcenm) values (101, 'TRAVEL DESK')");
    Session::current().config.basedOn = "TABLE";
    Session::current().config.directSettle = "NO";
}

// The lookups, the copies and the settlement answered by the test; the bills counted.
struct Answers {
    std::deque<ItemChoice> items;
    std::deque<StayChoice> stays;
    int staysAsked = 0;
    int copies = 1;
    QStringList settleAsked;
    std::function<void(const QString &)> settle;
    QStringList printed; // mode of each bill sent out

    Answers()
    {
        ReportOutput::setSink([this](Report &, const QString &mode) { printed << mode; });
    }
    ~Answers() { ReportOutput::setSink({}); }

    CheckDialogs dialogs()
    {
        CheckDialogs d;
        d.chooseItem = [this](QWidget *) -> std::optional<ItemChoice> {
            if (items.empty())
                return std::nullopt;
            const ItemChoice item = items.front();
            items.pop_front();
            return item;
        };
        d.chooseStay = [this](QWidget *) -> std::optional<StayChoice> {
            ++staysAsked;
            if (stays.empty())
                return std::nullopt;
            const StayChoice stay = stays.front();
            stays.pop_front();
            return stay;
        };
        d.askCopies = [this](QWidget *) { return copies; };
        d.settle = [this](QWidget *, const QString &invNo) {
            settleAsked << invNo;
            if (settle)
                settle(invNo);
        };
        return d;
    }
};

QWidget *focused()
{
    return QApplication::focusWidget();
}

// A box entered as Tab or an Enter move enters it; the lookup that opens on entering it
// has answered when this returns.
void enter(QWidget *box)
{
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Enter in a box; a lookup that opens where Enter moves the focus has answered when this
// returns.
void pressEnter(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Counts the repaints of a widget, as a caret blinking in it causes them.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// One line along the Enter chain: the item box opens the lookup, then quantity, rate,
// particular and the KOT box, where Enter writes the line.
void typeLine(CheckEntryDialog &form, Answers &answers, const ItemChoice &item, int qty, int type, const QString &kot)
{
    answers.items.push_back(item);
    enter(form.txtItemNo);
    QCOMPARE(focused(), form.txtQty);
    form.txtQty->selectAll();
    QTest::keyClicks(form.txtQty, QString::number(qty));
    pressEnter(form.txtQty);
    QCOMPARE(focused(), form.txtRate);
    pressEnter(form.txtRate);
    QCOMPARE(focused(), form.txtParticular);
    pressEnter(form.txtParticular);
    QCOMPARE(focused(), form.txtKot);
    form.cboKotType->setCurrentIndex(type);
    form.txtKot->selectAll();
    QTest::keyClicks(form.txtKot, kot);
    pressEnter(form.txtKot);
}

// A table number typed and entered: a new check goes on to the server.
void startTable(CheckEntryDialog &form, const QString &table)
{
    form.cboTableRoom->setFocus();
    QTest::keyClick(form.cboTableRoom, Qt::Key_Return);
    QCOMPARE(focused(), form.txtTableNo);
    QTest::keyClicks(form.txtTableNo, table);
    QTest::keyClick(form.txtTableNo, Qt::Key_Return);
}

QString postCheck(PosCheck &check, bool printed)
{
    Transaction t;
    const QString number = check.post(printed);
    t.commit();
    return number;
}

// A printed table bill of SOUP and TEA, under the table's number as KOT and as BOT: net
// 124.30 + 10.00.
QString printedBill(const QString &table)
{
    PosCheck check;
    check.tableNo = table;
    check.addLine({.itemNo = 101, .qty = 1, .rate = 100, .particular = "SOUP", .kot = table, .type = "KOT"});
    check.addLine({.itemNo = 102, .qty = 2, .rate = 5, .particular = "TEA", .kot = table, .type = "BOT"});
    return postCheck(check, true);
}

void settleInCash(const QString &invNo)
{
    Transaction t;
    SettleCheck(invNo, SettlementKind::Cash, 0, 0, 0);
    t.commit();
}

QVariant column(const QString &invNo, const QString &name, const QString &table = "posbook")
{
    Query q;
    q.add("select " + name + " from " + table + " where inv_no=:n");
    q.bind("n", invNo);
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

int linesOf(const QString &invNo)
{
    return countRows("select count(*) from pdetail where inv_no='" + invNo + "'");
}

double checkoutBalance(int guestId)
{
    return sqlValue("select sum(" + CheckNetSql() +
                    QString(") from posbook where sourceid=0 and guestid=%1").arg(guestId))
        .toDouble();
}

} // namespace

class TestCheckEntry : public QObject {
    Q_OBJECT

private slots:
    // Saved as an open check, printed from the display under a bill number (one bill per
    // copy), settled in cash with one receipt, and gone from the display.
    void tableCheckFromEntryToCashSettlement()
    {
        TestEnv env;
        seed();
        Answers answers;
        QString openNo;
        {
            CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
            form.dialogs = answers.dialogs();
            showActive(&form);
            QCOMPARE(form.cboTableRoom->currentText(), QString("Table"));
            QVERIFY(!form.txtCheckNo->isEnabled());
            startTable(form, "5");
            QCOMPARE(focused(), form.txtServer);
            QTest::keyClicks(form.txtServer, "HARI");
            QTest::keyClick(form.txtServer, Qt::Key_Return);
            QTest::keyClicks(form.txtCovers, "2");
            pressEnter(form.txtCovers);
            // The chain goes on to the item lookup; with nothing left to take it ends on Save.
            QCOMPARE(focused(), form.btnSave);
            typeLine(form, answers, Soup, 1, 0, "11");
            typeLine(form, answers, Tea, 2, 1, "11");
            typeLine(form, answers, Soup, 2, 0, "11"); // lines of one check share their KOT
            QCOMPARE(focused(), form.btnSave);
            QCOMPARE(form.check().lines().size(), 3);
            QCOMPARE(form.totalBoxes.net->text(), QString("382.90"));
            env.prompts().answers = {Prompts::Yes};
            QTest::keyClick(form.btnSave, Qt::Key_Return);
            openNo = form.checkNo();
            QCOMPARE(openNo, Session::current().fiscalPrefix + Session::current().firmType + "PS0000001");
            QCOMPARE(env.prompts().last(), "Check: " + openNo);
            QVERIFY(form.check().lines().isEmpty());
            QVERIFY(form.txtTableNo->text().isEmpty());
            QCOMPARE(focused(), form.cboTableRoom);
        }
        QCOMPARE(column(openNo, "printed").toInt(), 0);
        QCOMPARE(column(openNo, "server").toString(), QString("HARI"));
        QCOMPARE(linesOf(openNo), 3);

        DisplayCheckDialog display(nullptr);
        display.dialogs = answers.dialogs();
        QCOMPARE(display.gridChecks->current("inv_no").toString(), openNo);
        QCOMPARE(display.gridLines->rows()->rowCount(), 3);
        // Settling waits for the bill.
        display.settleCheck();
        QCOMPARE(env.prompts().last(), QString("Print Incomplete"));
        QVERIFY(answers.settleAsked.isEmpty());

        answers.copies = 2;
        env.prompts().reset();
        env.prompts().answers = {Prompts::Yes, Prompts::No}; // print it; settle later
        whenModal([](QWidget *entry) {
            auto *form = static_cast<CheckEntryDialog *>(entry);
            QVERIFY(!form->panelLine->isEnabled() && !form->btnSave->isEnabled());
            form->btnSavePrint->click();
        });
        display.printCheck();
        const QString billNo = display.gridChecks->current("inv_no").toString();
        QVERIFY(billNo.mid(2, 2) == "SP");
        QCOMPARE(answers.printed, QStringList({"Print", "Print"}));
        QCOMPARE(env.prompts().texts(), QStringList({"All Information Correct", "Check: " + billNo, "Are You Sure"}));
        QCOMPARE(env.prompts().shown.back().caption, QString("Bill Settle ?"));
        QVERIFY(column(openNo, "printed").isNull());
        QCOMPARE(column(billNo, "printed").toInt(), 1);
        QCOMPARE(linesOf(billNo), 3);
        QCOMPARE(display.gridChecks->current("printed").toInt(), 1);

        display.printCheck();
        QCOMPARE(env.prompts().last(), QString("Alredy Printed"));

        display.dialogs.settle = CheckDialogs::standard().settle;
        env.prompts().answers = {Prompts::Yes};
        whenModal([](QWidget *dialog) { static_cast<SettleDialog *>(dialog)->btnSettle->click(); });
        display.settleCheck();
        QCOMPARE(countRows("select count(*) from receipt"), 1);
        QCOMPARE(sqlValue("select amount from receipt").toDouble(), 382.90);
        QCOMPARE(display.gridChecks->rows()->rowCount(), 0);
        QCOMPARE(display.gridLines->rows()->rowCount(), 0);
    }

    // A room check takes the occupant from the in-house lookup, is charged to the room and
    // is part of the guest's check-out balance; a room check is asked to settle even when
    // table checks are settled directly.
    void roomCheckChargedToTheGuest()
    {
        TestEnv env;
        seed();
        Session::current().config.basedOn = "ROOM";
        Session::current().config.directSettle = "YES";
        Answers answers;
        answers.stays = {Ram};
        answers.settle = [](const QString &invNo) {
            Transaction t;
            SettleCheck(invNo, SettlementKind::Inhouse, 201, 7, 0);
            t.commit();
        };
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        QCOMPARE(form.cboTableRoom->currentText(), QString("Room"));
        form.cboTableRoom->setFocus();
        pressEnter(form.cboTableRoom);
        QCOMPARE(form.txtTableNo->text(), QString("201"));
        QCOMPARE(form.txtGuestName->text(), QString("7 RAM BAHADUR"));
        QCOMPARE(focused(), form.txtServer);
        typeLine(form, answers, Soup, 1, 0, "5");
        env.prompts().answers = {Prompts::Yes, Prompts::Yes};
        form.btnSavePrint->click();
        const QString billNo = form.checkNo();
        QCOMPARE(answers.settleAsked, QStringList{billNo});
        QCOMPARE(answers.printed.size(), 1);
        QCOMPARE(column(billNo, "roomno").toInt(), 201);
        QCOMPARE(column(billNo, "guestid").toInt(), 7);
        QCOMPARE(column(billNo, "settled").toInt(), 1);
        QCOMPARE(checkoutBalance(7), 124.30);
        QVERIFY(form.isVisible()); // ready for the next check

        // A table check printed with DIRECTSETTLE "YES" is not asked to settle.
        env.prompts().reset();
        form.cboTableRoom->setCurrentIndex(0);
        startTable(form, "8");
        typeLine(form, answers, Tea, 1, 1, "5");
        env.prompts().answers = {Prompts::Yes};
        form.btnSavePrint->click();
        QCOMPARE(answers.settleAsked.size(), 1);
        QVERIFY(!env.prompts().texts().contains("Are You Sure"));
        QCOMPARE(column(form.checkNo(), "settled").toInt(), 0);
    }

    // Changing Table/Room drops the guest and the check; a room check is never saved
    // without its guest.
    void guestFollowsTheRoom()
    {
        TestEnv env;
        seed();
        Session::current().config.basedOn = "ROOM";
        Answers answers;
        answers.stays = {Ram};
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        enter(form.txtTableNo);
        QCOMPARE(form.check().guestId, 7);
        typeLine(form, answers, Soup, 1, 0, "3");

        form.cboTableRoom->setCurrentIndex(0);
        QVERIFY(form.txtTableNo->text().isEmpty() && form.txtGuestName->text().isEmpty());
        QCOMPARE(form.check().guestId, 0);
        QVERIFY(form.check().lines().isEmpty());
        QVERIFY(!form.txtTableNo->isReadOnly());
        // The table typed and left with Tab rather than Enter.
        form.txtTableNo->setFocus();
        QTest::keyClicks(form.txtTableNo, "9");
        typeLine(form, answers, Soup, 1, 0, "3");
        env.prompts().answers = {Prompts::Yes};
        form.btnSave->click();
        QCOMPARE(column(form.checkNo(), "guestid").toInt(), 0);
        QCOMPARE(column(form.checkNo(), "roomno").toInt(), 0);
        QCOMPARE(checkoutBalance(7), 0.0);

        // An open room check stored without its guest: loading it and saving asks the
        // lookup again, and nothing is saved until a guest is taken.
        execSql("insert into posbook (fy, firm, inv_no, tblno, printed, settled, guestid, roomno) values ('A', 1, "
                "'AXPS0000009', '201', 0, 0, 0, 201)");
        execSql("insert into pdetail (inv_no, kot, itemid, particular, qty, rate, type) values ('AXPS0000009', '4', "
                "101, 'SOUP', 1, 100, 'KOT')");
        form.cboTableRoom->setCurrentIndex(1);
        answers.stays = {Ram};
        answers.staysAsked = 0;
        enter(form.txtTableNo);
        QCOMPARE(form.checkNo(), QString("AXPS0000009"));
        QCOMPARE(form.check().guestId, 0);
        env.prompts().answers = {Prompts::Yes};
        form.btnSave->click(); // the lookup is empty: nothing taken
        QCOMPARE(answers.staysAsked, 2);
        QCOMPARE(column("AXPS0000009", "guestid").toInt(), 0);
        answers.stays = {Ram};
        form.btnSave->click();
        QCOMPARE(answers.staysAsked, 3);
        QCOMPARE(column("AXPS0000009", "guestid").toInt(), 7);
        QCOMPARE(checkoutBalance(7), 124.30);
    }

    // A KOT or BOT number is used once per fiscal year and type, compared as a number;
    // the check on the form may repeat it; only a whole number is taken.
    void kotNumbers()
    {
        TestEnv env;
        seed();
        {
            PosCheck check;
            check.tableNo = "1";
            check.addLine({.itemNo = 101, .qty = 1, .rate = 100, .particular = "SOUP", .kot = "015", .type = "KOT"});
            postCheck(check, false);
        }
        Answers answers;
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        startTable(form, "3");

        typeLine(form, answers, Soup, 1, 0, "15");
        QCOMPARE(env.prompts().last(), QString("KOT/BOT Already Exists"));
        QCOMPARE(focused(), form.txtKot);
        QVERIFY(form.check().lines().isEmpty());

        form.cboKotType->setCurrentIndex(1);
        QTest::keyClick(form.txtKot, Qt::Key_Return);
        QCOMPARE(form.check().lines().size(), 1);
        typeLine(form, answers, Tea, 1, 1, "15");
        QCOMPARE(form.check().lines().size(), 2);

        env.prompts().reset();
        answers.items = {Tea};
        enter(form.txtItemNo);
        form.txtKot->setText("1 OR 1=1");
        form.txtKot->setFocus();
        QTest::keyClick(form.txtKot, Qt::Key_Return);
        QCOMPARE(env.prompts().texts(), QStringList{"Enter a KOT/BOT number of one to eight digits."});
        QCOMPARE(form.check().lines().size(), 2);
        form.txtKot->clear();
        QTest::keyClicks(form.txtKot, "a1b");
        QCOMPARE(form.txtKot->text(), QString("a1b")); // kept as typed, refused as above

        // F2 on a line of a loaded check and Enter with its number unchanged: refused.
        form.cboTableRoom->setFocus();
        form.txtTableNo->setFocus();
        form.txtTableNo->setText("1");
        QTest::keyClick(form.txtTableNo, Qt::Key_Return);
        QCOMPARE(form.check().lines().size(), 1);
        QCOMPARE(focused(), form.gridLines);
        QVERIFY(!form.txtTableNo->isEnabled());
        QTest::keyClick(form.gridLines, Qt::Key_F2);
        QCOMPARE(focused(), form.txtQty);
        QVERIFY(!form.gridLines->isEnabled());
        form.txtQty->setText("2");
        form.cboKotType->setCurrentIndex(0);
        form.txtKot->setFocus();
        QTest::keyClick(form.txtKot, Qt::Key_Return);
        QCOMPARE(env.prompts().last(), QString("KOT/BOT Already Exists"));
        QCOMPARE(form.check().lines().first().qty, 1);
        form.txtKot->setText("16");
        QTest::keyClick(form.txtKot, Qt::Key_Return);
        QCOMPARE(form.check().lines().first().qty, 2);
        QCOMPARE(form.check().lines().first().kot, QString("16"));
        QVERIFY(form.gridLines->isEnabled());
    }

    // "MISC." items take a name and a rate; RATEEDIT "YES" opens the rate of every item.
    // A number a box cannot hold is kept as typed and refused with the box's range: the
    // quantity and the rate when the line is written, the covers and the discount percents
    // before the save's question. Nothing is written in its place.
    void numberBoxesRefuseWhatTheyCannotHold_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString quantity = "Enter a quantity from 1 to 9999.";
        const QString rate = "Enter a rate from 0.00 to 9,999,999.99.";
        const QString percent = "Enter a discount percent from 0 to 100.";
        QTest::newRow("quantity past six digits") << "txtQty"
                                                  << "9999999" << quantity;
        QTest::newRow("no quantity") << "txtQty"
                                     << "0" << quantity;
        QTest::newRow("rate as an exponent") << "txtRate"
                                             << "1e20" << rate;
        QTest::newRow("rate past its limit") << "txtRate"
                                             << "379999620" << rate;
        QTest::newRow("covers with letters") << "txtCovers"
                                             << "abc9999"
                                             << "Enter a number of covers from 0 to 999.";
        QTest::newRow("category percent above 100") << "txtFoodPercent"
                                                    << "150" << percent;
        QTest::newRow("overall percent below 0") << "txtTotalPercent"
                                                 << "-5" << percent;
    }
    void numberBoxesRefuseWhatTheyCannotHold()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestEnv env;
        seed();
        Answers answers;
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        startTable(form, "5");
        auto *number = form.findChild<QLineEdit *>(box);
        if (box == "txtQty" || box == "txtRate") {
            answers.items = {Misc};
            enter(form.txtItemNo);
            form.txtParticular->setText("CAKE");
            form.txtQty->setText(box == "txtQty" ? typed : "1");
            form.txtRate->setText(box == "txtRate" ? typed : "50");
            form.cboKotType->setCurrentIndex(0);
            form.txtKot->setText("7");
            form.txtKot->setFocus();
            QTest::keyClick(form.txtKot, Qt::Key_Return);
            QCOMPARE(env.prompts().texts(), QStringList{message});
            QVERIFY(form.check().lines().isEmpty());
        } else {
            typeLine(form, answers, Soup, 1, 0, "7");
            number->setFocus();
            number->setText(typed);
            form.btnSave->setFocus(); // leaving the box keeps the text and applies nothing
            env.prompts().answers.push_back(Prompts::Yes);
            form.btnSave->click();
            QCOMPARE(env.prompts().texts(), QStringList{message}); // no question asked
            QCOMPARE(form.check().lines().size(), 1);
            QCOMPARE(form.categoryBoxes[0].discount->text(), QString("0.00"));
        }
        QCOMPARE(number->text(), typed);
        QCOMPARE(focused(), number);
        QCOMPARE(countRows("select count(*) from posbook") + countRows("select count(*) from pdetail"), 0);
    }

    void miscItemsAndRateEdit_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("rateEdit");
        QTest::addColumn<bool>("nameOpen");
        QTest::addColumn<bool>("rateOpen");
        QTest::newRow("ordinary item") << 101 << "NO" << false << false;
        QTest::newRow("MISC. item") << 103 << "NO" << true << true;
        QTest::newRow("RATEEDIT YES") << 101 << "YES" << false << true;
    }
    void miscItemsAndRateEdit()
    {
        QFETCH(int, item);
        QFETCH(QString, rateEdit);
        QFETCH(bool, nameOpen);
        QFETCH(bool, rateOpen);
        TestEnv env;
        seed();
        Session::current().config.rateEdit = rateEdit;
        Answers answers;
        answers.items = {item == 103 ? Misc : Soup};
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        enter(form.txtItemNo);
        QCOMPARE(form.txtItemNo->text(), QString::number(item));
        QCOMPARE(!form.txtParticular->isReadOnly(), nameOpen);
        QCOMPARE(!form.txtRate->isReadOnly(), rateOpen);
    }

    // A box whose lookup opens as the user enters it is left behind like any other box
    // once the lookup has answered and moved the focus on: no selection in it and no
    // caret blinking in it beside the caret of the box that has the focus.
    void lookupBoxIsLeftBehindCleanly_data()
    {
        QTest::addColumn<bool>("room");
        QTest::newRow("item box") << false;
        QTest::newRow("room box") << true;
    }
    void lookupBoxIsLeftBehindCleanly()
    {
        QFETCH(bool, room);
        TestEnv env;
        seed();
        Session::current().config.basedOn = room ? "ROOM" : "TABLE";
        QGuiApplication::styleHints()->setCursorFlashTime(200); // a caret left on repaints soon
        Answers answers;
        answers.items = {Soup};
        answers.stays = {Ram};
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        QLineEdit *box = room ? form.txtTableNo : form.txtItemNo;
        enter(box);
        QCOMPARE(focused(), room ? form.txtServer : form.txtQty);
        QCOMPARE(box->text(), QString(room ? "201" : "101"));
        QVERIFY(!box->hasSelectedText());
        PaintCounter paints(box);
        QTest::qWait(2 * QGuiApplication::styleHints()->cursorFlashTime());
        QCOMPARE(paints.count, 0);
    }

    // The bill is found by its number, a line deleted and the bill printed again under
    // the same number; a bill settled in cash loses its receipt as it becomes unsettled.
    void editPrintedCheck()
    {
        TestEnv env;
        seed();
        const QString billNo = printedBill("4");
        settleInCash(billNo);
        Answers answers;
        CheckEntryDialog form(CheckEntryDialog::Mode::EditPrinted);
        form.dialogs = answers.dialogs();
        showActive(&form);
        QCOMPARE(focused(), form.txtCheckNo);
        QVERIFY(!form.btnSave->isEnabled() && !form.txtTableNo->isEnabled());

        QTest::keyClicks(form.txtCheckNo, "axsp9999999");
        QCOMPARE(form.txtCheckNo->text(), QString("AXSP9999999"));
        QTest::keyClick(form.txtCheckNo, Qt::Key_Return);
        QVERIFY(form.txtCheckNo->text().isEmpty() && form.check().lines().isEmpty());

        form.txtCheckNo->setText(billNo);
        QTest::keyClick(form.txtCheckNo, Qt::Key_Return);
        QCOMPARE(form.txtTableNo->text(), QString("4"));
        QCOMPARE(form.check().lines().size(), 2);
        QCOMPARE(focused(), form.gridLines);
        env.prompts().answers = {Prompts::Yes};
        QTest::keyClick(form.gridLines, Qt::Key_Delete);
        QCOMPARE(env.prompts().shown.back().caption, QString("Delete Record"));
        QCOMPARE(form.check().lines().size(), 1);

        env.prompts().answers = {Prompts::Yes, Prompts::No};
        form.btnSavePrint->click();
        QCOMPARE(form.checkNo(), billNo);
        QCOMPARE(countRows("select count(*) from posbook"), 1);
        QCOMPARE(linesOf(billNo), 1);
        QCOMPARE(column(billNo, "settled").toInt(), 0);
        QCOMPARE(column(billNo, "printed").toInt(), 1);
        QCOMPARE(column(billNo, "amount", "receipt").toDouble(), 0.0);
        QCOMPARE(answers.printed.size(), 1);
        QCOMPARE(focused(), form.txtCheckNo);
    }

    // A settled bill is unsettled under the number it was loaded with: its receipt keeps
    // its row with nothing received, and its source, guest and room stay.
    void allowanceCheck()
    {
        TestEnv env;
        seed();
        const QString billNo = printedBill("4");
        const QString otherNo = printedBill("6");
        settleInCash(billNo);
        settleInCash(otherNo);
        execSql("update posbook set sourceid=101, roomno=201, guestid=7 where inv_no='" + billNo + "'");
        Session::current().userId = 3;
        Answers answers;
        CheckEntryDialog form(CheckEntryDialog::Mode::Allowance);
        form.dialogs = answers.dialogs();
        showActive(&form);
        QCOMPARE(form.btnSavePrint->text(), QString("&Unsettle"));
        QVERIFY(!form.panelLine->isEnabled() && !form.gridLines->isEnabled());
        QVERIFY(!form.panelCategories->isEnabled() && form.totalBoxes.percent->isEnabled());
        form.txtCheckNo->setText(billNo);
        QTest::keyClick(form.txtCheckNo, Qt::Key_Return);
        QCOMPARE(form.check().lines().size(), 2);
        form.txtCheckNo->setText(otherNo); // typed, not entered

        env.prompts().answers = {Prompts::Yes};
        form.btnSavePrint->click();
        QCOMPARE(env.prompts().shown.front().caption, QString("Allownce Check"));
        QCOMPARE(env.prompts().last(), QString("Unsettled Complete"));
        QVERIFY(!form.isVisible());
        QCOMPARE(column(billNo, "settled").toInt(), 0);
        QVERIFY(column(billNo, "settldate").isNull());
        QCOMPARE(column(billNo, "sourceid").toInt(), 101);
        QCOMPARE(column(billNo, "guestid").toInt(), 7);
        QCOMPARE(column(billNo, "amount", "receipt").toDouble(), 0.0);
        QCOMPARE(column(billNo, "userid", "receipt").toInt(), 3);
        QCOMPARE(column(otherNo, "settled").toInt(), 1);
        QVERIFY(column(otherNo, "amount", "receipt").toDouble() > 0);
        DisplayCheckDialog display(nullptr);
        QVERIFY(display.gridChecks->locate("inv_no", billNo));
    }

    void restaurantVersion()
    {
        TestEnv env;
        seed();
        execSql("update config set value='RESTURANT' where item='VERSION'");
        Session::current().config.basedOn = "ROOM";
        Answers answers;
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        form.dialogs = answers.dialogs();
        showActive(&form);
        QCOMPARE(form.cboTableRoom->currentText(), QString("Table"));
        QVERIFY(!form.cboTableRoom->isEnabled());
        QVERIFY(form.panelCategories->isHidden());
        startTable(form, "2");
        typeLine(form, answers, Soup, 1, 0, "1");
        QCOMPARE(form.totalBoxes.net->text(), QString("124.30"));
        QCOMPARE(answers.staysAsked, 0);
    }

    // Esc and Close ask first.
    void leavingAsks()
    {
        TestEnv env;
        seed();
        CheckEntryDialog form(CheckEntryDialog::Mode::Entry);
        showActive(&form);
        env.prompts().answers = {Prompts::No};
        form.btnClose->click();
        QVERIFY(form.isVisible());
        QCOMPARE(env.prompts().shown.back().caption, QString("Abort Billing"));
        env.prompts().answers = {Prompts::Yes};
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestCheckEntry)
#include "tst_checkentry.moc"
