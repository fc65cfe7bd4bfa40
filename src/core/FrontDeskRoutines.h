#pragma once
// The writes of the front desk's daily commands: check-in of the pending lines, check-out
// against the guest's open charges and the move to another room. Each runs inside the
// caller's transaction on dCorvane and raises on any refusal, so a room, a stay or a check
// is never left half-moved; the forms collect the entries and call these.

#include "core/StoredRow.h"

#include <QDate>
#include <QList>
#include <QString>

// ---- check-in

// What the stays of one check-in share.
struct StayDetails {
    QString payMode;
    QString mealPlan;
    int sourceId = 0;
    QDate departure;
    QString groupName;
};

struct CheckedInGuest {
    int guestId = 0;
    QString guestName;
};

// This workstation's pending check-in lines: tCheckIn<UserId>, a temporary table of its
// dCorvane connection.
QString checkInLinesTable();
void deleteCheckInLine(int sn);
void clearCheckInLines();
// Every pending line becomes a new guest (numbered on from the highest stored), a stay
// arriving on the business date and its room "OC" with the guest; then the lines are
// deleted. A room that is no longer "VC" raises "Room N is no longer vacant"; a business
// source or a nationality deleted meanwhile raises too.
QList<CheckedInGuest> postCheckIn(const StayDetails &stay);
// "id : name", one line per guest.
QString checkInResultText(const QList<CheckedInGuest> &guests);

// ---- the edit of a check-in

// The stay's row and its guest's row as stored: what an edit of the stay shows, and must
// still find when it is posted.
struct StayRows {
    RowValues stay;  // inhouse
    RowValues guest; // register
    bool operator==(const StayRows &) const = default;
};
StayRows storedStayRows(int chkInId); // both empty when there is no such stay

// What an edit of a stay writes; the room and the check-out state are kept as stored.
struct StayEdit {
    int chkInId = 0;
    int guestId = 0;
    QDate arrival;
    StayDetails stay;
    QString guestName;
    QString natId;
    QString guestClass;
    QString address;
    QString pax; // a whole number, or the post fails
    QString toRoom;
    StayRows asRead; // as the form read them
};

// Inside the caller's transaction: the guest's name, nationality, class and address (the
// telephone and e-mail of the guest master kept), and the stay rewritten with the current
// firm and fiscal year, keeping its room and whether it has checked out. Raises, with
// nothing written, when the stay or the guest is no longer as read.
void postCheckInEdit(const StayEdit &edit);

// ---- check-out

// The guest's open charges: every check charged to the guest and to no source, whatever
// its flags, firm or fiscal year; 0 when there is none.
double guestBalance(int guestId);
QString nextCheckOutNumber(); // the next "CO" of the firm and fiscal year

struct CheckOutEntry {
    QString chkInId; // the stay
    int guestId = 0;
    int roomNo = 0;
    double shownBalance = 0; // the balance the clerk took the tender against
    double tender = 0;
    QString billTime; // the server's time of day
};

struct CheckOutResult {
    // false, with nothing written: the balance is no longer the one shown (a check was
    // charged to the room or paid meanwhile at another workstation), or the tender does
    // not cover it
    bool saved = false;
    double balance = 0; // as drawn inside the transaction
    QString chkOutId;
};

// Draws the balance again and writes only when it is still the one shown, so the receipt
// is always for what the clerk collected; then the check-out row, the stay closed, the
// room "VD" without a guest and, for a balance above 0, a "Checkout" receipt of the
// balance.
CheckOutResult postCheckOut(const CheckOutEntry &entry);

// ---- room change

QString nextRoomChangeNumber(); // the next "RC" of the firm and fiscal year

struct RoomChangeEntry {
    QString chkInId; // the stay
    int guestId = 0;
    int oldRoom = 0;
    int newRoom = 0;
    QString billTime; // the server's time of day
};

// The room-change row, the old room "VD" without a guest, the new room "OC" with the guest,
// the stay and every check and check line of the guest on the new room; raises when the
// new room is no longer vacant, the old one no longer holds the guest or the stay has
// left the old room. Returns the "RC" number.
QString postRoomChange(const RoomChangeEntry &entry);
