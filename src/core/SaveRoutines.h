#pragma once
// One save routine per hotel table, each one parameterised statement on dCorvane that
// writes one row, given as the table's typed row. The hotel tables are written inside the
// caller's transaction; the scratch tables (CreateWorkTable, SaveCheckinLine,
// SavePosBookLine) outside any transaction. An Edit that finds no row to change raises; a
// mode outside SaveMode raises before anything is written. Database errors pass to the
// caller. Every field of a row has a default (so a caller names only what it fills).

#include "core/SaveMode.h"

#include <QDateTime>
#include <QString>

// Raises when an Edit changed no row: the row was deleted meanwhile, and a save that
// stores nothing must not pass for a success.
void checkEdited(int rowsChanged);

// ---- masters

struct RoomRow { // roomrack
    int roomNo = 0;
    QString roomType{}; // rmtype
    int roomGroup = 0;
    QString status = QStringLiteral("VC");
    QString remarks{};
    int guestId = 0; // the occupant; 0 for none
};

struct ItemRow { // pitem
    int itemId = 0;
    QString itemType{}; // the category: "FOOD", "BEVERAGE" ...
    QString particular{};
    double rate = 0; // before service charge and VAT
    QString account{};
    double vat = 0;     // percent
    double scharge = 0; // percent
    int groupId = 0;    // itemgroup.grpid
    QString refCode{};
};

struct GuestRow { // register
    int guestId = 0;
    QString guestName{};
    QString natId{};
    QString guestClass{};
    QString address{};
    QString telephone{};
    QString email{};
};

void SaveRoomGroup(SaveMode mode, int rmgrp, const QString &description);
void SaveRoom(SaveMode mode, const RoomRow &room);
void SaveSource(SaveMode mode, int sourceid, const QString &sourcenm);
void SaveNation(SaveMode mode, const QString &natid, const QString &nationality);
void SaveItem(SaveMode mode, const ItemRow &item);
void SaveGuest(SaveMode mode, const GuestRow &guest);

// ---- stays and checks

struct InhouseRow {  // one guest's stay in one room
    int chkInId = 0; // the stay an Edit changes; an Insert leaves it to the database
    int guestId = 0;
    int roomNo = 0;
    QDateTime arrival{};
    QDateTime departure{};
    int pax = 0;
    int sourceId = 0; // the business source; 0 for none
    QString payMode{};
    QString mealPlan{};
    QString fy{};
    int firm = 0;
    bool checkedOut = false;
    QString billTime{};
    QString groupName{};
    QString toRoom{};
};

// A check's header. Where it is charged: guestId, roomNo and sourceId all 0 for cash (or a
// table check not settled yet), the occupant's guest and room for the room, and a business
// source as well for its ledger.
struct PosBookRow {
    QString fy{};
    int firm = 0;
    QString invNo{};
    QDateTime date{}; // the business date
    QString billTime{};
    QString tableNo{}; // the room number for a room check
    QString covers{};
    QString server{}; // the waiter
    double amount = 0;
    double discount = 0;
    double scharge = 0;
    double vat = 0;
    QString remarks{};
    int userId = 0; // who saved the check
    bool printed = false;
    bool settled = false;
    int settledBy = 0;
    QDateTime settledDate{}; // invalid for a check not settled: stored as NULL
    double tender = 0;
    int guestId = 0;
    int roomNo = 0;
    int sourceId = 0;
};

struct PosDetailRow { // one line of a check; the database numbers it
    QString invNo{};
    QDateTime orderDate{};
    QString tableNo{};
    int roomNo = 0;
    int guestId = 0;
    QString kot{}; // the KOT/BOT number
    int itemId = 0;
    QString particular{};
    int qty = 0;
    double rate = 0;
    double discount = 0; // the amounts of the whole line
    double scharge = 0;
    double vat = 0;
    double vatPercent = 0; // the item's percents when the check was saved
    double schargePercent = 0;
    QDateTime kotDate{};
    QString type{}; // "KOT" or "BOT"
};

void SaveInhouse(SaveMode mode, const InhouseRow &stay);
void SavePosBook(const PosBookRow &check);
void SavePosDetail(const PosDetailRow &line); // qty goes in as a float

// ---- documents

struct CheckoutRow {
    QString chkOutId{}; // its "CO" number
    int guestId = 0;
    int roomNo = 0;
    QDateTime departure{};
    QString fy{};
    int firm = 0;
    QString billTime{};
    QString chkInId{}; // the stay, as text
};

struct RoomChangeRow { // roomrec
    QString invNo{};   // its "RC" number
    QDateTime date{};
    QString fy{};
    int firm = 0;
    QString billTime{};
    QString chkInId{}; // the stay, as text
    int oldRoomNo = 0;
    int roomNo = 0;
    int guestId = 0;
};

struct ReceiptRow {
    QString receiptNo{}; // its "RE" number
    QString fy{};
    int firm = 0;
    QDateTime date{};
    QString invNo{}; // what was paid: the check-out's "CO" or the check's number
    double amount = 0;
    int userId = 0;
    QString billTime{};
    QString type{};  // "Checkout" or "Settle"
    int guestId = 0; // the guest and room of a check-out; 0 for a cash settlement
    int roomNo = 0;
};

void SaveCheckout(const CheckoutRow &row);
void SaveRoomChange(const RoomChangeRow &row);
void SaveReceipt(const ReceiptRow &row);

// ---- scratch tables: tCheckIn<UserId> and tPosBook<UserId>
// They are temporary tables of the connection that creates them: the pending lines belong
// to the running program that shows them, and no other workstation, under any login, sees,
// empties or drops them. They end with the connection. The line routines write the tables
// of the logged-in user.

struct CheckInLineRow {
    int sn = 0;
    QString roomNo{};
    QString guestName{};
    QString guestClass{};
    int pax = 0;
    QString natId{};
    QString address{};
    QString toRoom{};
};

struct PosBookLineRow {
    int sn = 0;
    int itemNo = 0;
    int qty = 0;
    double rate = 0;
    QString particular{};
    QString kot{};
    QDateTime kotDate{};
    QString type{}; // "KOT", "BOT" or ""
};

// Kind "CHECKIN" or "POSBOOK"; raises when the table exists already or the kind is unknown.
void CreateWorkTable(const QString &kind, int userId);
// Whether this connection has created the scratch table.
bool WorkTableExists(const QString &table);
void SaveCheckinLine(SaveMode mode, const CheckInLineRow &line);
void SavePosBookLine(SaveMode mode, const PosBookLineRow &line);

// ---- room status

// The one way a room changes status on behalf of a stay: the row changes only while it
// still has the status that was read (fromStatus), so two workstations can never both put
// a guest into the same room. Raises, inside the caller's transaction, when the room has
// been changed meanwhile: with refusal as the text when one is given.
void changeRoomStatus(int roomno, const QString &fromStatus, const QString &toStatus, int guestid,
                      const QString &refusal = QString());
// The room gives up its occupant and takes toStatus, only while it is still occupied by
// guestid; raises like changeRoomStatus otherwise.
void releaseRoom(int roomno, int guestid, const QString &toStatus);

// The status and remarks of a room nobody stays in (block/unblock): the row changes only
// while the room is still not "OC", so a guest checked in meanwhile at another
// workstation is never put out of the room. Raises, inside the caller's transaction, when
// the room is occupied or gone.
void changeVacantRoomStatus(int roomno, const QString &toStatus, const QString &remarks);
