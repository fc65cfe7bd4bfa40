#pragma once
// Unit Corvane_DM: the data module. It holds the program's three database connections:
// dCorvane (every write and transaction), aCorvane (read-only grids and reports) and
// dCorvane_login (the user administration's own transaction). The connections live in
// the database layer under these names; the module records how each was last connected
// (ConnectBde, ConnectBdeFromFile and ConnectAdo of unit MyFunction).

#include <QString>

class TDM {
public:
    struct Link {
        explicit Link(const QString &connectionName) : name(connectionName) {}
        QString name;             // the connection's name in the database layer
        QString aliasName;        // the alias it was last connected to
        QString userName;         // parameter "USER NAME" (not set with Windows authentication)
        QString password;         // parameter "PASSWORD"
        QString connectionString; // the connection string of an OLE DB connection
        bool connected() const;
    };

    TDM();  // becomes DM
    ~TDM(); // DM is null again
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    Link dCorvane{QStringLiteral("dCorvane")};
    Link aCorvane{QStringLiteral("aCorvane")};
    Link dCorvane_login{QStringLiteral("dCorvane_login")};

    Link *link(const QString &name); // by name ignoring case; null for any other name
};

extern TDM *DM;

// The OLE DB connection string for a dialect ("SQL" or another) and the AUTH setting of
// the alias's local settings file.
QString adoConnectionString(const QString &serverType, const QString &auth, const QString &userName,
                            const QString &password, const QString &alias, const QString &server,
                            const QString &instanceName);
