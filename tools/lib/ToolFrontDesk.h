#pragma once
// The front desk's commands as the tools run them: the program's own check-in, check-out
// and room change (frontoffice/FrontDeskRoutines), fed as the forms feed them, inside the
// caller's transaction on dCorvane; plus the lists the tools pick their stays and rooms
// from, which the program shows only in its forms.

#include "core/FrontDeskRoutines.h"

#include <QString>
#include <vector>

namespace ToolFrontDesk {

struct Stay {
    int chkinId = 0;
    int guestId = 0;
    int roomNo = 0;
};

struct Guest {
    int roomNo = 0;
    QString guestName;
    QString natId;
    QString guestClass = QStringLiteral("(None)");
    int pax = 1;
    QString address;
    QString toRoom;
};

// Writes the guests as the user's pending check-in lines (the table made when missing and
// emptied first, as the check-in form leaves it) and posts them; returns the new stays in
// line order.
std::vector<Stay> checkIn(const std::vector<Guest> &guests, const StayDetails &details);

struct CheckOut {
    QString chkOutId;
    QString receiptNo; // empty when the balance was not above 0
    double balance = 0;
};

// The guest pays the whole balance and leaves.
CheckOut checkOut(const Stay &stay);

// Returns the "RC" number.
QString changeRoom(const Stay &stay, int newRoomNo);

// The open stays, in room order.
std::vector<Stay> openStays();
// The rooms of a status, in room order.
std::vector<int> roomsWithStatus(const QString &status);

} // namespace ToolFrontDesk
