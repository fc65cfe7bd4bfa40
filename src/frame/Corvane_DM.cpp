/*
 * Keeps the global DM pointing at the latest TDM built, and looks up its three links by name
 * ignoring case. adoConnectionString builds the OLE DB string for an SQL or other dialect.
 */
#include "frame/Corvane_DM.h"

#include "platform/Database.h"

TDM *DM = nullptr;

bool TDM::Link::connected() const
{
    // A link counts as connected when Database reports its named connection open.
    return Database::isOpen(name);
}

TDM::TDM()
{
    DM = this;
}

TDM::~TDM()
{
    // Destroying an older instance leaves DM pointing at the newer one.
    if (DM == this)
        DM = nullptr;
}

TDM::Link *TDM::link(const QString &name)
{
    // An unknown name gives nullptr.
    for (Link *l : {&dCorvane, &aCorvane, &dCorvane_login})
        if (l->name.compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return nullptr;
}

QString adoConnectionString(const QString &serverType, const QString &auth, const QString &userName,
                            const QString &password, const QString &alias, const QString &server,
                            const QString &instanceName)
{
    // "SQL" and "WINDOWS" are matched exactly, case included. WINDOWS auth uses integrated
    // security on the instance name; any other auth uses the user and password on the alias. Any
    // other dialect uses the server.
    if (serverType == QLatin1String("SQL")) {
        if (auth == QLatin1String("WINDOWS"))
            return QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                                  "Initial Catalog=;Data Source=") +
                   instanceName;
        return QStringLiteral("Provider=MSDASQL.1;Password=") + password +
               QStringLiteral(";Persist Security Info=True;User ID=") + userName + QStringLiteral(";Data Source=") +
               alias;
    }
    return QStringLiteral("Provider=MSDAORA.1;Password=") + password + QStringLiteral(";User ID=") + userName +
           QStringLiteral(";Data Source=") + server + QStringLiteral(";Persist Security Info=True ");
}
