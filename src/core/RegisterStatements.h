#pragma once
// The statements of the front-desk registers. A list's statement carries the session's
// period as date literals and the search text quoted, so the printed report runs exactly
// the statement the list shows; a search of nullopt leaves the search out (the exported
// list).

#include <QString>
#include <optional>

// Stays that arrived in the period, checked out or not, by arrival; room or guest name
// containing the search text.
QString CheckInRegisterSql(const QString &search);
// The same stays for the export, without a search.
QString CheckInRegisterExportSql();
// Check-outs of the period, in no set order; room number starting with the search text,
// guest name containing it.
QString CheckOutRegisterSql(const std::optional<QString> &search);
// Stays still in house that leave in the period, by departure and room; room or guest
// name containing the search text.
QString ExpectedCheckOutSql(const std::optional<QString> &search);
// One row per room with its occupant's stay, guest name or room containing the search
// text; only the rooms of one status unless status is empty.
QString InhouseListSql(const QString &search, const QString &status);
