#include "core/ConfigItems.h"

#include "core/Lookups.h"

bool SetConfigValue(const QString &item, const QString &value, const QString &db)
{
    Query q(db);
    q.add(QStringLiteral("update config set value=:value where item=:item"));
    q.bind(QStringLiteral("value"), value).bind(QStringLiteral("item"), item);
    return q.exec() > 0;
}

std::optional<ConfigChangedMeanwhile> StoreConfigEdits(const QList<ConfigEdit> &edits)
{
    for (const ConfigEdit &edit : edits)
        if (const QString stored = GetConfigValue(edit.item); stored != edit.shown)
            return ConfigChangedMeanwhile{edit.item, stored};
    for (const ConfigEdit &edit : edits)
        SetConfigValue(edit.item, edit.value);
    return std::nullopt;
}

void AddConfigItem(const QString &item, const QString &value, const QString &description, const QString &db)
{
    Query q(db);
    q.add(QStringLiteral("Insert into Config (sn, item, value, description, edited)"));
    q.add(QStringLiteral("select coalesce(max(sn),0)+1, :item, :value, :description, 0 from Config"));
    q.bind(QStringLiteral("item"), item).bind(QStringLiteral("value"), value);
    q.bind(QStringLiteral("description"), description);
    q.exec();
}
