#pragma once
// Writing the configuration table (config) one item at a time, inside the caller's
// transaction. The lookups read it (GetConfigValue, ConfigItemValue).

#include "platform/Database.h"

#include <QList>
#include <QString>
#include <optional>

// Stores an item's value as given; false, with nothing written, when no row holds the item.
bool SetConfigValue(const QString &item, const QString &value, const QString &db = ConnectionName::Main);

// An item as a form showed it and the value the form stores for it.
struct ConfigEdit {
    QString item;
    QString shown;
    QString value;
};
// An item that holds another value than the form showed: changed at another workstation.
struct ConfigChangedMeanwhile {
    QString item;
    QString stored;
};
// Inside the caller's transaction: when every item still holds the value its form showed,
// stores the new values and returns nothing; otherwise writes nothing and returns the first
// item changed meanwhile.
std::optional<ConfigChangedMeanwhile> StoreConfigEdits(const QList<ConfigEdit> &edits);

// A new item numbered after the highest sn, not marked as edited.
void AddConfigItem(const QString &item, const QString &value, const QString &description,
                   const QString &db = ConnectionName::Main);
