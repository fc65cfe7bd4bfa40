/*
 * Runs the program's own front desk routines the way the forms feed them, on the main connection.
 * checkIn fills the user's CHECKIN work table, posts it, then looks up each new stay. checkOut
 * pays the whole balance and fetches the receipt. changeRoom posts a move. The two lists read
 * inhouse and roomrack. Bill times come from Clock.
 */
#include "ToolFrontDesk.h"

#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"

namespace ToolFrontDesk {

namespace {

const QString MainDb = ConnectionName::Main;

// The tools' clock, which the generator sets for each day, in place of the server's.
QString billTime()
{
    return TimeWithAmPm(Clock::now().time());
}

void writePendingLines(const std::vector<Guest> &guests)
{
    // The table is made when missing and otherwise emptied, so lines left from an earlier check-in
    // are never posted again.
    if (!WorkTableExists(checkInLinesTable()))
        CreateWorkTable(QStringLiteral("CHECKIN"), Session::current().userId);
    else
        DeleteRows(checkInLinesTable(), MainDb, QString());
    // Lines are numbered from 1 in guest order, which is the order in which checkIn returns the
    // stays.
    int sn = 0;
    for (const Guest &g : guests)
        SaveCheckinLine(SaveMode::Insert, {.sn = ++sn,
                                           .roomNo = QString::number(g.roomNo),
                                           .guestName = g.guestName,
                                           .guestClass = g.guestClass,
                                           .pax = g.pax,
                                           .natId = g.natId,
                                           .address = g.address,
                                           .toRoom = g.toRoom});
}

} // namespace

std::vector<Stay> checkIn(const std::vector<Guest> &guests, const StayDetails &details)
{
    writePendingLines(guests);
    std::vector<Stay> stays;
    // For each posted guest, the inhouse row with checkout=0 gives the stay id and room. A guest
    // with more than one open row would return whichever comes first.
    for (const CheckedInGuest &guest : postCheckIn(details)) {
        Query q(MainDb);
        q.add(QStringLiteral("select chkinid, roomno from inhouse where guestid=:guestid and checkout=0"));
        q.bind(QStringLiteral("guestid"), guest.guestId);
        q.open();
        stays.push_back({q.integer(QStringLiteral("chkinid")), guest.guestId, q.integer(QStringLiteral("roomno"))});
    }
    return stays;
}

CheckOut checkOut(const Stay &stay)
{
    // The tender equals the balance, so the guest pays exactly what is owed, and postCheckOut
    // compares it with the balance it draws itself.
    const double balance = guestBalance(stay.guestId);
    const CheckOutEntry entry{.chkInId = QString::number(stay.chkinId),
                              .guestId = stay.guestId,
                              .roomNo = stay.roomNo,
                              .shownBalance = balance,
                              .tender = balance,
                              .billTime = billTime()};
    const CheckOutResult posted = postCheckOut(entry);
    if (!posted.saved) // the balance is drawn again in the same transaction: it cannot have changed
        throw DbError(QStringLiteral("Stay %1: the balance changed during the check-out").arg(stay.chkinId));
    // The receipt number is filled in below only if a Checkout receipt exists.
    CheckOut done{posted.chkOutId, QString(), posted.balance};
    Query receipt(MainDb);
    receipt.add(QStringLiteral("select r_no from receipt where inv_no=:inv_no and r_type='Checkout'"));
    receipt.bind(QStringLiteral("inv_no"), posted.chkOutId);
    receipt.open();
    // With no receipt row (nothing to pay), receiptNo stays empty.
    if (!receipt.eof())
        done.receiptNo = receipt.str(QStringLiteral("r_no"));
    return done;
}

QString changeRoom(const Stay &stay, int newRoomNo)
{
    // The stay's recorded room is passed as the room moved from, so a Stay whose room is out of
    // date is sent as it stands.
    return postRoomChange({QString::number(stay.chkinId), stay.guestId, stay.roomNo, newRoomNo, billTime()});
}

std::vector<Stay> openStays()
{
    Query q(MainDb);
    q.add(QStringLiteral("select chkinid, guestid, roomno from inhouse where checkout=0 order by roomno"));
    q.open();
    std::vector<Stay> stays;
    for (; !q.eof(); q.next())
        stays.push_back({q.integer(QStringLiteral("chkinid")), q.integer(QStringLiteral("guestid")),
                         q.integer(QStringLiteral("roomno"))});
    return stays;
}

std::vector<int> roomsWithStatus(const QString &status)
{
    Query q(MainDb);
    q.add(QStringLiteral("select roomno from roomrack where rmstatus=:status order by roomno"));
    q.bind(QStringLiteral("status"), status);
    q.open();
    std::vector<int> rooms;
    for (; !q.eof(); q.next())
        rooms.push_back(q.integer(QStringLiteral("roomno")));
    return rooms;
}

} // namespace ToolFrontDesk
