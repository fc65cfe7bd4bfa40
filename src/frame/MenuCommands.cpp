#include "frame/MenuCommands.h"

#include <QHash>

namespace {
QHash<QString, MenuCommands::Command> &commands()
{
    static QHash<QString, MenuCommands::Command> all;
    return all;
}
} // namespace

namespace MenuCommands {

void add(const QString &itemName, Command command)
{
    commands().insert(itemName, std::move(command));
}

bool has(const QString &itemName)
{
    return commands().contains(itemName);
}

bool run(const QString &itemName, const CommandContext &context)
{
    const auto it = commands().constFind(itemName);
    if (it == commands().cend())
        return false;
    it.value()(context);
    return true;
}

} // namespace MenuCommands
