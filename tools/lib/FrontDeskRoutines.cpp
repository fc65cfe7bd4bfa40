/*
 * Posts front-desk operations (a group check-in, a check-out, a room change) and serves the reads
 * they need. Each one uses the shared save routines, with document numbers scoped by the current
 * Session's firm and fiscal prefix. Check-out and room change first run an update guarded on the
 * row's expected state, and throw DbError before any other write when that update matches nothing.
 * Posted documents carry the login date at midnight and a time of day taken from Clock. None of
 * these functions opens or commits a transaction itself.
 */
#include "FrontDeskRoutines.h"

#include "frame/Session.h"
#include "frame/SqlRoutines.h"
#include "frontoffice/SaveRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"

namespace {

const QString MainDb = ConnectionName::Main;

// The SQL filter that confines numbering to the session's firm and fiscal year. The firm is
// inserted as a number and the fiscal prefix is quoted through SqlQuote.
QString fiscalCondition()
{
    const Session &s = Session::current();
    return QStringLiteral("firm=") + QString::number(s.currentFirm) + QStringLiteral(" and fy=") +
           SqlQuote(s.fiscalPrefix);
}

// Draws the next number of a series for a table column within the current firm and fiscal year.
// How that number is formed is left to NextDocNumber.
QString nextNumber(const QString &series, const QString &table, const QString &column)
{
    const Session &s = Session::current();
    return NextDocNumber(s.fiscalPrefix, s.firmType, series, MainDb, table, column, fiscalCondition());
}

// Documents are dated by the business date, the session's login date, not by today's calendar
// date.
QDateTime businessMidnight()
{
    return QDateTime(Session::current().loginDate, QTime(0, 0));
}

// The time comes from Clock::now, so a caller that fixes the clock also fixes the stamped time.
QString timeNow()
{
    return TimeWithAmPm(Clock::now().time());
}

} // namespace

// Inserts one guest and one open stay per line and turns each room from VC to OC for its guest.
// All stays share the group's pay mode, meal plan, source and group name. Guest ids start at the
// value NextCode returns and rise by one per line, so 40 and three lines give guests 40, 41 and
// 42. Departure is the login date plus nights, at midnight.
std::vector<StayRef> CheckInGuests(const CheckInGroup &group)
{
    const Session &s = Session::current();
    std::vector<StayRef> stays;
    int guestId = NextCode(MainDb, QStringLiteral("register"), QStringLiteral("guestid"), QString());
    const QDateTime departure(s.loginDate.addDays(group.nights), QTime(0, 0));
    for (const CheckInLine &line : group.lines) {
        SaveGuest(MainDb, QStringLiteral("Insert"), line.guestName, line.natId, line.guestClass, guestId, line.address,
                  QString(), QString());
        SaveInhouse(MainDb, QStringLiteral("Insert"), group.payMode, group.mealPlan, guestId, line.roomNo, line.pax,
                    group.sourceId, businessMidnight(), departure, s.fiscalPrefix, s.currentFirm, false, QString(),
                    group.groupName, line.toRoom, 0);
        changeRoomStatus(MainDb, line.roomNo, QStringLiteral("VC"), QStringLiteral("OC"), guestId);
        // The stay id is read as the connection's last inserted rowid, so it relies on the inhouse
        // insert from SaveInhouse being the latest insert on this connection.
        Query id;
        id.add(QStringLiteral("select last_insert_rowid() as chkinid"));
        id.open();
        stays.push_back({id.integer(QStringLiteral("chkinid")), guestId, line.roomNo});
        ++guestId;
    }
    return stays;
}

double GuestBalance(int guestId)
{
    Query q;
    q.add(QStringLiteral("select sum(amount-discount+vat+scharge) as amount from posbook where sourceid=0 and "
                         "guestid=:guestid "));
    q.bind(QStringLiteral("guestid"), guestId);
    q.open();
    return q.number(QStringLiteral("amount"));
}

// Closes the stay, turns the room from OC to VD and writes a check-out under the next CO number,
// linked to the stay id as text. It then reads the guest's balance. Only a balance above 0 gets a
// Checkout receipt under the next RE number, which names the check-out, so receiptNo stays empty
// for a zero or negative balance.
CheckOutResult CheckOutStay(const StayRef &stay)
{
    const Session &s = Session::current();
    Query close;
    close.add(QStringLiteral("update inhouse set checkout=1 where chkinid=:chkinid and checkout=0"));
    close.bind(QStringLiteral("chkinid"), stay.chkinId);
    // The checkout=0 guard makes the update match nothing when another workstation closed the stay
    // first. Throwing here, before any other write, leaves no part of this check-out behind.
    if (close.exec() == 0)
        throw DbError(
            QStringLiteral("Stay %1 was checked out at another workstation. Nothing was saved.").arg(stay.chkinId));
    changeRoomStatus(MainDb, stay.roomNo, QStringLiteral("OC"), QStringLiteral("VD"), 0);

    CheckOutResult result;
    result.checkoutNo = nextNumber(QStringLiteral("CO"), QStringLiteral("checkout"), QStringLiteral("chkoutid"));
    SaveCheckout(MainDb, QStringLiteral("Insert"), result.checkoutNo, stay.guestId, stay.roomNo, businessMidnight(),
                 s.fiscalPrefix, s.currentFirm, timeNow(), QString::number(stay.chkinId));
    // The receipt amount is this sum as read now; the data-invariant rule on check-out receipts
    // compares the two to within half a cent.
    result.balance = GuestBalance(stay.guestId);
    if (result.balance > 0) {
        result.receiptNo = nextNumber(QStringLiteral("RE"), QStringLiteral("receipt"), QStringLiteral("r_no"));
        SaveReceipt(result.receiptNo, s.fiscalPrefix, s.currentFirm, businessMidnight(), result.checkoutNo,
                    result.balance, s.userId, timeNow(), QStringLiteral("Checkout"), stay.guestId, stay.roomNo);
    }
    return result;
}

// Moves an open stay to another room, records the move under the next RC number and returns that
// number. The update matches only while the stay is open and still in its old room. After the room
// statuses change, every check of the guest and every line of those checks is pointed at the new
// room.
QString ChangeRoom(const StayRef &stay, int newRoomNo)
{
    const Session &s = Session::current();
    Query move;
    move.add(QStringLiteral("update inhouse set roomno=:newroom where chkinid=:chkinid and roomno=:oldroom and "
                            "checkout=0"));
    move.bind(QStringLiteral("newroom"), newRoomNo).bind(QStringLiteral("chkinid"), stay.chkinId);
    move.bind(QStringLiteral("oldroom"), stay.roomNo);
    if (move.exec() == 0)
        throw DbError(
            QStringLiteral("Stay %1 is no longer in room %2. Nothing was saved.").arg(stay.chkinId).arg(stay.roomNo));
    changeRoomStatus(MainDb, stay.roomNo, QStringLiteral("OC"), QStringLiteral("VD"), 0);
    changeRoomStatus(MainDb, newRoomNo, QStringLiteral("VC"), QStringLiteral("OC"), stay.guestId);

    const QString number = nextNumber(QStringLiteral("RC"), QStringLiteral("roomrec"), QStringLiteral("inv_no"));
    SaveRoomChange(MainDb, number, s.fiscalPrefix, timeNow(), QString::number(stay.chkinId), s.currentFirm, stay.roomNo,
                   newRoomNo, stay.guestId, businessMidnight());
    const QString room = QString::number(newRoomNo);
    const QString guest = QString::number(stay.guestId);
    // The value argument also carries ", tblno=", so one call sets both roomno and tblno. The
    // lines are chosen through posbook's guestid, which this move leaves unchanged, so doing
    // pdetail before posbook selects the same checks.
    UpdateColumn(QStringLiteral("pdetail"), MainDb, QStringLiteral("roomno"), room + QStringLiteral(", tblno=") + room,
                 QStringLiteral(" inv_no in (select inv_no from posbook where guestid=") + guest +
                     QStringLiteral(" ) "));
    UpdateColumn(QStringLiteral("posbook"), MainDb, QStringLiteral("roomno"), room + QStringLiteral(", tblno=") + room,
                 QStringLiteral(" guestid=") + guest);
    return number;
}

std::vector<StayRef> OpenStays()
{
    Query q;
    q.add(QStringLiteral("select chkinid, guestid, roomno from inhouse where checkout=0 order by roomno"));
    q.open();
    std::vector<StayRef> stays;
    for (; !q.eof(); q.next())
        stays.push_back({q.integer(QStringLiteral("chkinid")), q.integer(QStringLiteral("guestid")),
                         q.integer(QStringLiteral("roomno"))});
    return stays;
}

// The status is bound as a parameter; a status no room has yields an empty list.
std::vector<int> RoomsWithStatus(const QString &status)
{
    Query q;
    q.add(QStringLiteral("select roomno from roomrack where rmstatus=:status order by roomno"));
    q.bind(QStringLiteral("status"), status);
    q.open();
    std::vector<int> rooms;
    for (; !q.eof(); q.next())
        rooms.push_back(q.integer(QStringLiteral("roomno")));
    return rooms;
}
