#pragma once
// Unit MyFunction: the small routines every form uses to talk to the database and to
// handle amounts. Each database routine creates its own query on the named connection
// (Db, matched ignoring case), runs one statement and frees it; none opens a transaction.
// Writers call the key and document-number routines inside their own transaction, which
// holds the write lock, so two workstations never draw the same value.

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>

class QComboBox;
class QTableView;
class QWidget;
class SqlDialect;

// ---- statement builders
void DeleteRows(const QString &Table, const QString &Db, const QString &Where);
void UpdateColumn(const QString &Table, const QString &Db, const QString &Column, const QString &ValueSql,
                  const QString &Where);
QVariant LookupValue(const QString &Db, const QString &Table, const QString &Column, const QString &Where);
int NextCode(const QString &Db, const QString &Table, const QString &Column, const QString &Where);
QString NextDocNumber(const QString &Prefix, const QString &FirmType, const QString &Series, const QString &Db,
                      const QString &Table, const QString &Column, const QString &Where);
QString IncDocNumber(const QString &Code); // throws "document series full" past 9999999
bool RowExists(const QString &Db, const QString &Table, const QString &Column, const QString &Where);
int CountRows(const QString &Db, const QString &Table, const QString &Where);
void DropTable(const QString &Table, const QString &Db); // errors ignored
QString ConfigItemValue(const QString &Item);           // trimmed
QTime ServerTime();
QString SqlServerVersion();

// The statement texts of the builders in a given dialect (the routines above use the
// dialect of the connection they run on).
namespace MyFunctionSql {
QString lookupValue(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where);
QString nextCode(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where);
QString nextDocNumber(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where);
QString rowExists(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where);
QString countRows(const SqlDialect &d, const QString &Table, const QString &Where);
QString deleteRows(const QString &Table, const QString &Where);
QString updateColumn(const QString &Table, const QString &Column, const QString &ValueSql, const QString &Where);
QString updateFirm(const QString &Name, const QString &ShortName, const QString &RegNo, bool Active, bool Store,
                   int FirmNo, int Count, int Extra1, int Extra2);
} // namespace MyFunctionSql

// ---- menu rights, groups and firms
bool HasMenuRight(int MenuId, int UserId);
void GrantMenuRight(int MenuId, int UserId);
void GrantMenuRaw(const QString &Db, int UserId, int NoUseId, int MenuId);
void SetUserDepartment(int GrpId, int UserId, const QString &Db, const QString &HasRight);
bool FirmActive(int Firm);
QString FirmShortName(int Firm);
void UpdateFirm(const QString &Name, const QString &ShortName, const QString &RegNo, bool Active, bool Store,
                int FirmNo, int Count, int Extra1, int Extra2);

// ---- calendar twins of unit login
QString BsDateOfAd(const QDate &Ad);
QDate AdDateOfBs(const QString &Bs);
bool BsDateExists(const QString &Bs);
QString NepaliMonthName(const QDate &Ad);
QDate StripTime(const QDateTime &D);
bool CheckFiscalRange(const QDateTime &D); // "The Date is beyond Fiscal Period"
bool CheckDateInRange(const QDateTime &Start, const QDateTime &Finish, const QDateTime &D);

// ---- text for SQL and captions
QString EscapeQuotes(const QString &S);
QString SqlQuote(const QString &S);
QString SqlQuoteLike(const QString &S);
QString SqlDate(const QDate &D); // in the dialect of Loginfrm->ServerType
QString EscapeAmpersand(const QString &S);
QString ProperCase(const QString &S);
QString TimeWithAmPm(const QTime &T); // "14:05:09 PM"

// ---- stored passwords: every character's code in decimal followed by ","
QString TextToCharCodes(const QString &S);
QString CharCodesToText(const QString &Codes); // throws on a part that is not an integer

// ---- connections, the local settings file, the alias list and the login log
// The install folder is SettingsFolder::root(); its fall-back copies come from
// SettingsFolder::systemFolder(). File errors reach the caller as std::runtime_error.
QString ReadLocalSetting(const QString &Key, const QString &Alias, const QString &Default);
void EnsureWorkDirs(const QString &Name);
// Database is the name of a connection of the data module ("dCorvane", ignoring case).
bool ConnectBde(const QString &Database, const QString &Alias);
bool ConnectBdeFromFile(const QString &Database, const QString &Alias);
bool ConnectAdo(const QString &Conn, const QString &Alias, const QString &ServerType, const QString &ShowError);
void LoadAliasList(QComboBox *Combo);
void LogLogin(const QString &Db, int Sno, int UserId);
QString ComputerName();
QString WindowsUserName();

// ---- numbers and numeric edit boxes
double ParseAmount(const QString &Text);
QString FormatAmount(double Value); // "0.00", or "0." when Loginfrm->FourDigit is "YES"
int SafeStrToInt(const QString &Text);
QString SafeIntToStr(int N);
QString BoolToBit(bool B);
int IsTrueByte(int B);
bool BitOf(int N);
int CountCharClass(const QString &S, const QString &NonLetters);
QChar FilterNumericKey(QChar Key, const QString &Kind, const QString &Signed); // QChar(0) swallows
void NormalizeNumberEdit(QWidget *Edit, const QString &Kind);                 // a QLineEdit or QPlainTextEdit

// ---- grids and other entries
void SortGridByTitle(QTableView *Grid, int Column);
// The fiscal-year close lives in the administration; it registers itself here.
using YearCloseFunction = std::function<void(const QString &Db, const QString &Prefix, const QString &ServerType,
                                             int CopyStock)>;
void SetYearCloseFunction(YearCloseFunction f);
void YearCloseEntry(const QString &Db, const QString &Prefix, const QString &ServerType, int CopyStock);
