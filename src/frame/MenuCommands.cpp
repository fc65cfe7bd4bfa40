#include "frame/MenuCommands.h"

#include "platform/FreedMemory.h"

#include <QMap>

namespace {
QMap<MenuItem, MenuCommands::Command> &commands()
{
    static QMap<MenuItem, MenuCommands::Command> all;
    return all;
}
} // namespace

namespace MenuCommands {

void add(MenuItem item, Command command)
{
    commands().insert(item, std::move(command));
}

bool has(MenuItem item)
{
    return commands().contains(item);
}

bool run(MenuItem item, const CommandContext &context)
{
    const auto it = commands().constFind(item);
    if (it == commands().cend())
        return false;
    it.value()(context);
    // The command's form and whatever it showed are released: their memory goes back.
    FreedMemory::giveBack();
    return true;
}

} // namespace MenuCommands
