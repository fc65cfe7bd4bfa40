/*
 * Turns the front desk's entries into stored rows: check-in makes a guest, a stay and an occupied
 * room from each pending line, an edit rewrites a stay once it is found unchanged since read,
 * check-out draws the guest's balance again before closing the stay and room and writing a
 * receipt, and a room change moves the stay and the guest's checks to the new room. Every routine
 * takes the firm, fiscal prefix, business date and user from the current Session and writes
 * through MainDb. Updates guarded by the stored state must touch exactly one row, so a change made
 * meanwhile at another workstation raises DbError and the caller's transaction can drop the writes
 * made so far.
 */
#include "core/FrontDeskRoutines.h"

#include "core/CheckNet.h"
#include "core/MasterRows.h"
#include "core/NumberRoutines.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Money.h"

#include <stdexcept>

namespace {

const QString MainDb = ConnectionName::Main;

// Documents are numbered within the firm and the fiscal year.
QString nextDocument(const QString &series, const QString &table, const QString &column)
{
    const Session &s = Session::current();
    return NextDocNumber(s.fiscalPrefix, s.firmType, series, MainDb, table, column,
                         QStringLiteral("firm=") + QString::number(s.currentFirm) + QStringLiteral(" and fy=") +
                             SqlQuote(s.fiscalPrefix));
}

// The arrival, departure and receipt dates are stored as datetimes at 00:00, so they carry no time
// of day.
QDateTime midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The text is trimmed before parsing, so " 3 " gives 3, while "3.5", "x" or an empty text throws;
// postCheckInEdit calls this first, so a bad pax stops the edit before anything is read or
// written.
int wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + text + "' is not a valid integer value").toStdString());
    return n;
}

} // namespace

// One table per user id, e.g. user 7 gives tCheckIn7, so pending lines of different workstations
// never mix.
QString checkInLinesTable()
{
    return QStringLiteral("tCheckIn") + QString::number(Session::current().userId);
}

void deleteCheckInLine(int sn)
{
    DeleteRows(checkInLinesTable(), MainDb, QStringLiteral("sn=") + QString::number(sn));
}

void clearCheckInLines()
{
    DeleteRows(checkInLinesTable(), MainDb, QString());
}

QList<CheckedInGuest> postCheckIn(const StayDetails &stay)
{
    const Session &s = Session::current();
    Query lines(MainDb);
    lines.add(QStringLiteral("select * from ") + checkInLinesTable() + QStringLiteral(" order by sn"));
    lines.open();
    QList<CheckedInGuest> guests;
    // The business source is shared by every line, so it is checked once, before any guest is
    // saved.
    requireSource(stay.sourceId);
    // Only the first guest id is drawn; the loop adds one per line, so three lines starting at 41
    // become guests 41, 42 and 43.
    int guestId = NextCode(MainDb, QStringLiteral("register"), QStringLiteral("guestid"), QString());
    for (; !lines.eof(); lines.next(), ++guestId) {
        const int room = SafeStrToInt(lines.str(QStringLiteral("roomno")));
        const QString name = lines.str(QStringLiteral("guestname"));
        requireNationality(lines.str(QStringLiteral("natid")));
        SaveGuest(SaveMode::Insert, {.guestId = guestId,
                                     .guestName = name,
                                     .natId = lines.str(QStringLiteral("natid")),
                                     .guestClass = lines.str(QStringLiteral("class")),
                                     .address = lines.str(QStringLiteral("address"))});
        SaveInhouse(SaveMode::Insert, {.guestId = guestId,
                                       .roomNo = room,
                                       .arrival = midnight(s.loginDate),
                                       .departure = midnight(stay.departure),
                                       .pax = lines.integer(QStringLiteral("pax")),
                                       .sourceId = stay.sourceId,
                                       .payMode = stay.payMode,
                                       .mealPlan = stay.mealPlan,
                                       .fy = s.fiscalPrefix,
                                       .firm = s.currentFirm,
                                       .groupName = stay.groupName,
                                       .toRoom = lines.str(QStringLiteral("toroom"))});
        // The room goes from "VC" to "OC" with the new guest; a room no longer vacant raises with
        // this message and stops the whole check-in.
        changeRoomStatus(room, QStringLiteral("VC"), QStringLiteral("OC"), guestId,
                         QStringLiteral("Room %1 is no longer vacant").arg(room));
        guests.append({guestId, name});
    }
    // Reached only when every line posted; an exception in the loop skips it, so the lines stay
    // pending.
    clearCheckInLines();
    return guests;
}

// No trailing newline; an empty list gives an empty text.
QString checkInResultText(const QList<CheckedInGuest> &guests)
{
    QStringList lines;
    for (const CheckedInGuest &guest : guests)
        lines << QString::number(guest.guestId) + QStringLiteral(" : ") + guest.guestName;
    return lines.join(QLatin1Char('\n'));
}

StayRows storedStayRows(int chkInId)
{
    StayRows rows;
    // The guest row is read only when the stay exists, so a missing stay gives two empty rows.
    rows.stay = readRow(MainDb, QStringLiteral("inhouse"), QStringLiteral("chkinid"), chkInId);
    if (!rows.stay.isEmpty())
        rows.guest = readRow(MainDb, QStringLiteral("register"), QStringLiteral("guestid"),
                             rows.stay.value(QStringLiteral("guestid")));
    return rows;
}

void postCheckInEdit(const StayEdit &edit)
{
    // All checks (pax, both rows as read, source, nationality) run before the first save, so a
    // refusal writes nothing.
    const int pax = wholeNumber(edit.pax);
    const StayRows stored = storedStayRows(edit.chkInId);
    requireRowAsRead(edit.asRead.stay, stored.stay, QStringLiteral("Stay %1").arg(edit.chkInId));
    requireRowAsRead(edit.asRead.guest, stored.guest, QStringLiteral("Guest %1").arg(edit.guestId));
    requireSource(edit.stay.sourceId);
    requireNationality(edit.natId);
    const Session &session = Session::current();
    // The form does not edit telephone and e-mail, so the stored values are written back
    // unchanged.
    SaveGuest(SaveMode::Edit, {.guestId = edit.guestId,
                               .guestName = edit.guestName,
                               .natId = edit.natId,
                               .guestClass = edit.guestClass,
                               .address = edit.address,
                               .telephone = stored.guest.value(QStringLiteral("telephone")).toString(),
                               .email = stored.guest.value(QStringLiteral("email")).toString()});
    // The room and the checked-out flag come from the stored stay, while firm and fiscal year are
    // replaced by the current session's.
    SaveInhouse(SaveMode::Edit, {.chkInId = edit.chkInId,
                                 .guestId = edit.guestId,
                                 .roomNo = stored.stay.value(QStringLiteral("roomno")).toInt(),
                                 .arrival = QDateTime(edit.arrival, QTime()),
                                 .departure = QDateTime(edit.stay.departure, QTime()),
                                 .pax = pax,
                                 .sourceId = edit.stay.sourceId,
                                 .payMode = edit.stay.payMode,
                                 .mealPlan = edit.stay.mealPlan,
                                 .fy = session.fiscalPrefix,
                                 .firm = session.currentFirm,
                                 .checkedOut = stored.stay.value(QStringLiteral("checkout")).toBool(),
                                 .groupName = edit.stay.groupName,
                                 .toRoom = edit.toRoom});
}

double guestBalance(int guestId)
{
    Query q(MainDb);
    // Charges of every firm, fiscal year and flag are summed; sourceid=0 keeps checks charged to
    // the guest rather than to a source.
    q.add(QStringLiteral("select sum(") + CheckNetSql() +
          QStringLiteral(") as amount from posbook where sourceid=0 and guestid=:guestid "));
    q.bind(QStringLiteral("guestid"), guestId);
    q.open();
    // Rounded so postCheckOut can compare it exactly with the rounded shown balance.
    return Money::round(q.number(QStringLiteral("amount")));
}

QString nextCheckOutNumber()
{
    return nextDocument(QStringLiteral("CO"), QStringLiteral("checkout"), QStringLiteral("chkoutid"));
}

CheckOutResult postCheckOut(const CheckOutEntry &entry)
{
    const Session &s = Session::current();
    CheckOutResult result;
    result.balance = guestBalance(entry.guestId);
    // A balance that differs from the one shown, or a tender below it, returns with saved false
    // and the fresh balance for the form; nothing is written.
    if (result.balance != Money::round(entry.shownBalance) || entry.tender < result.balance)
        return result;
    result.chkOutId = nextCheckOutNumber();
    const QString receiptNo = nextDocument(QStringLiteral("RE"), QStringLiteral("receipt"), QStringLiteral("r_no"));
    SaveCheckout({.chkOutId = result.chkOutId,
                  .guestId = entry.guestId,
                  .roomNo = entry.roomNo,
                  .departure = midnight(s.loginDate),
                  .fy = s.fiscalPrefix,
                  .firm = s.currentFirm,
                  .billTime = entry.billTime,
                  .chkInId = entry.chkInId});
    // Two workstations checking out the same stay: only the first closes it.
    Query stay(MainDb);
    // The checkout=0 condition makes this the test of a concurrent check-out: only the first
    // workstation's update changes the row.
    stay.add(QStringLiteral("update inhouse set checkout=1 where chkinid=:chkinid and checkout=0"));
    stay.bind(QStringLiteral("chkinid"), SafeStrToInt(entry.chkInId));
    if (stay.exec() != 1)
        throw DbError(QStringLiteral("This stay has been checked out already at another workstation. Nothing was "
                                     "saved."));
    // The room becomes "VD" and no longer holds the guest.
    releaseRoom(entry.roomNo, entry.guestId, QStringLiteral("VD"));
    // Only a positive balance gets a receipt; a zero or negative balance closes the stay without
    // one.
    if (result.balance > 0)
        SaveReceipt({.receiptNo = receiptNo,
                     .fy = s.fiscalPrefix,
                     .firm = s.currentFirm,
                     .date = midnight(s.loginDate),
                     .invNo = result.chkOutId,
                     .amount = result.balance,
                     .userId = s.userId,
                     .billTime = TimeWithAmPm(Clock::now().time()),
                     .type = QStringLiteral("Checkout"),
                     .guestId = entry.guestId,
                     .roomNo = entry.roomNo});
    result.saved = true;
    return result;
}

QString nextRoomChangeNumber()
{
    return nextDocument(QStringLiteral("RC"), QStringLiteral("roomrec"), QStringLiteral("inv_no"));
}

QString postRoomChange(const RoomChangeEntry &entry)
{
    const Session &s = Session::current();
    const QString number = nextRoomChangeNumber();
    SaveRoomChange({.invNo = number,
                    .date = midnight(s.loginDate),
                    .fy = s.fiscalPrefix,
                    .firm = s.currentFirm,
                    .billTime = entry.billTime,
                    .chkInId = entry.chkInId,
                    .oldRoomNo = entry.oldRoom,
                    .roomNo = entry.newRoom,
                    .guestId = entry.guestId});
    // The old room is released before the new one is occupied; either step raises when the room is
    // not in the expected state.
    releaseRoom(entry.oldRoom, entry.guestId, QStringLiteral("VD"));
    changeRoomStatus(entry.newRoom, QStringLiteral("VC"), QStringLiteral("OC"), entry.guestId,
                     QStringLiteral("Room %1 is no longer vacant").arg(entry.newRoom));

    Query stay(MainDb);
    // The roomno=:old_room_no condition refuses a stay already moved elsewhere, which leaves the
    // affected-row count at 0.
    stay.add(QStringLiteral("update inhouse set roomno=:roomno where chkinid=:chkinid and roomno=:old_room_no"));
    stay.bind(QStringLiteral("roomno"), entry.newRoom).bind(QStringLiteral("chkinid"), SafeStrToInt(entry.chkInId));
    stay.bind(QStringLiteral("old_room_no"), entry.oldRoom);
    if (stay.exec() != 1)
        throw DbError(QStringLiteral("The stay is no longer in room %1: it was changed at another workstation. "
                                     "Nothing was saved.")
                          .arg(entry.oldRoom));

    // Checks keep the room as their table number too.
    const QString table = QString::number(entry.newRoom);
    Query lines(MainDb);
    // The subquery selects checks by guestid, which neither update changes, so updating the lines
    // before the checks gives the same result; every check of the guest moves, whatever its firm,
    // fiscal year or printed flag.
    lines.add(QStringLiteral("update pdetail set roomno=:roomno, tblno=:tblno"));
    lines.add(QStringLiteral(" where inv_no in (select inv_no from posbook where guestid=:guestid)"));
    lines.bind(QStringLiteral("roomno"), entry.newRoom).bind(QStringLiteral("tblno"), table);
    lines.bind(QStringLiteral("guestid"), entry.guestId);
    lines.exec();
    Query checks(MainDb);
    checks.add(QStringLiteral("update posbook set roomno=:roomno, tblno=:tblno where guestid=:guestid"));
    checks.bind(QStringLiteral("roomno"), entry.newRoom).bind(QStringLiteral("tblno"), table);
    checks.bind(QStringLiteral("guestid"), entry.guestId);
    checks.exec();
    return number;
}
