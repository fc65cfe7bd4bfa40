#pragma once
// One save routine per hotel table, each one parameterised
// statement. The hotel tables are written inside the caller's transaction on dCorvane;
// the scratch tables (CreateWorkTable, SaveCheckinLine, SavePosBookLine) are written
// outside any transaction. A mode is "Insert" or "Edit", compared exactly; any other
// mode raises before anything is written. An Edit that finds no row to change raises too.
// Database errors pass to the caller.

#include <QDateTime>
#include <QString>

// True for "Insert", false for "Edit"; any other mode raises before anything is written.
bool isInsertMode(const QString &mode);
// Raises when an Edit changed no row: the row was deleted meanwhile, and a save that
// stores nothing must not pass for a success.
void checkEdited(int rowsChanged);

// ---- masters
void SaveRoomGroup(int rmgrp, const QString &db, const QString &mode, const QString &description);
void SaveRoom(const QString &db, const QString &mode, const QString &rmtype, const QString &rmstatus,
              const QString &remarks, int roomno, int rmgrp, int guestid);
void SaveSource(const QString &db, const QString &mode, const QString &sourcenm, int sourceid);
void SaveNation(const QString &db, const QString &mode, const QString &natid, const QString &nationality);
void SaveItem(const QString &db, const QString &mode, const QString &ittype, const QString &particular, int itemid,
              double rate, const QString &account, double vat, double scharge, int grpid, const QString &ref_code);
void SaveGuest(const QString &db, const QString &mode, const QString &guestname, const QString &natid,
               const QString &guestclass, int guestid, const QString &address, const QString &telephone,
               const QString &email);

// ---- stays and checks
// In "Insert" the database draws chkinid; in "Edit" chkinid names the stay.
void SaveInhouse(const QString &db, const QString &mode, const QString &paymode, const QString &mplan, int guestid,
                 int roomno, int pax, int sourceid, const QDateTime &arrdate, const QDateTime &depdate,
                 const QString &fy, int firm, bool checkout, const QString &billtime, const QString &grname,
                 const QString &toroom, int chkinid);
// An invalid settldate stores NULL: the check is not settled.
void SavePosBook(const QString &fy, int firm, const QString &inv_no, const QDateTime &ddate, const QString &billtime,
                 const QString &tblno, const QString &cvr, const QString &server, double amount, double discount,
                 double scharge, double vat, const QString &remarks, int userid, bool printed, bool settled,
                 int settleby, const QDateTime &settldate, double tender, int guestid, int roomno, int sourceid);
// The first two inputs are not used; the line always goes to dCorvane.
void SavePosDetail(const QString &db, const QString &mode, const QString &inv_no, const QDateTime &orddate,
                   const QString &tblno, int roomno, int guestid, const QString &kot, int itemid,
                   const QString &particular, int qty, double rate, double discount, double scharge, double vat,
                   double vat_pc, double scharge_pc, const QDateTime &kot_date, const QString &type);

// ---- documents
// Connection and mode are not used; the row always goes to dCorvane.
void SaveCheckout(const QString &db, const QString &mode, const QString &chkoutid, int guestid, int roomno,
                  const QDateTime &depdate, const QString &fy, int firm, const QString &billtime,
                  const QString &chkinid);
void SaveRoomChange(const QString &db, const QString &inv_no, const QString &fy, const QString &billtime,
                    const QString &chkinid, int firm, int old_room_no, int roomno, int guestid, const QDateTime &ddate);
void SaveReceipt(const QString &r_no, const QString &fy, int firm, const QDateTime &ddate, const QString &inv_no,
                 double amount, int userid, const QString &billtime, const QString &r_type, int guestid, int roomno);

// ---- scratch tables: tCheckIn<UserId> and tPosBook<UserId>
// They are temporary tables of the connection that creates them: the pending lines belong
// to the running program that shows them, and no other workstation, under any login, sees,
// empties or drops them. They end with the connection.
// Kind "CHECKIN" or "POSBOOK"; raises when the table exists already or the kind is unknown.
void CreateWorkTable(const QString &kind, const QString &db, int userId);
// Whether this connection has created the scratch table.
bool WorkTableExists(const QString &table, const QString &db);
void SaveCheckinLine(const QString &mode, int sn, const QString &roomno, const QString &guestname, const QString &cls,
                     int pax, const QString &natid, const QString &address, const QString &toroom);
void SavePosBookLine(const QString &mode, int sn, int itemno, int qty, double rate, const QString &particular,
                     const QString &kot, const QDateTime &kot_date, const QString &type);

// The one way a room changes status on behalf of a stay: the row changes only while it
// still has the status that was read (fromStatus), so two workstations can never both put
// a guest into the same room. Raises, inside the caller's transaction, when the room has
// been changed meanwhile: with refusal as the text when one is given.
void changeRoomStatus(const QString &db, int roomno, const QString &fromStatus, const QString &toStatus, int guestid,
                      const QString &refusal = QString());
// The room gives up its occupant and takes toStatus, only while it is still occupied by
// guestid; raises like changeRoomStatus otherwise.
void releaseRoom(const QString &db, int roomno, int guestid, const QString &toStatus);

// The status and remarks of a room nobody stays in (the room dialog, block/unblock): the
// row changes only while the room is still not "OC", so a guest checked in meanwhile at
// another workstation is never put out of the room. Raises, inside the caller's
// transaction, when the room is occupied or gone.
void changeVacantRoomStatus(const QString &db, int roomno, const QString &toStatus, const QString &remarks);
