#include "core/SaveRoutines.h"

#include "core/Session.h"
#include "platform/Database.h"

namespace {

const QString MainDb = ConnectionName::Main;

} // namespace

bool isInsertMode(const QString &mode)
{
    if (mode == QLatin1String("Insert"))
        return true;
    if (mode == QLatin1String("Edit"))
        return false;
    throw DbError(QStringLiteral("Unknown save mode \"%1\": nothing was saved").arg(mode));
}

void checkEdited(int rowsChanged)
{
    if (rowsChanged == 0)
        throw DbError(QStringLiteral("The record being edited no longer exists: it may have been deleted at another "
                                     "workstation. Nothing was saved."));
}

namespace {

// Runs a save routine's statement; an Edit must change its row.
void execSave(Query &q, bool insert)
{
    const int changed = q.exec();
    if (!insert)
        checkEdited(changed);
}

} // namespace

void SaveRoomGroup(int rmgrp, const QString &db, const QString &mode, const QString &description)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into rmgroup (rmgrp, description )"));
        q.add(QStringLiteral(" values (:rmgrp, :description)"));
    } else {
        q.add(QStringLiteral(" update rmgroup set description=:description where rmgrp=:rmgrp"));
    }
    q.bind(QStringLiteral("rmgrp"), rmgrp).bind(QStringLiteral("description"), description);
    execSave(q, insert);
}

void SaveRoom(const QString &db, const QString &mode, const QString &rmtype, const QString &rmstatus,
              const QString &remarks, int roomno, int rmgrp, int guestid)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into roomrack (roomno, rmtype, rmgrp, rmstatus, remarks, guestid )"));
        q.add(QStringLiteral(" values (:roomno, :rmtype, :rmgrp, :rmstatus, :remarks, :guestid)"));
    } else {
        q.add(QStringLiteral(" update roomrack set rmtype=:rmtype, rmgrp=:rmgrp, rmstatus=:rmstatus, "
                             "remarks=:remarks, guestid=:guestid where roomno=:roomno"));
    }
    q.bind(QStringLiteral("rmtype"), rmtype).bind(QStringLiteral("rmstatus"), rmstatus);
    q.bind(QStringLiteral("remarks"), remarks).bind(QStringLiteral("roomno"), roomno);
    q.bind(QStringLiteral("rmgrp"), rmgrp).bind(QStringLiteral("guestid"), guestid);
    execSave(q, insert);
}

void SaveSource(const QString &db, const QString &mode, const QString &sourcenm, int sourceid)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into bsource (sourceid, sourcenm )"));
        q.add(QStringLiteral(" values (:sourceid, :sourcenm)"));
    } else {
        q.add(QStringLiteral(" update bsource set sourcenm=:sourcenm where sourceid=:sourceid"));
    }
    q.bind(QStringLiteral("sourcenm"), sourcenm).bind(QStringLiteral("sourceid"), sourceid);
    execSave(q, insert);
}

void SaveNation(const QString &db, const QString &mode, const QString &natid, const QString &nationality)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral(" insert into nation (natid, nationality)"));
        q.add(QStringLiteral(" values (:natid, :nationality)"));
    } else {
        q.add(QStringLiteral(" update nation set nationality=:nationality where natid=:natid"));
    }
    q.bind(QStringLiteral("natid"), natid).bind(QStringLiteral("nationality"), nationality);
    execSave(q, insert);
}

void SaveItem(const QString &db, const QString &mode, const QString &ittype, const QString &particular, int itemid,
              double rate, const QString &account, double vat, double scharge, int grpid, const QString &ref_code)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral(
            " insert into pitem (itemid, ittype, particular,rate, account, vat, scharge, grpid, ref_code )"));
        q.add(QStringLiteral(
            " values (:itemid, :ittype, :particular, :rate, :account, :vat, :scharge, :grpid, :ref_code )"));
    } else {
        q.add(QStringLiteral(" update pitem set ittype=:ittype, particular=:particular, rate=:rate, account=:account, "
                             "vat=:vat, scharge=:scharge, grpid=:grpid, ref_code=:ref_code where itemid=:itemid"));
    }
    q.bind(QStringLiteral("ittype"), ittype).bind(QStringLiteral("particular"), particular);
    q.bind(QStringLiteral("itemid"), itemid).bind(QStringLiteral("rate"), rate);
    q.bind(QStringLiteral("account"), account).bind(QStringLiteral("vat"), vat);
    q.bind(QStringLiteral("scharge"), scharge).bind(QStringLiteral("grpid"), grpid);
    q.bind(QStringLiteral("ref_code"), ref_code);
    execSave(q, insert);
}

void SaveGuest(const QString &db, const QString &mode, const QString &guestname, const QString &natid,
               const QString &guestclass, int guestid, const QString &address, const QString &telephone,
               const QString &email)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral(
            " insert into register ( guestid, guestname, natid, guestclass, address, telephone, email  )"));
        q.add(QStringLiteral(" values ( :guestid, :guestname, :natid, :guestClass, :address, :telephone, :email  )"));
    } else {
        q.add(QStringLiteral(" update register set guestname=:guestname, natid=:natid, guestclass=:guestclass, "
                             "address=:address, telephone=:telephone, email=:email where guestid=:guestid "));
    }
    q.bind(QStringLiteral("guestname"), guestname).bind(QStringLiteral("natid"), natid);
    q.bind(QStringLiteral("guestclass"), guestclass).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("address"), address).bind(QStringLiteral("telephone"), telephone);
    q.bind(QStringLiteral("email"), email);
    execSave(q, insert);
}

void SaveInhouse(const QString &db, const QString &mode, const QString &paymode, const QString &mplan, int guestid,
                 int roomno, int pax, int sourceid, const QDateTime &arrdate, const QDateTime &depdate,
                 const QString &fy, int firm, bool checkout, const QString &billtime, const QString &grname,
                 const QString &toroom, int chkinid)
{
    Query q(db);
    const bool insert = isInsertMode(mode);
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
        q.bind(QStringLiteral("chkinid"), chkinid);
    }
    q.bind(QStringLiteral("arrdate"), arrdate).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("roomno"), roomno).bind(QStringLiteral("depdate"), depdate);
    q.bind(QStringLiteral("pax"), pax).bind(QStringLiteral("sourceid"), sourceid);
    q.bind(QStringLiteral("paymode"), paymode).bind(QStringLiteral("mplan"), mplan);
    q.bind(QStringLiteral("firm"), firm).bind(QStringLiteral("fy"), fy);
    q.bind(QStringLiteral("checkout"), checkout).bind(QStringLiteral("billtime"), billtime);
    q.bind(QStringLiteral("grname"), grname).bind(QStringLiteral("toroom"), toroom);
    execSave(q, insert);
}

void SavePosBook(const QString &fy, int firm, const QString &inv_no, const QDateTime &ddate, const QString &billtime,
                 const QString &tblno, const QString &cvr, const QString &server, double amount, double discount,
                 double scharge, double vat, const QString &remarks, int userid, bool printed, bool settled,
                 int settleby, const QDateTime &settldate, double tender, int guestid, int roomno, int sourceid)
{
    Query q(MainDb);
    q.add(QStringLiteral(" insert into posbook( fy, firm, inv_no, ddate, billtime, tblno, cvr, server, amount, "
                         "discount, scharge, vat, remarks, userid, printed, settled, settleby, settldate, tender, "
                         "guestid, roomno, sourceid ) "));
    q.add(QStringLiteral(" values ( :fy, :firm, :inv_no, :ddate, :billtime, :tblno, :cvr, :server, :amount, "
                         ":discount, :scharge, :vat, :remarks, :userid, :printed, :settled, :settleby, :settldate, "
                         ":tender, :guestid, :roomno, :sourceid ) "));
    q.bind(QStringLiteral("fy"), fy).bind(QStringLiteral("firm"), firm).bind(QStringLiteral("inv_no"), inv_no);
    q.bind(QStringLiteral("ddate"), ddate).bind(QStringLiteral("billtime"), billtime);
    q.bind(QStringLiteral("TBLNO"), tblno).bind(QStringLiteral("cvr"), cvr).bind(QStringLiteral("server"), server);
    q.bind(QStringLiteral("amount"), amount).bind(QStringLiteral("discount"), discount);
    q.bind(QStringLiteral("scharge"), scharge).bind(QStringLiteral("vat"), vat);
    q.bind(QStringLiteral("remarks"), remarks).bind(QStringLiteral("userid"), userid);
    q.bind(QStringLiteral("PRINTED"), printed).bind(QStringLiteral("settled"), settled);
    q.bind(QStringLiteral("settleby"), settleby);
    if (settldate.isValid())
        q.bind(QStringLiteral("settldate"), settldate);
    else
        q.bindNull(QStringLiteral("settldate"));
    q.bind(QStringLiteral("tender"), tender).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("roomno"), roomno).bind(QStringLiteral("sourceid"), sourceid);
    q.exec();
}

void SavePosDetail(const QString &, const QString &, const QString &inv_no, const QDateTime &orddate,
                   const QString &tblno, int roomno, int guestid, const QString &kot, int itemid,
                   const QString &particular, int qty, double rate, double discount, double scharge, double vat,
                   double vat_pc, double scharge_pc, const QDateTime &kot_date, const QString &type)
{
    Query q(MainDb);
    q.add(QStringLiteral("insert into pdetail (   inv_no, orddate, tblno, roomno, guestid, kot, itemid, particular, "
                         "qty, rate, discount, scharge, vat, vat_pc, scharge_pc, kot_date, type ) "));
    q.add(QStringLiteral(" values (  :inv_no, :orddate, :tblno, :roomno, :guestid, :kot, :itemid, :particular, :qty, "
                         ":rate, :discount, :scharge, :vat, :vat_pc, :scharge_pc, :kot_date, :type ) "));
    q.bind(QStringLiteral("inv_no"), inv_no).bind(QStringLiteral("orddate"), orddate);
    q.bind(QStringLiteral("tblno"), tblno).bind(QStringLiteral("roomno"), roomno);
    q.bind(QStringLiteral("guestid"), guestid).bind(QStringLiteral("kot"), kot);
    q.bind(QStringLiteral("itemid"), itemid).bind(QStringLiteral("particular"), particular);
    q.bind(QStringLiteral("qty"), double(qty)).bind(QStringLiteral("rate"), rate);
    q.bind(QStringLiteral("discount"), discount).bind(QStringLiteral("scharge"), scharge);
    q.bind(QStringLiteral("vat"), vat).bind(QStringLiteral("vat_pc"), vat_pc);
    q.bind(QStringLiteral("scharge_pc"), scharge_pc).bind(QStringLiteral("KOT_date"), kot_date);
    q.bind(QStringLiteral("type"), type);
    q.exec();
}

void SaveCheckout(const QString &, const QString &, const QString &chkoutid, int guestid, int roomno,
                  const QDateTime &depdate, const QString &fy, int firm, const QString &billtime,
                  const QString &chkinid)
{
    Query q(MainDb);
    q.add(QStringLiteral("insert into checkout( chkoutid, guestid, roomno, depdate, fy, firm, billtime, chkinid ) "));
    q.add(QStringLiteral(" values(:chkoutid, :guestid, :roomno, :depdate, :fy, :firm, :billtime,:chkinid ) "));
    q.bind(QStringLiteral("chkoutid"), chkoutid).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("roomno"), roomno).bind(QStringLiteral("depdate"), depdate);
    q.bind(QStringLiteral("fy"), fy).bind(QStringLiteral("firm"), firm);
    q.bind(QStringLiteral("billtime"), billtime).bind(QStringLiteral("chkinid"), chkinid);
    q.exec();
}

void SaveRoomChange(const QString &db, const QString &inv_no, const QString &fy, const QString &billtime,
                    const QString &chkinid, int firm, int old_room_no, int roomno, int guestid, const QDateTime &ddate)
{
    Query q(db);
    q.add(QStringLiteral(" insert into roomrec ( ddate, inv_no , firm ,fy  ,billtime  ,old_room_no  ,roomno ,guestid "
                         ",chkinid ) "));
    q.add(QStringLiteral(" values ( :ddate, :inv_no , :firm ,:fy  ,:billtime  ,:old_room_no  ,:roomno ,:guestid "
                         ",:chkinid ) "));
    q.bind(QStringLiteral("ddate"), ddate).bind(QStringLiteral("inv_no"), inv_no);
    q.bind(QStringLiteral("firm"), firm).bind(QStringLiteral("fy"), fy);
    q.bind(QStringLiteral("billtime"), billtime).bind(QStringLiteral("old_room_no"), old_room_no);
    q.bind(QStringLiteral("roomno"), roomno).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("chkinid"), chkinid);
    q.exec();
}

void SaveReceipt(const QString &r_no, const QString &fy, int firm, const QDateTime &ddate, const QString &inv_no,
                 double amount, int userid, const QString &billtime, const QString &r_type, int guestid, int roomno)
{
    Query q(MainDb);
    q.add(QStringLiteral("insert into receipt ( ddate , r_no , fy , firm ,inv_no ,amount , userid , billtime, r_type "
                         ",guestid ,roomno ) "));
    q.add(QStringLiteral(" values ( :ddate , :r_no , :fy , :firm ,:inv_no ,:amount , :userid , :billtime, :r_type "
                         ",:guestid , :roomno ) "));
    q.bind(QStringLiteral("ddate"), ddate).bind(QStringLiteral("r_no"), r_no);
    q.bind(QStringLiteral("fy"), fy).bind(QStringLiteral("firm"), firm);
    q.bind(QStringLiteral("inv_no"), inv_no).bind(QStringLiteral("amount"), amount);
    q.bind(QStringLiteral("userid"), userid).bind(QStringLiteral("billtime"), billtime);
    q.bind(QStringLiteral("r_type"), r_type).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("roomno"), roomno);
    q.exec();
}

void CreateWorkTable(const QString &kind, const QString &db, int userId)
{
    const QString user = QString::number(userId);
    QString sql;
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
    Query q(db);
    q.add(sql);
    q.exec();
}

bool WorkTableExists(const QString &table, const QString &db)
{
    Query q(db);
    q.add(QStringLiteral("select count(*) as n from sqlite_temp_master where type='table' and name=:name "
                         "collate nocase"));
    q.bind(QStringLiteral("name"), table);
    q.open();
    return q.integer(QStringLiteral("n")) > 0;
}

void SaveCheckinLine(const QString &mode, int sn, const QString &roomno, const QString &guestname, const QString &cls,
                     int pax, const QString &natid, const QString &address, const QString &toroom)
{
    const QString table = QStringLiteral("tCheckIn") + QString::number(Session::current().userId);
    Query q(MainDb);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral("insert into ") + table +
              QStringLiteral(" (sn, roomno, guestname, class, pax, natid, address,toroom ) "));
        q.add(QStringLiteral(" values (:sn, :roomno, :guestname, :class, :pax, :natid, :address, :toroom ) "));
    } else {
        q.add(QStringLiteral(" update ") + table +
              QStringLiteral(" set roomno=:roomno, guestname=:guestname, class=:class, pax=:pax, natid=:natid, "
                             "address=:address, toroom=:toroom where sn=:sn "));
    }
    q.bind(QStringLiteral("sn"), sn).bind(QStringLiteral("roomno"), roomno);
    q.bind(QStringLiteral("guestname"), guestname).bind(QStringLiteral("class"), cls);
    q.bind(QStringLiteral("pax"), pax).bind(QStringLiteral("natid"), natid);
    q.bind(QStringLiteral("address"), address).bind(QStringLiteral("toroom"), toroom);
    execSave(q, insert);
}

void SavePosBookLine(const QString &mode, int sn, int itemno, int qty, double rate, const QString &particular,
                     const QString &kot, const QDateTime &kot_date, const QString &type)
{
    const QString user = QString::number(Session::current().userId);
    Query q(MainDb);
    const bool insert = isInsertMode(mode);
    if (insert) {
        q.add(QStringLiteral("insert into tPosbook") + user +
              QStringLiteral(" ( sn, ItemNo, Qty, Rate, Particular, KOT, kot_date, type  ) "));
        q.add(QStringLiteral(" values ( :sn, :ItemNo, :Qty, :Rate, :Particular, :KOT, :kot_date, :type  ) "));
    } else {
        q.add(QStringLiteral(" update tPosBook") + user +
              QStringLiteral(" set ItemNo=:ItemNo, Qty=:qty, Rate=:rate, Particular=:particular, kot=:kot, "
                             "kot_date=:kot_date, type=:type  where sn=:sn "));
    }
    q.bind(QStringLiteral("sn"), sn).bind(QStringLiteral("itemno"), itemno);
    q.bind(QStringLiteral("qty"), qty).bind(QStringLiteral("rate"), rate);
    q.bind(QStringLiteral("particular"), particular).bind(QStringLiteral("kot"), kot);
    q.bind(QStringLiteral("kot_date"), kot_date).bind(QStringLiteral("type"), type);
    execSave(q, insert);
}

void changeRoomStatus(const QString &db, int roomno, const QString &fromStatus, const QString &toStatus, int guestid,
                      const QString &refusal)
{
    Query q(db);
    q.add(QStringLiteral("update roomrack set rmstatus=:rmstatus, guestid=:guestid"));
    q.add(QStringLiteral(" where roomno=:roomno and rmstatus=:old"));
    q.bind(QStringLiteral("rmstatus"), toStatus).bind(QStringLiteral("guestid"), guestid);
    q.bind(QStringLiteral("roomno"), roomno).bind(QStringLiteral("old"), fromStatus);
    if (q.exec() == 1)
        return;
    if (!refusal.isEmpty())
        throw DbError(refusal);
    throw DbError(QStringLiteral("Room %1 is no longer %2: it was changed at another workstation. Nothing was "
                                 "saved.")
                      .arg(roomno)
                      .arg(fromStatus));
}

void releaseRoom(const QString &db, int roomno, int guestid, const QString &toStatus)
{
    Query q(db);
    q.add(QStringLiteral("update roomrack set rmstatus=:rmstatus, guestid=0"));
    q.add(QStringLiteral(" where roomno=:roomno and rmstatus='OC' and guestid=:guestid"));
    q.bind(QStringLiteral("rmstatus"), toStatus).bind(QStringLiteral("roomno"), roomno);
    q.bind(QStringLiteral("guestid"), guestid);
    if (q.exec() != 1)
        throw DbError(QStringLiteral("Room %1 no longer holds guest %2: it was changed at another workstation. "
                                     "Nothing was saved.")
                          .arg(roomno)
                          .arg(guestid));
}

void changeVacantRoomStatus(const QString &db, int roomno, const QString &toStatus, const QString &remarks)
{
    Query q(db);
    q.add(QStringLiteral("update roomrack set rmstatus=:rmstatus, remarks=:remarks"));
    q.add(QStringLiteral(" where roomno=:roomno and rmstatus<>'OC'"));
    q.bind(QStringLiteral("rmstatus"), toStatus).bind(QStringLiteral("remarks"), remarks);
    q.bind(QStringLiteral("roomno"), roomno);
    if (q.exec() != 1)
        throw DbError(QStringLiteral("Room %1 is occupied or no longer exists: it was changed at another "
                                     "workstation. Nothing was saved.")
                          .arg(roomno));
}
