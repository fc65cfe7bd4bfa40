/*
 * Describes the user picker: user id and user name from userlist, at a fixed 460 by 460 size.
 */
#include "admin/UserSeek.h"

#include "core/SqlRoutines.h"
#include "platform/Database.h"

MasterSeek::Description userSeek()
{
    return {
        .caption = QStringLiteral("Application User Select"),
        .columns = {{QStringLiteral("userid"), QStringLiteral("User Id")},
                    {QStringLiteral("username"), QStringLiteral("User Name")}},
        .behaviour = {.escape = MasterSeek::EscapeKey::LeavesGrid},
        .size = {460, 460},
        .load =
            [](MasterGrid *grid, const QString &text) {
                // The typed text passes through SqlQuoteLike before it is appended, and the
                // matches come back ordered by user id.
                grid->load(ConnectionName::Main, QStringLiteral("select * from userlist where username like ") +
                                                     SqlQuoteLike(text) + QStringLiteral(" Order by userid "));
            },
    };
}
