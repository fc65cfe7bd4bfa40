#pragma once
// The routine library's SQL: statement builders, quoting and date literals, the menu
// rights, firms and groups, the server's time and version. Each database routine
// creates its own query on the named connection (db, matched ignoring case), runs one
// statement and frees it; none opens a transaction. Writers call the key and
// document-number routines inside their own transaction, which holds the write lock, so
// two workstations never draw the same value.

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

class SqlDialect;
struct FirmRow;

// ---- statement builders
void DeleteRows(const QString &table, const QString &db, const QString &where);
void UpdateColumn(const QString &table, const QString &db, const QString &column, const QString &valueSql,
                  const QString &where);
QVariant LookupValue(const QString &db, const QString &table, const QString &column, const QString &where);
int NextCode(const QString &db, const QString &table, const QString &column, const QString &where);
QString NextDocNumber(const QString &prefix, const QString &firmType, const QString &series, const QString &db,
                      const QString &table, const QString &column, const QString &where);
QString IncDocNumber(const QString &code); // throws "document series full" past 9999999
bool RowExists(const QString &db, const QString &table, const QString &column, const QString &where);
int CountRows(const QString &db, const QString &table, const QString &where);
void DropTable(const QString &table, const QString &db); // errors ignored
// The characters a text column holds as its table declares it ("VARCHAR(10)": 10); 0 for a
// column of any length (TEXT) or one that holds no text.
int ColumnWidth(const QString &db, const QString &table, const QString &column);
QTime ServerTime();
QString SqlServerVersion();

// The statement texts of the builders in a given dialect (the routines above use the
// dialect of the connection they run on).
namespace SqlText {
QString lookupValue(const SqlDialect &d, const QString &table, const QString &column, const QString &where);
QString nextCode(const SqlDialect &d, const QString &table, const QString &column, const QString &where);
QString nextDocNumber(const SqlDialect &d, const QString &table, const QString &column, const QString &where);
QString rowExists(const SqlDialect &d, const QString &table, const QString &column, const QString &where);
QString countRows(const SqlDialect &d, const QString &table, const QString &where);
QString deleteRows(const QString &table, const QString &where);
QString updateColumn(const QString &table, const QString &column, const QString &valueSql, const QString &where);
// sp_update_firms with its nine values in the procedure's order; the last two are always 0.
QString updateFirm(const FirmRow &firm);
} // namespace SqlText

// ---- menu rights, groups and firms
bool HasMenuRight(int menuId, int userId);
void GrantMenuRight(int menuId, int userId);
void GrantMenuRaw(const QString &db, int userId, int noUseId, int menuId);
void SetUserDepartment(int grpId, int userId, const QString &db, const QString &hasRight);
void UpdateFirm(const FirmRow &firm); // through sp_update_firms

// ---- text for SQL and captions
QString EscapeQuotes(const QString &s);
QString SqlQuote(const QString &s);
QString SqlQuoteLike(const QString &s);
QString SqlDate(const QDate &d); // in the dialect of the session's server type
QString EscapeAmpersand(const QString &s);
// Every word capitalised, the rest in lower case: "GUEST NAME" becomes "Guest Name".
QString ProperCase(const QString &s);
QString TimeWithAmPm(const QTime &t); // "14:05:09 PM"
