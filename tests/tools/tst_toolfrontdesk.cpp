// The front-desk commands the tools run: a room taken or a stay closed meanwhile refuses
// the command with nothing written, a room change takes the guest's checks along, and a
// check paid at its guest's check-out is never charged to another guest.

#include "FrontDeskRoutines.h"
#include "HotelGenerator.h"
#include "TestEnv.h"
#include "platform/Database.h"
#include "pos/PosCheck.h"
#include "pos/Settlement.h"

#include <QtTest>

namespace {

CheckInGroup groupOf(const std::vector<int> &rooms)
{
    CheckInGroup group;
    for (int room : rooms) {
        CheckInLine line;
        line.roomNo = room;
        line.guestName = QStringLiteral("GUEST %1").arg(room);
        line.natId = QStringLiteral("NEP");
        group.lines.push_back(line);
    }
    return group;
}

std::vector<StayRef> checkIn(const std::vector<int> &rooms)
{
    Transaction t;
    const std::vector<StayRef> stays = CheckInGuests(groupOf(rooms));
    t.commit();
    return stays;
}

QString printedRoomCheck(const StayRef &stay)
{
    PosCheck check;
    check.room = true;
    check.tableNo = QString::number(stay.roomNo);
    check.guestId = stay.guestId;
    check.addLine(101, 2, 150, QStringLiteral("CHICKEN MOMO"), QStringLiteral("1"), QStringLiteral("KOT"));
    Transaction t;
    const QString no = check.post(true);
    t.commit();
    return no;
}

template <class F> QString refusal(F work)
{
    Transaction t;
    try {
        work();
    } catch (const DbError &e) {
        return e.text();
    }
    return QString();
}

} // namespace

class FrontDeskTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        HotelGenerator::createMasters(); // rooms 101-120, 201-220, 301-320, items from 101
    }
    void cleanup() { m_env.reset(); }

    void aTakenRoomOrAClosedStayIsRefused()
    {
        const std::vector<StayRef> stays = checkIn({101, 102});
        QCOMPARE(countRows("select count(*) from roomrack where rmstatus='OC'"), 2);
        const int guests = countRows("select count(*) from register");

        QVERIFY(refusal([] { CheckInGuests(groupOf({103, 101})); }).contains("Room 101 is no longer VC"));
        QCOMPARE(countRows("select count(*) from register"), guests); // the whole group is refused
        QCOMPARE(sqlValue("select rmstatus from roomrack where roomno=103").toString(), QString("VC"));

        { // the stay is closed, its room left dirty; the second check-out finds it closed
            Transaction t;
            CheckOutStay(stays[0]);
            t.commit();
        }
        QVERIFY(refusal([&] { CheckOutStay(stays[0]); }).contains("checked out at another workstation"));
        QCOMPARE(countRows("select count(*) from checkout"), 1);
        QVERIFY(refusal([&] { ChangeRoom(stays[0], 104); }).contains("no longer in room 101"));
        QVERIFY(refusal([&] { ChangeRoom(stays[1], 101); }).contains("Room 101 is no longer VC")); // dirty
        QCOMPARE(countRows("select count(*) from roomrec"), 0);
    }

    void aRoomChangeTakesTheChecksAlong()
    {
        const StayRef stay = checkIn({101}).front();
        const QString no = printedRoomCheck(stay);
        Transaction t;
        ChangeRoom(stay, 205);
        t.commit();
        QCOMPARE(sqlValue("select roomno||'/'||tblno from posbook where inv_no='" + no + "'").toString(),
                 QString("205/205"));
        QCOMPARE(sqlValue("select rmstatus||'/'||guestid from roomrack where roomno=205").toString(),
                 QString("OC/%1").arg(stay.guestId));
        QCOMPARE(sqlValue("select rmstatus||'/'||guestid from roomrack where roomno=101").toString(), QString("VD/0"));
        QCOMPARE(countRows("select count(*) from inhouse where roomno=205 and checkout=0"), 1);
    }

    void aCheckPaidAtCheckOutIsNotChargedToAnotherGuest()
    {
        const std::vector<StayRef> stays = checkIn({101, 102});
        const QString no = printedRoomCheck(stays[0]);
        CheckOutResult paid;
        {
            Transaction t;
            paid = CheckOutStay(stays[0]);
            t.commit();
        }
        QCOMPARE(paid.balance, 372.9); // 300, 10 % service charge, 13 % VAT on both
        QVERIFY(!paid.receiptNo.isEmpty());
        QVERIFY(refusal([&] {
                    SettleCheck(no, SettlementKind::Inhouse, 102, stays[1].guestId, 0);
                }).contains("cannot be charged to another guest"));
        QCOMPARE(GuestBalance(stays[0].guestId), paid.balance);
        QCOMPARE(GuestBalance(stays[1].guestId), 0.0);
    }

private:
    std::unique_ptr<TestEnv> m_env;
};

QTEST_MAIN(FrontDeskTest)
#include "tst_toolfrontdesk.moc"
