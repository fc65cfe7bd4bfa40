#pragma once
// The front desk's writing commands as the check-in, check-out and room-change forms post
// them: the same save routines and document numbers, inside the caller's transaction on
// dCorvane. Each one first makes sure the rows it changes are still as they were read, so
// two workstations working on the same room or stay cannot both succeed.

#include <QDate>
#include <QString>
#include <vector>

struct StayRef {
    int chkinId = 0;
    int guestId = 0;
    int roomNo = 0;
};

struct CheckInLine {
    int roomNo = 0;
    QString guestName;
    QString natId;
    QString guestClass = QStringLiteral("(None)");
    int pax = 1;
    QString address;
    QString toRoom;
};

struct CheckInGroup {
    std::vector<CheckInLine> lines;
    int sourceId = 0;
    QString payMode = QStringLiteral("CASH");
    QString mealPlan = QStringLiteral("EP");
    QString groupName;
    int nights = 1;
};

// One guest and one stay per line, guest numbers drawn as the highest + 1; every room goes
// from "VC" to "OC". Raises when a room is no longer vacant and clean.
std::vector<StayRef> CheckInGuests(const CheckInGroup &group);

// What a guest owes at check-out: every check charged to the guest without a business source.
double GuestBalance(int guestId);

struct CheckOutResult {
    QString checkoutNo;
    QString receiptNo; // empty when the balance was not above 0
    double balance = 0;
};

// Closes the stay under the next "CO" number, leaves the room "VD" and takes a "Checkout"
// receipt for the balance when it is above 0. Raises when the stay is closed already.
CheckOutResult CheckOutStay(const StayRef &stay);

// Moves the stay, and every check of its guest, to a vacant clean room under the next "RC"
// number; the old room becomes "VD". Raises when the stay is no longer in its room or the
// new room is not vacant and clean.
QString ChangeRoom(const StayRef &stay, int newRoomNo);

// The open stays, in room order.
std::vector<StayRef> OpenStays();
// The rooms of a status, in room order.
std::vector<int> RoomsWithStatus(const QString &status);
