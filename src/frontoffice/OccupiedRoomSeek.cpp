/*
 * Supplies the occupied-room picker's query and result fields to MasterSeek. reload loads seekSql
 * into the grid on the main connection, and takeRow copies the chosen row's fields into the public
 * members, or blanks them when the row is negative.
 */
#include "frontoffice/OccupiedRoomSeek.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

OccupiedRoomSeek::OccupiedRoomSeek(QWidget *parent)
    : MasterSeek(QStringLiteral("Occupied Room List"),
                 {{QStringLiteral("roomno"), QStringLiteral("Room No.")},
                  {QStringLiteral("guestid"), QStringLiteral("Guest Id")},
                  {QStringLiteral("guestname"), QStringLiteral("Guest Name")}},
                 {QStringLiteral("roomno"), false, false, true}, parent)
{
}

QString OccupiedRoomSeek::seekSql(const QString &text)
{
    // Only stays with checkout=0 are listed. The room number matches as a prefix, so "1" matches
    // 101 and 12, and the guest name matches the pattern SqlQuoteLike builds. The left joins keep
    // a stay whose guest or nation row is missing, with an empty name, class or nationality.
    return QStringLiteral(" select a.chkinid, a.roomno , a.guestid, b.guestname, b.guestclass, c.nationality ") +
           QStringLiteral(" from inhouse a ") + QStringLiteral(" left join register b on a.guestid=b.guestid ") +
           QStringLiteral(" left join nation c on b.natid=c.natid ") +
           QStringLiteral(" where a.checkout=0 and ( a.roomno like ") + SqlQuote(text + QStringLiteral("%")) +
           QStringLiteral(" or  b.guestname like ") + SqlQuoteLike(text) + QStringLiteral("  )");
}

void OccupiedRoomSeek::reload(const QString &text)
{
    grid->load(ConnectionName::Main, seekSql(text));
}

void OccupiedRoomSeek::takeRow(int row)
{
    const auto text = [&](const char *field) {
        // A negative row gives an empty text, which toInt turns into 0 for roomNo and guestId.
        return row < 0 ? QString() : grid->current(QString::fromLatin1(field)).toString();
    };
    chkInId = text("chkinid");
    roomNo = text("roomno").toInt();
    guestId = text("guestid").toInt();
    guestName = text("guestname");
    guestClass = text("guestclass");
    nationality = text("nationality");
}
