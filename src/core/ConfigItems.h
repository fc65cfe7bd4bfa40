#pragma once
// Writing the configuration table (config) one item at a time, inside the caller's
// transaction. The lookups read it (GetConfigValue, ConfigItemValue). The company
// profile's save stores its items together with its firms, field by field over what
// another workstation stored meanwhile.

#include "platform/Database.h"
#include "platform/ServerAdapter.h"

#include <QList>
#include <QString>
#include <QVariant>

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
// Inside the caller's transaction: when no item holds a value other than both the one its
// form showed and the new one, stores the new values and returns nothing; otherwise writes
// nothing and returns every item changed meanwhile.
QList<ConfigChangedMeanwhile> StoreConfigEdits(const QList<ConfigEdit> &edits);

// The firms the company profile edits (1 to 10) as stored now, in their order, a firm
// without a row as an empty, inactive one.
QList<FirmRow> ProfileFirms();

// The fields of a firm row the profile edits (its firm type is the database's).
enum class FirmField { Name, Active, RegNo, ShortName, Store, AcCode };
QVariant firmField(const FirmRow &row, FirmField field);
void setFirmField(FirmRow &row, FirmField field, const QVariant &value);

// A firm as a form showed it and the row the form makes of it.
struct FirmEdit {
    FirmRow shown;
    FirmRow value;
};
// A firm's field that holds another value than the form showed.
struct FirmChangedMeanwhile {
    int firm = 0;
    FirmField field = FirmField::Name;
    QVariant stored;
};
struct ProfileChangedMeanwhile {
    QList<ConfigChangedMeanwhile> items;
    QList<FirmChangedMeanwhile> firms;
    bool isEmpty() const { return items.isEmpty() && firms.isEmpty(); }
};
// Inside the caller's transaction, the items as StoreConfigEdits stores them and the firms
// field by field: a field whose new value differs from the one shown counts as changed in
// the form, and each firm with such a field is written as stored now with those fields
// replaced; a firm without one is not written. When an item, or a field changed in the
// form, holds neither the value shown nor the new one, nothing at all is written and every
// such item and field is returned.
ProfileChangedMeanwhile StoreProfileEdits(const QList<ConfigEdit> &items, const QList<FirmEdit> &firms);

// A new item numbered after the highest sn, not marked as edited.
void AddConfigItem(const QString &item, const QString &value, const QString &description,
                   const QString &db = ConnectionName::Main);
