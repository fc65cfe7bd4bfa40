/*
 * Searches the stays not yet checked out. Through takeRow, it copies the current stay's room,
 * guest, pay mode, room group and type into public fields for the caller.
 */
#include "frontoffice/InhouseSeek.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

InhouseSeek::InhouseSeek(QWidget *parent)
    : MasterSeek(QStringLiteral("Inhouse Search"),
                 {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                  {QStringLiteral("rmtype"), QStringLiteral("Type")},
                  {QStringLiteral("rmgroup"), QStringLiteral("Room Group")},
                  {QStringLiteral("guestid"), QStringLiteral("Id")},
                  {QStringLiteral("guestname"), QStringLiteral("Guest Name")},
                  {QStringLiteral("paymode"), QStringLiteral("P Type")}},
                 {QStringLiteral("roomno"), false, false, true}, parent)
{
}

QString InhouseSeek::seekSql(const QString &text)
{
    // The left joins keep a stay listed when its guest, rack row or room group is missing, with
    // nulls in those columns. The same pattern is matched against both the room number and the
    // guest name.
    return QStringLiteral(" select a.chkinid, a.roomno, c.rmtype, d.description as rmgroup, a.guestid, b.guestname, "
                          "a.paymode ") +
           QStringLiteral(" from inhouse a ") + QStringLiteral(" left join register b on a.guestid=b.guestid ") +
           QStringLiteral(" left join roomrack c on a.roomno=c.roomno ") +
           QStringLiteral(" left join rmgroup d on d.rmgrp=c.rmgrp ") + QStringLiteral(" where a.checkout=0 ") +
           QStringLiteral(" and ( a.roomno like ") + SqlQuoteLike(text) + QStringLiteral(" or b.guestname like ") +
           SqlQuoteLike(text) + QStringLiteral(")") + QStringLiteral(" order by a.roomno ");
}

void InhouseSeek::reload(const QString &text)
{
    grid->load(ConnectionName::Main, seekSql(text));
}

void InhouseSeek::takeRow(int row)
{
    const auto text = [&](const char *field) {
        // A negative row means there is no row and gives empty texts, which toInt turns into 0 for
        // the room and the guest id. Otherwise the values come from the grid's current row; the
        // row index itself is only checked for being negative.
        return row < 0 ? QString() : grid->current(QString::fromLatin1(field)).toString();
    };
    roomNo = text("roomno").toInt();
    payMode = text("paymode");
    guestName = text("guestname");
    guestId = text("guestid").toInt();
    chkInId = text("chkinid");
    rmGroup = text("rmgroup");
    rmType = text("rmtype");
}
