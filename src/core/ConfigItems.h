#pragma once
// Writing the configuration table (config) one item at a time, inside the caller's
// transaction. The lookups read it (GetConfigValue, ConfigItemValue).

#include "platform/Database.h"

#include <QString>

// Stores an item's value as given; false, with nothing written, when no row holds the item.
bool SetConfigValue(const QString &item, const QString &value, const QString &db = ConnectionName::Main);
// A new item numbered after the highest sn, not marked as edited.
void AddConfigItem(const QString &item, const QString &value, const QString &description,
                   const QString &db = ConnectionName::Main);
