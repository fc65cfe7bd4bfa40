// The front-desk commands as the tools run them: the guests go through the user's pending
// check-in lines whatever an earlier run left there, every stay comes back with its own
// number, and a check-out pays the whole balance with its receipt, so a check paid there
// is never charged to another guest.

#include "HotelGenerator.h"
#include "TestEnv.h"
#include "ToolFrontDesk.h"
#include "core/PosCheck.h"
#include "core/SaveRoutines.h"
#include "core/Settlement.h"
#include "platform/Database.h"

#include <QtTest>

namespace {

std::vector<ToolFrontDesk::Stay> checkIn(const std::vector<int> &rooms)
{
    std::vector<ToolFrontDesk::Guest> guests;
    for (int room : rooms) {
        ToolFrontDesk::Guest guest;
        guest.roomNo = room;
        guest.guestName = QStringLiteral("GUEST %1").arg(room);
        guest.natId = QStringLiteral("NEP");
        guests.push_back(guest);
    }
    StayDetails details;
    details.payMode = QStringLiteral("CASH");
    details.mealPlan = QStringLiteral("EP");
    details.departure = QDate::currentDate().addDays(1);
    // The check-in runs in its own committed transaction, so the stays are visible to the queries
    // that follow.
    Transaction t;
    const std::vector<ToolFrontDesk::Stay> stays = ToolFrontDesk::checkIn(guests, details);
    t.commit();
    return stays;
}

// The room check has a single line of 2 × 150 = 300, tied to the stay's room and guest. It is
// posted and committed, and its number is returned.
QString printedRoomCheck(const ToolFrontDesk::Stay &stay)
{
    PosCheck check;
    check.room = true;
    check.tableNo = QString::number(stay.roomNo);
    check.guestId = stay.guestId;
    check.addLine({.itemNo = 101,
                   .qty = 2,
                   .rate = 150,
                   .particular = QStringLiteral("CHICKEN MOMO"),
                   .kot = QStringLiteral("1"),
                   .type = QStringLiteral("KOT")});
    Transaction t;
    const QString no = check.post(true);
    t.commit();
    return no;
}

} // namespace

class ToolFrontDeskTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a fresh environment with freshly written masters, so no stays carry
    // over between tests.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        HotelGenerator::createMasters(); // rooms 101-120, 201-220, 301-320, items from 101
    }
    void cleanup() { m_env.reset(); }

    void everyStayComesBackWithItsOwnNumbers()
    {
        // Room 101 is checked in first. The later guests must then get numbers of their own rather
        // than reuse the first.
        checkIn({101});
        // A line left pending by an earlier run is not checked in with the next guests.
        SaveCheckinLine(SaveMode::Insert, {.sn = 9,
                                           .roomNo = QStringLiteral("120"),
                                           .guestName = QStringLiteral("LEFT OVER"),
                                           .guestClass = QStringLiteral("(None)"),
                                           .pax = 1,
                                           .natId = QStringLiteral("NEP")});
        // Rooms are passed as 203 then 102 and come back in that order, with consecutive guest
        // ids.
        const std::vector<ToolFrontDesk::Stay> stays = checkIn({203, 102});
        QCOMPARE(int(stays.size()), 2);
        for (const ToolFrontDesk::Stay &stay : stays)
            QCOMPARE(countRows(QStringLiteral("select count(*) from inhouse where chkinid=%1 and guestid=%2 and "
                                              "roomno=%3 and checkout=0")
                                   .arg(stay.chkinId)
                                   .arg(stay.guestId)
                                   .arg(stay.roomNo)),
                     1);
        QCOMPARE(stays[0].roomNo, 203);
        QCOMPARE(stays[1].guestId, stays[0].guestId + 1);
        // The pending line for room 120 was saved before this check-in and is ignored by it. No
        // guest of that name is registered, and room 120 stays vacant (VC).
        QCOMPARE(countRows("select count(*) from register where guestname='LEFT OVER'"), 0);
        QCOMPARE(sqlValue("select rmstatus from roomrack where roomno=120").toString(), QString("VC"));

        // Rooms come back in ascending order, whatever order they were checked in.
        QCOMPARE(ToolFrontDesk::roomsWithStatus("OC"), (std::vector<int>{101, 102, 203}));
        QCOMPARE(int(ToolFrontDesk::openStays().size()), 3);
        QCOMPARE(ToolFrontDesk::openStays().front().roomNo, 101);
    }

    void aCheckPaidAtCheckOutIsNotChargedToAnotherGuest()
    {
        const std::vector<ToolFrontDesk::Stay> stays = checkIn({101, 102});
        const QString no = printedRoomCheck(stays[0]);
        ToolFrontDesk::CheckOut paid, free;
        {
            Transaction t;
            paid = ToolFrontDesk::checkOut(stays[0]);
            free = ToolFrontDesk::checkOut(stays[1]);
            t.commit();
        }
        // The check's 300 plus a 10 % service charge makes 330. VAT of 13 % on 330 is 42.9, for a
        // total of 372.9.
        QCOMPARE(paid.balance, 372.9); // 300, 10 % service charge, 13 % VAT on both
        // The receipt is filed under the check-out's number and takes the whole balance.
        QCOMPARE(sqlValue("select amount from receipt where r_no='" + paid.receiptNo + "' and inv_no='" +
                          paid.chkOutId + "'")
                     .toDouble(),
                 372.9);
        // The second guest owes nothing, so no receipt is written, and the only receipt in the
        // database is the first guest's.
        QVERIFY(free.receiptNo.isEmpty()); // nothing owed, no receipt
        QCOMPARE(countRows("select count(*) from receipt"), 1);
        Transaction t;
        try {
            // The check was already paid through the first guest's check-out. Charging it to room
            // 102's guest must raise DbError. The transaction is never committed, so nothing from
            // the attempt remains.
            SettleCheck(no, SettlementKind::Inhouse, 102, stays[1].guestId, 0);
            QFAIL("the check was charged to another guest");
        } catch (const DbError &e) {
            QVERIFY(e.text().contains("cannot be charged to another guest"));
        }
    }

private:
    // The pointer is held so that init and cleanup can build and drop the environment for each
    // test.
    std::unique_ptr<TestEnv> m_env;
};

QTEST_MAIN(ToolFrontDeskTest)
#include "tst_toolfrontdesk.moc"
