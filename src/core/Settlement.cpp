#include "core/Settlement.h"

#include "core/CheckNet.h"
#include "core/MasterRows.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Money.h"

namespace {

// The net of the stored header, to the paisa: summed in SQL it carries binary noise
// (6072.0599999999995), and a receipt is compared and summed as it is stored.
double storedNet(const QString &invNo)
{
    Query q;
    q.add(QStringLiteral("select ") + CheckNetSql() + QStringLiteral(" as net from posbook where inv_no=:inv_no"));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.open();
    return Money::round(q.number(QStringLiteral("net")));
}

} // namespace

QString PaidAtCheckoutSql(const QString &check)
{
    // "checkout<>0" rather than "=1": an equality on the flag would have the engine walk
    // every stay ever checked out for each check instead of looking up the check's guest.
    return QStringLiteral("(%1.guestid>0 and %1.sourceid=0 and exists (select 1 from inhouse paid where "
                          "paid.guestid=%1.guestid and paid.checkout<>0))")
        .arg(check);
}

int PaidAtCheckoutBy(const QString &invNo)
{
    Query q;
    q.add(QStringLiteral("select a.guestid from posbook a where a.inv_no=:inv_no and ") +
          PaidAtCheckoutSql(QStringLiteral("a")));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.open();
    return q.integer(QStringLiteral("guestid"));
}

QString PaidAtCheckoutMessage(const QString &invNo, const QString &refused)
{
    return QStringLiteral("Check %1 was paid at the guest's check-out: it cannot be %2. Nothing was written.")
        .arg(invNo, refused);
}

namespace {

// The open stays (not checked out) in occupied rooms that `condition` picks, with their
// guests' names.
void openStays(Query &q, const QString &condition)
{
    q.add(QStringLiteral("select a.guestid, a.roomno, c.guestname from inhouse a join roomrack b on "
                         "a.roomno=b.roomno"));
    q.add(QStringLiteral(" left join register c on a.guestid=c.guestid"));
    q.add(QStringLiteral(" where ") + condition + QStringLiteral(" and a.checkout=0 and b.rmstatus='OC'"));
}

} // namespace

RoomOccupant OccupantOfRoom(int roomNo)
{
    Query q;
    openStays(q, QStringLiteral("a.roomno=:roomno"));
    q.bind(QStringLiteral("roomno"), roomNo);
    q.open();
    return {q.integer(QStringLiteral("guestid")), q.str(QStringLiteral("guestname"))};
}

int RoomOfGuest(int guestId)
{
    Query q;
    openStays(q, QStringLiteral("a.guestid=:guestid"));
    q.bind(QStringLiteral("guestid"), guestId);
    q.open();
    return q.integer(QStringLiteral("roomno"));
}

QString SettleCheck(const QString &invNo, SettlementKind kind, int roomNo, int guestId, int sourceId)
{
    const Session &session = Session::current();
    // Settled to the room of the guest who paid it, it is only closed; charged to anyone
    // else it would be paid twice.
    if (const int paidBy = PaidAtCheckoutBy(invNo); paidBy != 0) {
        if (kind != SettlementKind::Inhouse)
            throw DbError(PaidAtCheckoutMessage(invNo, QStringLiteral("settled in cash or to a ledger")));
        if (guestId != paidBy)
            throw DbError(PaidAtCheckoutMessage(invNo, QStringLiteral("charged to another guest")));
    } else if (kind != SettlementKind::Cash && OccupantOfRoom(roomNo).guestId != guestId) {
        // The room was picked before the question: its guest may have left at another
        // workstation since, and a check charged to a guest who left is never collected.
        throw DbError(QStringLiteral("Room %1 no longer holds guest %2: it was changed at another workstation. "
                                     "Nothing was written.")
                          .arg(roomNo)
                          .arg(guestId));
    }
    if (kind == SettlementKind::Ledger)
        requireSource(sourceId);

    // Cash leaves the check with no room, guest or source; the room carries no source.
    if (kind == SettlementKind::Cash)
        roomNo = guestId = 0;
    if (kind != SettlementKind::Ledger)
        sourceId = 0;

    Query q;
    q.add(QStringLiteral("update posbook set printed=1, settled=1, settleby=:settleby, settldate=:settledate, "
                         "roomno=:roomno, guestid=:guestid, sourceid=:sourceid where inv_no=:inv_no and settled=0"));
    q.bind(QStringLiteral("settleby"), session.userId).bind(QStringLiteral("settledate"), session.loginDate);
    q.bind(QStringLiteral("roomno"), roomNo).bind(QStringLiteral("guestid"), guestId);
    q.bind(QStringLiteral("sourceid"), sourceId).bind(QStringLiteral("inv_no"), invNo);
    if (q.exec() == 0)
        throw DbError(QStringLiteral("Check %1 is not waiting for settlement: it was settled at another workstation "
                                     "or no longer exists. Nothing was written.")
                          .arg(invNo));
    if (kind != SettlementKind::Cash)
        return QString();

    const QString receiptNo = NextDocNumber(session.fiscalPrefix, session.firmType, QStringLiteral("RE"),
                                            ConnectionName::Main, QStringLiteral("receipt"), QStringLiteral("r_no"),
                                            QStringLiteral("firm=") + QString::number(session.currentFirm) +
                                                QStringLiteral(" and fy=") + SqlQuote(session.fiscalPrefix));
    SaveReceipt({.receiptNo = receiptNo,
                 .fy = session.fiscalPrefix,
                 .firm = session.currentFirm,
                 .date = QDateTime(session.loginDate, QTime(0, 0)),
                 .invNo = invNo,
                 .amount = storedNet(invNo),
                 .userId = session.userId,
                 .billTime = TimeWithAmPm(Clock::now().time()),
                 .type = QStringLiteral("Settle")});
    return receiptNo;
}

void UnsettleCheck(const QString &invNo)
{
    if (PaidAtCheckoutBy(invNo) != 0)
        throw DbError(PaidAtCheckoutMessage(invNo, QStringLiteral("unsettled")));
    Query q;
    q.add(QStringLiteral("update posbook set settled=0, settleby=0, settldate=null, tender=0 where inv_no=:inv_no"));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.exec();
    ZeroReceipt(invNo);
}

void ZeroReceipt(const QString &invNo)
{
    UpdateColumn(QStringLiteral("receipt"), ConnectionName::Main, QStringLiteral("amount"),
                 QStringLiteral("0, userid=") + QString::number(Session::current().userId),
                 QStringLiteral("inv_no=") + SqlQuote(invNo));
}

void CancelInvoice(const QString &invNo)
{
    // Cancelled already, at another workstation since the sales book was read, say: this
    // cancel would find nothing left to cancel, and its user must not take it for theirs.
    Query q;
    q.add(QStringLiteral("select count(*) as n from posbook a where a.inv_no=:inv_no and a.amount=0 and "
                         "a.discount=0 and a.scharge=0 and a.vat=0 and not exists (select 1 from pdetail b where "
                         "b.inv_no=a.inv_no)"));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.open();
    if (q.integer(QStringLiteral("n")) > 0)
        throw DbError(QStringLiteral("Invoice %1 has been cancelled already. Nothing was written.").arg(invNo));
    UpdateColumn(QStringLiteral("posbook"), ConnectionName::Main, QStringLiteral("amount"),
                 QStringLiteral("0, vat=0, scharge=0, discount=0 "), QStringLiteral("inv_no=") + SqlQuote(invNo));
    Database::connection(ConnectionName::Main).server().delpdetail(invNo);
}
