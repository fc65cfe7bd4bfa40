/*
 * Serves the ServerAdapter calls on the embedded SQLite engine through the caller's Connection.
 * The identity calls return fixed or derived texts. The stored-procedure calls run as bound
 * statements on that connection, and backups use SQLite's online backup interface.
 * SqlServerLoginText only builds SQL Server login statements as text, with names bracketed and
 * texts quoted.
 */
#include "platform/ServerAdapter.h"

#include "platform/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

QString EmbeddedServer::versionText() const
{
    return QStringLiteral("Embedded SQLite ") + QString::fromLatin1(sqlite3_libversion());
}

QString EmbeddedServer::instanceName() const
{
    return QStringLiteral("LOCAL");
}

// completeBaseName drops only the last suffix: "/data/SHOP.db" gives "SHOP".
QString EmbeddedServer::databaseName() const
{
    return QFileInfo(m_connection.filePath()).completeBaseName();
}

// When the firm is new, a recursive count from 1 to 26 walks the letter list and takes the first
// letter no row of firms uses yet. If the used types are H and A, the new firm gets B. The
// conflict branch never sets firmtype.
void EmbeddedServer::sp_update_firms(const FirmRow &firm)
{
    // A missing firm row is created with the first firm type no other firm uses; an
    // existing row keeps its own type (the insert row must hold one before the upsert).
    Query q(m_connection);
    q.add(QStringLiteral("insert into firms (firm, firmname, firmtype, regno, shortfirm, active, store, ac_code)"));
    q.add(QStringLiteral("select :firm, :name, coalesce((select firmtype from firms where firm=:firm), (select "
                         "substr(t.types, n.i, 1) from"));
    q.add(QStringLiteral("  (select 'HABCDEFGIJKLMNOPQRSTUVWXYZ' as types) t,"));
    q.add(QStringLiteral(
        "  (with recursive k(i) as (select 1 union all select i+1 from k where i<26) select i from k) n"));
    q.add(
        QStringLiteral("  where substr(t.types, n.i, 1) not in (select firmtype from firms) order by n.i limit 1)),"));
    q.add(QStringLiteral("  :regno, :short, :active, :store, :ac_code"));
    q.add(QStringLiteral("on conflict(firm) do update set firmname=excluded.firmname, regno=excluded.regno,"));
    q.add(QStringLiteral(
        "  shortfirm=excluded.shortfirm, active=excluded.active, store=excluded.store, ac_code=excluded.ac_code"));
    q.bind(QStringLiteral("firm"), firm.firm).bind(QStringLiteral("name"), firm.name);
    q.bind(QStringLiteral("regno"), firm.regNo).bind(QStringLiteral("short"), firm.shortName);
    q.bind(QStringLiteral("active"), firm.active).bind(QStringLiteral("store"), firm.store);
    q.bind(QStringLiteral("ac_code"), firm.acCode);
    q.exec();
}

void EmbeddedServer::sp_ItemGroupInsert(int grpid, const QString &groupname)
{
    Query q(m_connection);
    q.add(QStringLiteral("insert into itemgroup (grpid, groupname) values (:grpid, :groupname)"));
    q.bind(QStringLiteral("grpid"), grpid).bind(QStringLiteral("groupname"), groupname);
    q.exec();
}

// Returns the count from exec, which is 0 when no group has that grpid.
int EmbeddedServer::sp_ItemGroupUpdate(int grpid, const QString &groupname)
{
    Query q(m_connection);
    q.add(QStringLiteral("update itemgroup set groupname=:groupname where grpid=:grpid"));
    q.bind(QStringLiteral("grpid"), grpid).bind(QStringLiteral("groupname"), groupname);
    return q.exec();
}

std::vector<ItemGroupRow> EmbeddedServer::sp_ItemGroupSelect(const QString &search)
{
    Query q(m_connection);
    q.add(QStringLiteral("select grpid, groupname from itemgroup"));
    // A substring match through LIKE. An empty search matches every non-NULL name, and "%" or "_"
    // typed in the search act as wildcards.
    q.add(QStringLiteral("where groupname like '%' || :text || '%' order by groupname"));
    q.bind(QStringLiteral("text"), search);
    q.open();
    std::vector<ItemGroupRow> rows;
    for (; !q.eof(); q.next())
        rows.push_back({q.integer(QStringLiteral("grpid")), q.str(QStringLiteral("groupname"))});
    return rows;
}

// Deletes every detail row of the invoice; an invoice with no rows is not an error.
void EmbeddedServer::delpdetail(const QString &invNo)
{
    Query q(m_connection);
    q.add(QStringLiteral("delete from pdetail where inv_no=:inv_no"));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.exec();
}

void EmbeddedServer::backupTo(const QString &filePath)
{
    // Written under a name of its own beside the target and renamed over it only when
    // complete, so a failed backup leaves the previous file as it was and nothing else.
    const QString partial =
        filePath + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".part");
    // The engine's journal of the partial copy outlives a failed write as well.
    auto removePartial = qScopeGuard([&] {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
    });
    sqlite3 *target = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so the error is read from it and
    // then the handle is closed.
    if (sqlite3_open(QFile::encodeName(partial).constData(), &target) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(target));
        sqlite3_close(target);
        throw DbError(QStringLiteral("Cannot write ") + filePath + QStringLiteral(": ") + message);
    }
    // A null backup leaves rc at SQLITE_ERROR, so the error text then comes from the target
    // connection.
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", m_connection.handle(), "main");
    int rc = SQLITE_ERROR;
    if (backup) {
        // All pages in one step: one read snapshot, so another workstation's commits
        // during the copy never restart it.
        do {
            // -1 asks for all remaining pages. BUSY and LOCKED retry after 50 ms. The loop ends on
            // SQLITE_DONE or on any other error.
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                sqlite3_sleep(50);
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        sqlite3_backup_finish(backup);
    }
    // Read before sqlite3_close, because the handle is gone afterwards.
    const QString message = QString::fromUtf8(sqlite3_errmsg(target));
    sqlite3_close(target);
    if (rc != SQLITE_DONE)
        throw DbError(QStringLiteral("Backup failed: ") + message);
    // rename() puts the new file in the old one's place in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(filePath).constData()) != 0)
        throw DbError(QStringLiteral("Cannot write ") + filePath + QStringLiteral(": ") +
                      QString::fromLocal8Bit(std::strerror(errno)));
    // Dismissed only after the rename succeeds, so the new file is kept and every earlier failure
    // path removes the partial copy.
    removePartial.dismiss();
}

// ---------------------------------------------------------------- SQL Server login statements

namespace {

// "a]b" becomes "[a]]b]".
QString bracketed(const QString &name)
{
    return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QStringLiteral("]]")) + QLatin1Char(']');
}

// "O'Neil" becomes "'O''Neil'".
QString quoted(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

namespace SqlServerLoginText {

// Only an exact match with Version2000 takes the stored-procedure form. Otherwise six pieces are
// joined with blank lines; the first two make up one CREATE LOGIN statement. The role member is
// passed as quoted text, not bracketed, since the procedure takes a string.
QString createLogin(const QString &versionText, const QString &database, const QString &loginId,
                    const QString &password)
{
    const QString login = bracketed(loginId);
    if (versionText == Version2000)
        return QStringLiteral(" exec sp_addlogin ") + login + QStringLiteral(" , ") + quoted(password) +
               QStringLiteral(", [master] ");
    const QString use = QStringLiteral(" USE ") + bracketed(database) + QLatin1Char(' ');
    return QStringList{
        QStringLiteral(" CREATE LOGIN ") + login + QStringLiteral(" WITH PASSWORD=N") + quoted(password) +
            QStringLiteral(", DEFAULT_DATABASE=[master], "),
        QStringLiteral(" CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF "),
        use,
        QStringLiteral(" CREATE USER ") + login + QStringLiteral(" FOR LOGIN ") + login + QLatin1Char(' '),
        use,
        QStringLiteral(" EXEC sp_addrolemember N") + quoted(DatabaseRole) + QStringLiteral(", N") + quoted(loginId)}
        .join(QStringLiteral("\n\n"));
}

// sp_password gets null for the old password, then the new one, then the login.
QString changePassword(const QString &versionText, const QString &loginId, const QString &password)
{
    if (versionText == Version2000)
        return QStringLiteral(" exec sp_password null, ") + quoted(password) + QStringLiteral(", ") +
               bracketed(loginId);
    return QStringLiteral(" alter LOGIN ") + bracketed(loginId) + QStringLiteral(" WITH PASSWORD=N") + quoted(password);
}

// The same statement for every server version; the login is passed as quoted text.
QString grantSysadmin(const QString &loginId)
{
    return QStringLiteral(" EXEC master..sp_addsrvrolemember @loginame = N") + quoted(loginId) +
           QStringLiteral(", @rolename = N'sysadmin' ");
}

} // namespace SqlServerLoginText
