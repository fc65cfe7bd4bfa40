/*
 * Stores configuration items and the company profile's firms only after every edited value has
 * been checked against what is stored now. StoreProfileEdits reads the current values and either
 * returns all conflicts or writes all items and then the changed firms. Firms are handled as a
 * list of ten slots indexed by firm minus one, which ProfileFirms fills. firmField and
 * setFirmField let one loop treat the six edited columns alike.
 */
#include "core/ConfigItems.h"

#include "core/Lookups.h"
#include "core/SqlRoutines.h"

namespace {

// The fields compared and copied, in the order their conflicts are reported for a firm.
constexpr FirmField firmFields[] = {FirmField::Name,      FirmField::Active, FirmField::RegNo,
                                    FirmField::ShortName, FirmField::Store,  FirmField::AcCode};

FirmRow firmRow(const Query &q)
{
    return {.firm = q.integer(QStringLiteral("firm")),
            .name = q.str(QStringLiteral("firmname")),
            .active = q.boolean(QStringLiteral("active")),
            .regNo = q.str(QStringLiteral("regno")),
            .shortName = q.str(QStringLiteral("shortfirm")),
            .store = q.boolean(QStringLiteral("store")),
            .acCode = q.integer(QStringLiteral("ac_code"))};
}

// A value that is neither the one shown nor the new one was stored at another workstation.
bool changedMeanwhile(const QVariant &stored, const QVariant &shown, const QVariant &value)
{
    // Shown "A", new "B" and stored "C" is a conflict. Stored "B" means the other workstation made
    // the same change, so it is not one.
    return stored != shown && stored != value;
}

} // namespace

bool SetConfigValue(const QString &item, const QString &value, const QString &db)
{
    Query q(db);
    q.add(QStringLiteral("update config set value=:value where item=:item"));
    q.bind(QStringLiteral("value"), value).bind(QStringLiteral("item"), item);
    return q.exec() > 0;
}

QList<ConfigChangedMeanwhile> StoreConfigEdits(const QList<ConfigEdit> &edits)
{
    // With no firms, only the item checks and writes take place, and the firm part of the result
    // stays empty.
    return StoreProfileEdits(edits, {}).items;
}

QList<FirmRow> ProfileFirms()
{
    QList<FirmRow> firms;
    // Every slot from 1 to 10 exists first, so a firm with no row reads as a default row numbered
    // n.
    for (int n = 1; n <= 10; ++n)
        firms.append(FirmRow{.firm = n});
    Query q;
    q.add(QStringLiteral("select * from firms where firm<=10 order by firm "));
    for (q.open(); !q.eof(); q.next())
        if (const FirmRow row = firmRow(q); row.firm >= 1)
            firms[row.firm - 1] = row;
    return firms;
}

QVariant firmField(const FirmRow &row, FirmField field)
{
    switch (field) {
    case FirmField::Name:
        return row.name;
    case FirmField::Active:
        return row.active;
    case FirmField::RegNo:
        return row.regNo;
    case FirmField::ShortName:
        return row.shortName;
    case FirmField::Store:
        return row.store;
    case FirmField::AcCode:
        return row.acCode;
    }
    return {};
}

void setFirmField(FirmRow &row, FirmField field, const QVariant &value)
{
    switch (field) {
    case FirmField::Name:
        row.name = value.toString();
        break;
    case FirmField::Active:
        row.active = value.toBool();
        break;
    case FirmField::RegNo:
        row.regNo = value.toString();
        break;
    case FirmField::ShortName:
        row.shortName = value.toString();
        break;
    case FirmField::Store:
        row.store = value.toBool();
        break;
    case FirmField::AcCode:
        row.acCode = value.toInt();
        break;
    }
}

ProfileChangedMeanwhile StoreProfileEdits(const QList<ConfigEdit> &items, const QList<FirmEdit> &firms)
{
    ProfileChangedMeanwhile changed;
    for (const ConfigEdit &edit : items)
        if (const QString stored = GetConfigValue(edit.item); changedMeanwhile(stored, edit.shown, edit.value))
            changed.items.append({edit.item, stored});
    // The firms as stored now, in one read.
    const QList<FirmRow> stored = firms.isEmpty() ? QList<FirmRow>() : ProfileFirms();
    QList<FirmRow> rows;
    for (const FirmEdit &edit : firms) {
        const int firm = edit.value.firm;
        // A firm number outside 1..10 gets a default row of that number instead of a stored one.
        FirmRow row = stored.value(firm - 1, FirmRow{.firm = firm});
        bool changedHere = false;
        for (const FirmField field : firmFields) {
            const QVariant shown = firmField(edit.shown, field);
            const QVariant value = firmField(edit.value, field);
            // A field the form left alone keeps its stored value, so a change made to it at
            // another workstation survives.
            if (value == shown)
                continue;
            changedHere = true;
            if (const QVariant stored = firmField(row, field); changedMeanwhile(stored, shown, value))
                changed.firms.append({firm, field, stored});
            setFirmField(row, field, value);
        }
        if (changedHere)
            rows.append(row);
    }
    // Every check comes before any write, so a conflict leaves both tables as they were.
    if (!changed.isEmpty())
        return changed;
    for (const ConfigEdit &edit : items)
        SetConfigValue(edit.item, edit.value);
    for (const FirmRow &row : rows)
        UpdateFirm(row);
    return changed;
}

void AddConfigItem(const QString &item, const QString &value, const QString &description, const QString &db)
{
    Query q(db);
    q.add(QStringLiteral("Insert into Config (sn, item, value, description, edited)"));
    // The new sn is one above the highest, or 1 in an empty table, computed inside the insert
    // itself.
    q.add(QStringLiteral("select coalesce(max(sn),0)+1, :item, :value, :description, 0 from Config"));
    q.bind(QStringLiteral("item"), item).bind(QStringLiteral("value"), value);
    q.bind(QStringLiteral("description"), description);
    q.exec();
}
