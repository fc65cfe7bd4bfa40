#pragma once
// The lookups of the front desk and the check entry, each a description for MasterSeek.
// Where one says so, Enter or a double-click in the grid copies a field into the search box.

#include "frame/MasterSeek.h"

// "Inhouse Search": the stays not yet checked out whose room number or guest's name
// contains the search text, by room. Its row: roomno, paymode, guestname, guestid, chkinid
// (the stay, inhouse.chkinid), rmgroup (the description of the room's group), rmtype.
// Copies the room number.
MasterSeek::Description inhouseSeek();

// "Occupied Room List": the open stays whose room number starts with the search text or
// whose guest's name contains it. Its row: chkinid, roomno, guestid, guestname, guestclass,
// nationality. Copies the room number.
MasterSeek::Description occupiedRoomSeek();

// "Vaccant Room List": the rooms of one status ("VC" or "OC") whose number starts with the
// search text. For "VC" it leaves out the rooms already on this workstation's pending
// check-in lines (it reads on dCorvane, the connection that holds them). Its row: roomno,
// rmtype, description (the room group's). Copies the room number; Enter in the box and Esc
// leave the box as typed.
MasterSeek::Description vacantRoomSeek(const QString &status = QStringLiteral("VC"));
// Its statement for a status and a room-number prefix.
QString vacantRoomSeekSql(const QString &status, const QString &text);

// "Item Search": the sale items by particular or reference code; WithTax is the rate with
// the configured service charge and VAT. Its row: itemid, particular, rate. An empty search
// box on return means that no item was taken.
MasterSeek::Description itemSeek();

// The nationality lookup ("National Master Setup"); F6 adds a nationality. Its row: natid,
// nationality.
MasterSeek::Description nationalitySeek();
