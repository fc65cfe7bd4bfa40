#pragma once
// The main window's commands whose forms live in the administration, front-office and
// point-of-sale libraries. Each library registers its commands at start-up under the
// menu item's name ("_32", "ItemGroupMaster1"); the main window offers an item only
// when a command is registered for it.

#include <QString>
#include <functional>

namespace MenuCommands {
using Command = std::function<void()>;
void add(const QString &itemName, Command command);
bool has(const QString &itemName);
// Runs the command; false when none is registered.
bool run(const QString &itemName);
}
