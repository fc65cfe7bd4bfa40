#pragma once
// Statements to the database server itself: its identity, the stored procedures the
// database holds, and backups. The embedded engine does the equivalent in C++, with
// bound parameters, inside the caller's transaction.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Connection;

struct ItemGroupRow {
    int grpid = 0;
    QString groupname;
};

// One row of table firms as sp_update_firms writes it; the firm type is the database's.
struct FirmRow {
    int firm = 0; // 1 to 26
    QString name{};
    bool active = false;
    QString regNo{};
    QString shortName{};
    bool store = false;
    int acCode = 0;
};

class ServerAdapter {
public:
    virtual ~ServerAdapter() = default;

    virtual QString versionText() const = 0;  // the server's version line
    virtual QString instanceName() const = 0; // @@SERVERNAME on SQL Server
    virtual QString databaseName() const = 0;

    virtual void sp_update_firms(const FirmRow &firm) = 0;
    virtual void sp_ItemGroupInsert(int grpid, const QString &groupname) = 0;
    virtual int sp_ItemGroupUpdate(int grpid, const QString &groupname) = 0; // the rows it changed
    virtual std::vector<ItemGroupRow> sp_ItemGroupSelect(const QString &search) = 0;
    virtual void delpdetail(const QString &invNo) = 0;

    // A consistent copy of the whole database into the named file, taken while others work.
    virtual void backupTo(const QString &filePath) = 0;

    // The server logins of the program's users, run inside the caller's transaction (the
    // sysadmin grant after it). The login id holds only letters, digits and "_"; the
    // password is passed exactly as typed.
    virtual void createLogin(const QString &loginId, const QString &password) = 0;
    virtual void changeLoginPassword(const QString &loginId, const QString &password) = 0;
    virtual void grantSysadmin(const QString &loginId) = 0;
};

// The SQL Server statements of the user logins: version 2000 (its version text is
// "Microsoft SQL Server  2000") has only the stored procedures; later versions also make
// the login a user of the database in the program's role. Names go in brackets with "]"
// doubled, texts in quotes with "'" doubled.
namespace SqlServerLoginText {
inline const QString Version2000 = QStringLiteral("Microsoft SQL Server  2000");
inline const QString DatabaseRole = QStringLiteral("vozeruraziv");
QString createLogin(const QString &versionText, const QString &database, const QString &loginId,
                    const QString &password);
QString changePassword(const QString &versionText, const QString &loginId, const QString &password);
QString grantSysadmin(const QString &loginId);
} // namespace SqlServerLoginText

class EmbeddedServer : public ServerAdapter {
public:
    explicit EmbeddedServer(Connection &connection) : m_connection(connection) {}

    QString versionText() const override;
    QString instanceName() const override;
    QString databaseName() const override;
    void sp_update_firms(const FirmRow &firm) override;
    void sp_ItemGroupInsert(int grpid, const QString &groupname) override;
    int sp_ItemGroupUpdate(int grpid, const QString &groupname) override;
    std::vector<ItemGroupRow> sp_ItemGroupSelect(const QString &search) override;
    void delpdetail(const QString &invNo) override;
    void backupTo(const QString &filePath) override;
    // The embedded engine has no server logins: the userlist row is the user.
    void createLogin(const QString &, const QString &) override {}
    void changeLoginPassword(const QString &, const QString &) override {}
    void grantSysadmin(const QString &) override {}

private:
    Connection &m_connection;
};
