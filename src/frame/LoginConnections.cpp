/*
 * Opens the program's main, users and grid connections on an alias and turns a failure into a
 * message and false; ReconnectDatabase reopens main and then grid for the session's alias.
 */
#include "frame/LoginConnections.h"

#include "core/ConnectionRoutines.h"
#include "core/Session.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>

namespace {

bool connectNamed(const QString &connectionName, const QString &alias, bool withErrorText)
{
    const QString failure = OpenAliasConnection(connectionName, alias);
    // An empty failure text means the connection opened.
    if (failure.isEmpty())
        return true;
    QString text = QStringLiteral("Connection Failed!!!");
    if (withErrorText)
        text += QLatin1Char('\n') + failure;
    Prompts::current().error(text);
    return false;
}

} // namespace

bool OpenMainConnection(const QString &alias)
{
    return connectNamed(ConnectionName::Main, alias, true);
}

bool OpenUsersConnection(const QString &alias)
{
    return connectNamed(ConnectionName::Users, alias, false);
}

bool OpenGridConnection(const QString &alias, const QString &serverType, const QString &showError)
{
    if (OpenAliasGridConnection(ConnectionName::Grid, alias, serverType))
        return true;
    // Any showError other than exactly "NO", including an empty one, shows the message.
    if (showError != QLatin1String("NO"))
        Prompts::current().error(QStringLiteral("Ado Connection Failed!!!"));
    return false;
}

bool ReconnectDatabase()
{
    const Session &session = Session::current();
    return OpenMainConnection(session.alias) && OpenGridConnection(session.alias, session.serverType, QString());
}

void LoadAliasList(QComboBox *combo)
{
    const QStringList aliases = ListedAliases();
    combo->clear();
    combo->addItems(aliases);
}
