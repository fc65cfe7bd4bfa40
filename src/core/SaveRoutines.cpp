/*
 * Writes single rows through the main connection: master tables, stays, checks and their lines,
 * check-outs, room changes, receipts and per-user temporary work tables. Routines that take a
 * SaveMode build either an insert or an update keyed on the row's id. For an Edit, they raise
 * through checkEdited when no row changed, so an edit of a row deleted elsewhere is reported
 * instead of passing silently. The insert-only routines run their statement without looking at its
 * count. The room status routines make each update conditional on the room's present status or
 * occupant and raise when it no longer matches, leaving the room as the other workstation set it.
 */
#include "core/SaveRoutines.h"

#include "core/Session.h"
#include "platform/Database.h"

namespace {

// Every Query in this file is opened on this connection name.
const QString MainDb = ConnectionName::Main;

// A mode outside SaveMode raises before anything is written.
bool isInsert(SaveMode mode)
{
    // The switch has no default, so a value outside the enum falls through to the throw below. For
    // example, a mode cast from 2 raises "Unknown save mode 2" before any statement is built.
    switch (mode) {
    case SaveMode::Insert:
        return true;
    case SaveMode::Edit:
        return false;
    }
    throw DbError(QStringLiteral("Unknown save mode %1: nothing was saved").arg(int(mode)));
}

// Runs a save routine's statement; an Edit must change its row.
void execSave(Query &q, bool insert)
{
    // exec returns the number of rows the statement changed. Only an Edit checks it; inserts go
    // unchecked here.
    const int changed = q.exec();
    if (!insert)
        checkEdited(changed);
}

} // namespace

void checkEdited(int rowsChanged)
{
    // Only zero raises. A count above one, from an update whose key matches several rows, passes.
    if (rowsChanged == 0)
        throw DbError(QStringLiteral("The record being edited no longer exists: it may have been deleted at another "
                                     "workstation. Nothing was saved."));
}

void SaveRoomGroup(SaveMode mode, int rmgrp, const QString &description)
{
    // Both statements name the same two parameters, so the single set of binds after the branch
    // serves either one.
    Query q(MainDb);
    const bool insert = isInsert(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into rmgroup (rmgrp, description )"));
        q.add(QStringLiteral(" values (:rmgrp, :description)"));
    } else {
        q.add(QStringLiteral(" update rmgroup set description=:description where rmgrp=:rmgrp"));
    }
    q.bind(QStringLiteral("rmgrp"), rmgrp).bind(QStringLiteral("description"), description);
    execSave(q, insert);
}

void SaveRoom(SaveMode mode, const RoomRow &room)
{
    Query q(MainDb);
    const bool insert = isInsert(mode);
    // The update finds the room by roomno and so never changes a room's number; only an insert
    // sets a new one.
    if (insert) {
        q.add(QStringLiteral(" insert into roomrack (roomno, rmtype, rmgrp, rmstatus, remarks, guestid )"));
        q.add(QStringLiteral(" values (:roomno, :rmtype, :rmgrp, :rmstatus, :remarks, :guestid)"));
    } else {
        q.add(QStringLiteral(" update roomrack set rmtype=:rmtype, rmgrp=:rmgrp, rmstatus=:rmstatus, "
                             "remarks=:remarks, guestid=:guestid where roomno=:roomno"));
    }
    // The same six binds serve the insert and the update, since both statements name all six
    // parameters.
    q.bind(QStringLiteral("rmtype"), room.roomType).bind(QStringLiteral("rmstatus"), room.status);
    q.bind(QStringLiteral("remarks"), room.remarks).bind(QStringLiteral("roomno"), room.roomNo);
    q.bind(QStringLiteral("rmgrp"), room.roomGroup).bind(QStringLiteral("guestid"), room.guestId);
    execSave(q, insert);
}

void SaveSource(SaveMode mode, int sourceid, const QString &sourcenm)
{
    Query q(MainDb);
    const bool insert = isInsert(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into bsource (sourceid, sourcenm )"));
        q.add(QStringLiteral(" values (:sourceid, :sourcenm)"));
    } else {
        // The key sourceid only selects the row; an edit keeps the id and rewrites the name alone.
        q.add(QStringLiteral(" update bsource set sourcenm=:sourcenm where sourceid=:sourceid"));
    }
    q.bind(QStringLiteral("sourcenm"), sourcenm).bind(QStringLiteral("sourceid"), sourceid);
    execSave(q, insert);
}

void SaveNation(SaveMode mode, const QString &natid, const QString &nationality)
{
    Query q(MainDb);
    const bool insert = isInsert(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into nation (natid, nationality)"));
        q.add(QStringLiteral(" values (:natid, :nationality)"));
    } else {
        // natid is the key here, so an edit whose natid is no longer in nation changes nothing and
        // raises through checkEdited.
        q.add(QStringLiteral(" update nation set nationality=:nationality where natid=:natid"));
    }
    q.bind(QStringLiteral("natid"), natid).bind(QStringLiteral("nationality"), nationality);
    execSave(q, insert);
}

void SaveItem(SaveMode mode, const ItemRow &item)
{
    Query q(MainDb);
    const bool insert = isInsert(mode);
    // The insert sets all nine columns, while the update rewrites eight of them and uses itemid
    // only to find the row.
    if (insert) {
        q.add(QStringLiteral(
            " insert into pitem (itemid, ittype, particular,rate, account, vat, scharge, grpid, ref_code )"));
        q.add(QStringLiteral(
            " values (:itemid, :ittype, :particular, :rate, :account, :vat, :scharge, :grpid, :ref_code )"));
    } else {
        q.add(QStringLiteral(" update pitem set ittype=:ittype, particular=:particular, rate=:rate, account=:account, "
                             "vat=:vat, scharge=:scharge, grpid=:grpid, ref_code=:ref_code where itemid=:itemid"));
    }
    q.bind(QStringLiteral("ittype"), item.itemType).bind(QStringLiteral("particular"), item.particular);
    q.bind(QStringLiteral("itemid"), item.itemId).bind(QStringLiteral("rate"), item.rate);
    q.bind(QStringLiteral("account"), item.account).bind(QStringLiteral("vat"), item.vat);
    q.bind(QStringLiteral("scharge"), item.scharge).bind(QStringLiteral("grpid"), item.groupId);
    q.bind(QStringLiteral("ref_code"), item.refCode);
    execSave(q, insert);
}

void SaveGuest(SaveMode mode, const GuestRow &guest)
{
    Query q(MainDb);
    const bool insert = isInsert(mode);
    if (insert) {
        q.add(QStringLiteral(
            " insert into register ( guestid, guestname, natid, guestclass, address, telephone, email  )"));
        q.add(QStringLiteral(" values ( :guestid, :guestname, :natid, :guestClass, :address, :telephone, :email  )"));
    } else {
        // Every column except guestid is rewritten from the row, so fields left empty in GuestRow
        // overwrite the stored values.
        q.add(QStringLiteral(" update register set guestname=:guestname, natid=:natid, guestclass=:guestclass, "
                             "address=:address, telephone=:telephone, email=:email where guestid=:guestid "));
    }
    q.bind(QStringLiteral("guestname"), guest.guestName).bind(QStringLiteral("natid"), guest.natId);
    q.bind(QStringLiteral("guestclass"), guest.guestClass).bind(QStringLiteral("guestid"), guest.guestId);
    q.bind(QStringLiteral("address"), guest.address).bind(QStringLiteral("telephone"), guest.telephone);
    q.bind(QStringLiteral("email"), guest.email);
    execSave(q, insert);
}

void SaveInhouse(SaveMode mode, const InhouseRow &stay)
{
    Query q(MainDb);
    const bool insert = isInsert(mode);
    // The insert lists no chkinid column, so this routine never sets the stay's key on insert.
    if (insert) {
        q.add(QStringLiteral(" insert into inhouse ( arrdate, guestid, roomno, depdate, pax, sourceid, paymode, mplan, "
                             "firm, fy, checkout, billtime, grname, toroom )"));
        q.add(QStringLiteral(" values ( :arrdate, :guestid, :roomno, :depdate, :pax, :sourceid, :paymode, :mplan, "
                             ":firm, :fy, :checkout, :billtime, :grname, :toroom )"));
    } else {
        q.add(QStringLiteral(" update inhouse  set arrdate=:arrdate, guestid=:guestid, roomno=:roomno, "
                             "depdate=:depdate, pax=:pax, "));
        q.add(QStringLiteral(" sourceid=:sourceid, paymode=:paymode, mplan=:mplan, firm=:firm, fy=:fy, "
                             "checkout=:checkout, billtime=:billtime, grname=:grname, toroom=:toroom "
                             "where chkinid=:chkinid  "));
        // chkinid is bound only on the update path, because only the update statement has a
        // :chkinid parameter.
        q.bind(QStringLiteral("chkinid"), stay.chkInId);
    }
    // The remaining fourteen parameters appear in both statements and are bound for either mode.
    q.bind(QStringLiteral("arrdate"), stay.arrival).bind(QStringLiteral("guestid"), stay.guestId);
    q.bind(QStringLiteral("roomno"), stay.roomNo).bind(QStringLiteral("depdate"), stay.departure);
    q.bind(QStringLiteral("pax"), stay.pax).bind(QStringLiteral("sourceid"), stay.sourceId);
    q.bind(QStringLiteral("paymode"), stay.payMode).bind(QStringLiteral("mplan"), stay.mealPlan);
    q.bind(QStringLiteral("firm"), stay.firm).bind(QStringLiteral("fy"), stay.fy);
    q.bind(QStringLiteral("checkout"), stay.checkedOut).bind(QStringLiteral("billtime"), stay.billTime);
    q.bind(QStringLiteral("grname"), stay.groupName).bind(QStringLiteral("toroom"), stay.toRoom);
    execSave(q, insert);
}

// Checks are only inserted. inv_no, fy and firm all come from the caller; no number is drawn here,
// and the count is not checked.
void SavePosBook(const PosBookRow &check)
{
    Query q(MainDb);
    q.add(QStringLiteral(" insert into posbook( fy, firm, inv_no, ddate, billtime, tblno, cvr, server, amount, "
                         "discount, scharge, vat, remarks, userid, printed, settled, settleby, settldate, tender, "
                         "guestid, roomno, sourceid ) "));
    q.add(QStringLiteral(" values ( :fy, :firm, :inv_no, :ddate, :billtime, :tblno, :cvr, :server, :amount, "
                         ":discount, :scharge, :vat, :remarks, :userid, :printed, :settled, :settleby, :settldate, "
                         ":tender, :guestid, :roomno, :sourceid ) "));
    q.bind(QStringLiteral("fy"), check.fy).bind(QStringLiteral("firm"), check.firm);
    q.bind(QStringLiteral("inv_no"), check.invNo).bind(QStringLiteral("ddate"), check.date);
    q.bind(QStringLiteral("billtime"), check.billTime).bind(QStringLiteral("TBLNO"), check.tableNo);
    q.bind(QStringLiteral("cvr"), check.covers).bind(QStringLiteral("server"), check.server);
    q.bind(QStringLiteral("amount"), check.amount).bind(QStringLiteral("discount"), check.discount);
    q.bind(QStringLiteral("scharge"), check.scharge).bind(QStringLiteral("vat"), check.vat);
    q.bind(QStringLiteral("remarks"), check.remarks).bind(QStringLiteral("userid"), check.userId);
    q.bind(QStringLiteral("PRINTED"), check.printed).bind(QStringLiteral("settled"), check.settled);
    q.bind(QStringLiteral("settleby"), check.settledBy);
    // An invalid settledDate is written as SQL null through bindNull rather than bound as a date
    // value.
    if (check.settledDate.isValid())
        q.bind(QStringLiteral("settldate"), check.settledDate);
    else
        q.bindNull(QStringLiteral("settldate"));
    q.bind(QStringLiteral("tender"), check.tender).bind(QStringLiteral("guestid"), check.guestId);
    q.bind(QStringLiteral("roomno"), check.roomNo).bind(QStringLiteral("sourceid"), check.sourceId);
    q.exec();
}

void SavePosDetail(const PosDetailRow &line)
{
    // Check lines are insert-only, each carrying the inv_no of its check.
    Query q(MainDb);
    q.add(QStringLiteral("insert into pdetail (   inv_no, orddate, tblno, roomno, guestid, kot, itemid, particular, "
                         "qty, rate, discount, scharge, vat, vat_pc, scharge_pc, kot_date, type ) "));
    q.add(QStringLiteral(" values (  :inv_no, :orddate, :tblno, :roomno, :guestid, :kot, :itemid, :particular, :qty, "
                         ":rate, :discount, :scharge, :vat, :vat_pc, :scharge_pc, :kot_date, :type ) "));
    q.bind(QStringLiteral("inv_no"), line.invNo).bind(QStringLiteral("orddate"), line.orderDate);
    q.bind(QStringLiteral("tblno"), line.tableNo).bind(QStringLiteral("roomno"), line.roomNo);
    q.bind(QStringLiteral("guestid"), line.guestId).bind(QStringLiteral("kot"), line.kot);
    q.bind(QStringLiteral("itemid"), line.itemId).bind(QStringLiteral("particular"), line.particular);
    // qty is converted to double before binding, so the value reaches the statement as a floating
    // value whatever type the row holds.
    q.bind(QStringLiteral("qty"), double(line.qty)).bind(QStringLiteral("rate"), line.rate);
    q.bind(QStringLiteral("discount"), line.discount).bind(QStringLiteral("scharge"), line.scharge);
    q.bind(QStringLiteral("vat"), line.vat).bind(QStringLiteral("vat_pc"), line.vatPercent);
    q.bind(QStringLiteral("scharge_pc"), line.schargePercent).bind(QStringLiteral("KOT_date"), line.kotDate);
    q.bind(QStringLiteral("type"), line.type);
    q.exec();
}

void SaveCheckout(const CheckoutRow &row)
{
    // A check-out row is linked to its stay through chkinid. chkoutid and the departure date come
    // from the caller.
    Query q(MainDb);
    q.add(QStringLiteral("insert into checkout( chkoutid, guestid, roomno, depdate, fy, firm, billtime, chkinid ) "));
    q.add(QStringLiteral(" values(:chkoutid, :guestid, :roomno, :depdate, :fy, :firm, :billtime,:chkinid ) "));
    q.bind(QStringLiteral("chkoutid"), row.chkOutId).bind(QStringLiteral("guestid"), row.guestId);
    q.bind(QStringLiteral("roomno"), row.roomNo).bind(QStringLiteral("depdate"), row.departure);
    q.bind(QStringLiteral("fy"), row.fy).bind(QStringLiteral("firm"), row.firm);
    q.bind(QStringLiteral("billtime"), row.billTime).bind(QStringLiteral("chkinid"), row.chkInId);
    q.exec();
}

void SaveRoomChange(const RoomChangeRow &row)
{
    // Records a move from old_room_no to roomno under the check inv_no and the stay chkinid. The
    // roomrack rows themselves are not changed here.
    Query q(MainDb);
    q.add(QStringLiteral(" insert into roomrec ( ddate, inv_no , firm ,fy  ,billtime  ,old_room_no  ,roomno ,guestid "
                         ",chkinid ) "));
    q.add(QStringLiteral(" values ( :ddate, :inv_no , :firm ,:fy  ,:billtime  ,:old_room_no  ,:roomno ,:guestid "
                         ",:chkinid ) "));
    q.bind(QStringLiteral("ddate"), row.date).bind(QStringLiteral("inv_no"), row.invNo);
    q.bind(QStringLiteral("firm"), row.firm).bind(QStringLiteral("fy"), row.fy);
    q.bind(QStringLiteral("billtime"), row.billTime).bind(QStringLiteral("old_room_no"), row.oldRoomNo);
    q.bind(QStringLiteral("roomno"), row.roomNo).bind(QStringLiteral("guestid"), row.guestId);
    q.bind(QStringLiteral("chkinid"), row.chkInId);
    q.exec();
}

void SaveReceipt(const ReceiptRow &row)
{
    // The receipt number r_no and its type come from the caller, and the row is inserted without a
    // count check.
    Query q(MainDb);
    q.add(QStringLiteral("insert into receipt ( ddate , r_no , fy , firm ,inv_no ,amount , userid , billtime, r_type "
                         ",guestid ,roomno ) "));
    q.add(QStringLiteral(" values ( :ddate , :r_no , :fy , :firm ,:inv_no ,:amount , :userid , :billtime, :r_type "
                         ",:guestid , :roomno ) "));
    q.bind(QStringLiteral("ddate"), row.date).bind(QStringLiteral("r_no"), row.receiptNo);
    q.bind(QStringLiteral("fy"), row.fy).bind(QStringLiteral("firm"), row.firm);
    q.bind(QStringLiteral("inv_no"), row.invNo).bind(QStringLiteral("amount"), row.amount);
    q.bind(QStringLiteral("userid"), row.userId).bind(QStringLiteral("billtime"), row.billTime);
    q.bind(QStringLiteral("r_type"), row.type).bind(QStringLiteral("guestid"), row.guestId);
    q.bind(QStringLiteral("roomno"), row.roomNo);
    q.exec();
}

void CreateWorkTable(const QString &kind, int userId)
{
    // The table name carries the user id. For example, user 7 gets tCheckIn7 or tPosBook7, so each
    // user id has its own table on the connection.
    const QString user = QString::number(userId);
    QString sql;
    // Only "CHECKIN" and "POSBOOK" are known; any other kind raises before a statement is run.
    if (kind == QLatin1String("CHECKIN"))
        sql = QStringLiteral("create temp table tCheckIn") + user +
              QStringLiteral(" (Sn int, RoomNo varchar(10), GuestName varchar(100), class varchar(6), pax int, "
                             "Natid Varchar(10),address varchar(50), ToRoom varchar(10)  ) ");
    else if (kind == QLatin1String("POSBOOK"))
        sql = QStringLiteral("CREATE TEMP TABLE tPosBook") + user +
              QStringLiteral(" (Sn int, ItemNo int, Particular varchar(100), qty int, rate Numeric(12,2), "
                             "amount numeric(12,2), Kot Varchar(8), kot_date datetime, type varchar(3) ) ");
    else
        throw DbError(QStringLiteral("Unknown work table \"%1\"").arg(kind));
    Query q(MainDb);
    q.add(sql);
    // The statement has no "if not exists" clause, so creating the same user's table twice on one
    // connection fails at exec. WorkTableExists lets a caller test first.
    q.exec();
}

bool WorkTableExists(const QString &table)
{
    Query q(MainDb);
    // sqlite_temp_master lists the temporary tables of this connection. collate nocase lets a name
    // such as tPosbook7 match tPosBook7.
    q.add(QStringLiteral("select count(*) as n from sqlite_temp_master where type='table' and name=:name "
                         "collate nocase"));
    q.bind(QStringLiteral("name"), table);
    q.open();
    return q.integer(QStringLiteral("n")) > 0;
}

void SaveCheckinLine(SaveMode mode, const CheckInLineRow &line)
{
    // The name is rebuilt from the session's user id, so the table must already have been created
    // by CreateWorkTable for that same user on this connection.
    const QString table = QStringLiteral("tCheckIn") + QString::number(Session::current().userId);
    Query q(MainDb);
    const bool insert = isInsert(mode);
    if (insert) {
        q.add(QStringLiteral("insert into ") + table +
              QStringLiteral(" (sn, roomno, guestname, class, pax, natid, address,toroom ) "));
        q.add(QStringLiteral(" values (:sn, :roomno, :guestname, :class, :pax, :natid, :address, :toroom ) "));
    } else {
        // sn identifies the line within the work table. Editing an sn that is not there changes
        // nothing and raises through checkEdited.
        q.add(QStringLiteral(" update ") + table +
              QStringLiteral(" set roomno=:roomno, guestname=:guestname, class=:class, pax=:pax, natid=:natid, "
                             "address=:address, toroom=:toroom where sn=:sn "));
    }
    q.bind(QStringLiteral("sn"), line.sn).bind(QStringLiteral("roomno"), line.roomNo);
    q.bind(QStringLiteral("guestname"), line.guestName).bind(QStringLiteral("class"), line.guestClass);
    q.bind(QStringLiteral("pax"), line.pax).bind(QStringLiteral("natid"), line.natId);
    q.bind(QStringLiteral("address"), line.address).bind(QStringLiteral("toroom"), line.toRoom);
    execSave(q, insert);
}

void SavePosBookLine(SaveMode mode, const PosBookLineRow &line)
{
    const QString user = QString::number(Session::current().userId);
    Query q(MainDb);
    const bool insert = isInsert(mode);
    if (insert) {
        // tPosbook here and tPosBook in the update reach the same table that CreateWorkTable made,
        // since SQLite table names ignore case.
        q.add(QStringLiteral("insert into tPosbook") + user +
              QStringLiteral(" ( sn, ItemNo, Qty, Rate, Particular, KOT, kot_date, type  ) "));
        q.add(QStringLiteral(" values ( :sn, :ItemNo, :Qty, :Rate, :Particular, :KOT, :kot_date, :type  ) "));
    } else {
        q.add(QStringLiteral(" update tPosBook") + user +
              QStringLiteral(" set ItemNo=:ItemNo, Qty=:qty, Rate=:rate, Particular=:particular, kot=:kot, "
                             "kot_date=:kot_date, type=:type  where sn=:sn "));
    }
    q.bind(QStringLiteral("sn"), line.sn).bind(QStringLiteral("itemno"), line.itemNo);
    q.bind(QStringLiteral("qty"), line.qty).bind(QStringLiteral("rate"), line.rate);
    q.bind(QStringLiteral("particular"), line.particular).bind(QStringLiteral("kot"), line.kot);
    q.bind(QStringLiteral("kot_date"), line.kotDate).bind(QStringLiteral("type"), line.type);
    execSave(q, insert);
}

void changeRoomStatus(int roomno, const QString &fromStatus, const QString &toStatus, int guestid,
                      const QString &refusal)
{
    // The update matches only while the room still has fromStatus. If another workstation has
    // changed it meanwhile, nothing is written and the routine raises.
    Query q(MainDb);
    q.add(QStringLiteral("update roomrack set rmstatus=:rmstatus, guestid=:guestid"));
    q.add(QStringLiteral(" where roomno=:roomno and rmstatus=:old"));
    q.bind(QStringLiteral("rmstatus"), toStatus).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("roomno"), roomno).bind(QStringLiteral("old"), fromStatus);
    // Exactly one changed row counts as success. Zero means the room's status has moved on or the
    // room number does not exist.
    if (q.exec() == 1)
        return;
    // A caller's refusal text replaces the default message. For example, with no refusal, room 12
    // with fromStatus OC whose status has changed raises "Room 12 is no longer OC: ...".
    if (!refusal.isEmpty())
        throw DbError(refusal);
    throw DbError(QStringLiteral("Room %1 is no longer %2: it was changed at another workstation. Nothing was "
                                 "saved.")
                      .arg(roomno)
                      .arg(fromStatus));
}

void releaseRoom(int roomno, int guestid, const QString &toStatus)
{
    // Only a room that is occupied (OC) by this very guest is released. guestid becomes 0 and
    // rmstatus becomes toStatus.
    Query q(MainDb);
    q.add(QStringLiteral("update roomrack set rmstatus=:rmstatus, guestid=0"));
    q.add(QStringLiteral(" where roomno=:roomno and rmstatus='OC' and guestid=:guestid"));
    q.bind(QStringLiteral("rmstatus"), toStatus).bind(QStringLiteral("roomno"), roomno);
    q.bind(QStringLiteral("guestid"), guestid);
    // A different status, a different guest and a missing room all give a count other than one,
    // and all raise the same message.
    if (q.exec() != 1)
        throw DbError(QStringLiteral("Room %1 no longer holds guest %2: it was changed at another workstation. "
                                     "Nothing was saved.")
                          .arg(roomno)
                          .arg(guestid));
}

void changeVacantRoomStatus(int roomno, const QString &toStatus, const QString &remarks)
{
    // The rmstatus<>'OC' condition refuses occupied rooms. The guest id is left as it is, and
    // remarks are replaced by the given text, even an empty one.
    Query q(MainDb);
    q.add(QStringLiteral("update roomrack set rmstatus=:rmstatus, remarks=:remarks"));
    q.add(QStringLiteral(" where roomno=:roomno and rmstatus<>'OC'"));
    q.bind(QStringLiteral("rmstatus"), toStatus).bind(QStringLiteral("remarks"), remarks);
    q.bind(QStringLiteral("roomno"), roomno);
    // A count of zero covers both an occupied room and a roomno not in roomrack, so the message
    // names both causes.
    if (q.exec() != 1)
        throw DbError(QStringLiteral("Room %1 is occupied or no longer exists: it was changed at another "
                                     "workstation. Nothing was saved.")
                          .arg(roomno));
}
