/*
 * Gathers the program's shared helpers around the database and the forms: statement texts built
 * per dialect and their runners on named connections, key and document numbering, menu rights,
 * department groups and firms, and converters for calendars, SQL text, captions, stored passwords,
 * amounts and numeric edit boxes. Each runner opens a Query on the connection named by Db, or on
 * the main connection for fixed tables, builds its text in that connection's dialect and reads the
 * result by field name. Amounts follow the login's four-digit setting and SQL dates the login's
 * server type, so both need Loginfrm to exist first. The year close runs through a function
 * registered at start-up.
 */
#include "frame/MyFunction.h"

#include "frame/login.h"
#include "platform/Database.h"
#include "platform/GridModel.h"
#include "platform/Money.h"
#include "platform/Prompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString mainDb = QStringLiteral("dcorvane");

// Joins the lines of a statement, leaving out the lock hint line where the dialect has none.
QString lines(std::initializer_list<QString> parts)
{
    // Empty parts are skipped, so a dialect without a lock hint or a statement without a condition
    // leaves no blank line.
    QStringList out;
    for (const QString &part : parts)
        if (!part.isEmpty())
            out << part;
    return out.join(QLatin1Char('\n'));
}

QString whereLine(const QString &keyword, const QString &Where)
{
    // An empty condition gives an empty line, which lines() drops, so the keyword never stands
    // alone.
    return Where.isEmpty() ? QString() : keyword + Where;
}

// Opens a statement on the named connection, in that connection's dialect.
template <typename Build> void openOn(Query &q, Build build)
{
    // The text is built only once the query knows its connection, so the lock hint matches that
    // connection's server.
    q.setText(build(q.connection().dialect()));
    q.open();
}

void execOn(const QString &Db, const QString &sql)
{
    Query q(Db);
    q.setText(sql);
    q.exec();
}

bool inRange(const QDateTime &Start, const QDateTime &Finish, const QDateTime &D, const QString &message)
{
    if (Start <= D && D <= Finish)
        return true;
    // Warns through the program's prompts and returns false; the caller decides whether to stop.
    Prompts::current().warn(message);
    return false;
}

QDateTime midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

int amountDecimals()
{
    // With four digits on, amounts carry no decimals; otherwise they carry two.
    return Loginfrm->FourDigit == QLatin1String("YES") ? 0 : 2;
}

constexpr int serialDigits = 7;
// The highest seven-digit serial; IncDocNumber refuses to go past it.
constexpr int lastSerial = 9999999;

YearCloseFunction &yearCloseFunction()
{
    // One function for the whole run, created empty on first use.
    static YearCloseFunction f;
    return f;
}

} // namespace

// ---------------------------------------------------------------- statement texts

namespace MyFunctionSql {

QString lookupValue(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where)
{
    // The condition is always added: an empty one fails on the server, as callers expect.
    return lines({QStringLiteral("select ") + Column + QStringLiteral(" from ") + Table, d.lockHint(),
                  QStringLiteral(" where ") + Where});
}

QString nextCode(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where)
{
    // max+1 over the matching rows; the condition line drops out when Where is empty.
    return lines({QStringLiteral(" select  max(") + Column + QStringLiteral(")+1 as newcode from ") + Table,
                  d.lockHint(), whereLine(QStringLiteral(" Where "), Where)});
}

QString nextDocNumber(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where)
{
    // Only the highest number; NextDocNumber and IncDocNumber add one themselves because the
    // numbers are text.
    return lines({QStringLiteral("select max(") + Column + QStringLiteral(") as newcode from ") + Table, d.lockHint(),
                  whereLine(QStringLiteral("Where "), Where)});
}

QString rowExists(const SqlDialect &d, const QString &Table, const QString &Column, const QString &Where)
{
    return lines({QStringLiteral("select ") + Column + QStringLiteral(" from ") + Table, d.lockHint(),
                  whereLine(QStringLiteral(" Where "), Where)});
}

QString countRows(const SqlDialect &d, const QString &Table, const QString &Where)
{
    return lines({QStringLiteral("select count(*) as rec_count  from ") + Table, d.lockHint(),
                  whereLine(QStringLiteral(" where "), Where)});
}

QString deleteRows(const QString &Table, const QString &Where)
{
    return lines({QStringLiteral("delete from ") + Table, whereLine(QStringLiteral(" where "), Where)});
}

QString updateColumn(const QString &Table, const QString &Column, const QString &ValueSql, const QString &Where)
{
    return lines({QStringLiteral("update ") + Table + QStringLiteral(" set ") + Column + QLatin1Char('=') + ValueSql,
                  whereLine(QStringLiteral(" where "), Where)});
}

QString updateFirm(const QString &Name, const QString &ShortName, const QString &RegNo, bool Active, bool Store,
                   int FirmNo, int Count, int Extra1, int Extra2)
{
    const QString sep = QStringLiteral(", ");
    // The arguments follow the procedure's order, which differs from this function's: name,
    // active, registration number, short name, store, count, firm number, then the two extras.
    return QStringLiteral("sp_update_firms ") + SqlQuote(Name) + sep + BoolToBit(Active) + sep + SqlQuote(RegNo) + sep +
           SqlQuote(ShortName) + sep + BoolToBit(Store) + sep + SafeIntToStr(Count) + sep + SafeIntToStr(FirmNo) + sep +
           SafeIntToStr(Extra1) + sep + SafeIntToStr(Extra2);
}

} // namespace MyFunctionSql

// ---------------------------------------------------------------- statement builders

void DeleteRows(const QString &Table, const QString &Db, const QString &Where)
{
    execOn(Db, MyFunctionSql::deleteRows(Table, Where));
}

void UpdateColumn(const QString &Table, const QString &Db, const QString &Column, const QString &ValueSql,
                  const QString &Where)
{
    execOn(Db, MyFunctionSql::updateColumn(Table, Column, ValueSql, Where));
}

QVariant LookupValue(const QString &Db, const QString &Table, const QString &Column, const QString &Where)
{
    Query q(Db);
    openOn(q, [&](const SqlDialect &d) { return MyFunctionSql::lookupValue(d, Table, Column, Where); });
    const QVariant v = q.value(0);
    // A null value comes back as 0, so callers reading a number get 0 for a null column.
    return v.isNull() ? QVariant(0) : v;
}

int NextCode(const QString &Db, const QString &Table, const QString &Column, const QString &Where)
{
    Query q(Db);
    openOn(q, [&](const SqlDialect &d) { return MyFunctionSql::nextCode(d, Table, Column, Where); });
    const int code = q.integer(QStringLiteral("newcode"));
    // A result of 0 becomes 1, so the first code of an empty table is 1.
    return code == 0 ? 1 : code;
}

QString NextDocNumber(const QString &Prefix, const QString &FirmType, const QString &Series, const QString &Db,
                      const QString &Table, const QString &Column, const QString &Where)
{
    // A missing prefix or firm type would give a ten-character first number whose
    // successor sorts below it, so every draw would repeat the same number.
    if (Prefix.size() != 1 || FirmType.size() != 1)
        throw DbError(QStringLiteral("Cannot number the document: the fiscal year prefix (\"") + Prefix +
                      QStringLiteral("\") and the firm type (\"") + FirmType +
                      QStringLiteral("\") must each be exactly one character."));
    Query q(Db);
    openOn(q, [&](const SqlDialect &d) { return MyFunctionSql::nextDocNumber(d, Table, Column, Where); });
    // max over a text column compares as text, which is why every number keeps the same fixed
    // layout.
    const QString highest = q.str(QStringLiteral("newcode"));
    if (highest.isEmpty())
        return Prefix + FirmType + Series + QStringLiteral("0000001");
    return IncDocNumber(highest);
}

QString IncDocNumber(const QString &Code)
{
    // Four characters of prefix, firm type and series, then the serial; anything else
    // would make the next number sort below the last one.
    const QString serialText = Code.mid(4);
    const bool wellFormed = serialText.size() == serialDigits &&
                            std::all_of(serialText.begin(), serialText.end(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!wellFormed)
        throw DbError(QStringLiteral("'") + Code + QStringLiteral("' is not a valid document number"));
    const int serial = serialText.toInt();
    if (serial >= lastSerial)
        throw DbError(QStringLiteral("document series full: ") + Code.left(4) +
                      QStringLiteral(" has no number after ") + Code);
    // Example: AS010000041 keeps AS01, and its serial 41 becomes 42, padded to seven digits:
    // AS010000042.
    return Code.left(4) + QString::number(serial + 1).rightJustified(serialDigits, QLatin1Char('0'));
}

bool RowExists(const QString &Db, const QString &Table, const QString &Column, const QString &Where)
{
    Query q(Db);
    openOn(q, [&](const SqlDialect &d) { return MyFunctionSql::rowExists(d, Table, Column, Where); });
    // True when the query returns any row; the column's value itself is not read.
    return !q.eof();
}

int CountRows(const QString &Db, const QString &Table, const QString &Where)
{
    Query q(Db);
    openOn(q, [&](const SqlDialect &d) { return MyFunctionSql::countRows(d, Table, Where); });
    return q.integer(QStringLiteral("rec_count"));
}

void DropTable(const QString &Table, const QString &Db)
{
    // Only DbError is caught; any other error still propagates.
    try {
        execOn(Db, QStringLiteral("drop table ") + Table);
    } catch (const DbError &) {
        // the table may not exist; nothing to drop
    }
}

QString ConfigItemValue(const QString &Item)
{
    Query q(mainDb);
    q.add(QStringLiteral("select value from config where item=:item"));
    q.bind(QStringLiteral("item"), Item);
    q.open();
    // The value comes back without spaces at either end.
    return q.str(QStringLiteral("value")).trimmed();
}

QTime ServerTime()
{
    Query q(mainDb);
    q.setText(q.connection().dialect().serverTimeSql());
    q.open();
    // The date part is "yyyy/mm/dd"; the time of day follows the blank.
    const QString time = q.str(QStringLiteral("servertime")).mid(11, 15).trimmed();
    // H:mm:ss accepts a one- or two-digit hour; any other text throws below.
    const QTime t = QTime::fromString(time, QStringLiteral("H:mm:ss"));
    if (!t.isValid())
        throw DbError(QStringLiteral("'") + time + QStringLiteral("' is not a valid time"));
    return t;
}

QString SqlServerVersion()
{
    // Only the first 26 characters of the server's version text.
    return Database::connection(mainDb).server().versionText().left(26);
}

// ---------------------------------------------------------------- menu rights, groups and firms

bool HasMenuRight(int MenuId, int UserId)
{
    // The right exists when usermenu has any row for that menu and that user.
    return RowExists(mainDb, QStringLiteral("usermenu"), QStringLiteral("userid"),
                     QStringLiteral(" menuid=") + SafeIntToStr(MenuId) + QStringLiteral(" and userid=") +
                         SafeIntToStr(UserId));
}

void GrantMenuRight(int MenuId, int UserId)
{
    // A fresh key one above the highest nouseid in the whole table, or 1 when the table is empty.
    const int key = NextCode(mainDb, QStringLiteral("usermenu"), QStringLiteral("nouseid"), QString());
    Query q(mainDb);
    q.add(QStringLiteral("insert into usermenu (nouseid, menuid, userid) values (:sn, :menuid, :userid) "));
    q.bind(QStringLiteral("sn"), key).bind(QStringLiteral("menuid"), MenuId).bind(QStringLiteral("userid"), UserId);
    q.exec();
}

void GrantMenuRaw(const QString &Db, int UserId, int NoUseId, int MenuId)
{
    // Unlike GrantMenuRight, the key comes from the caller and the connection is the one named.
    Query q(Db);
    q.add(QStringLiteral("insert into usermenu (userid, nouseid, menuid) values (:userid, :nouseid, :menuid) "));
    q.bind(QStringLiteral("userid"), UserId).bind(QStringLiteral("nouseid"), NoUseId);
    q.bind(QStringLiteral("menuid"), MenuId);
    q.exec();
}

void SetUserDepartment(int GrpId, int UserId, const QString &Db, const QString &HasRight)
{
    Query q(Db);
    // HasRight is the user's present state: "NO" inserts the row and "YES" deletes it, so each
    // call turns the group right over; any other text does nothing.
    if (HasRight == QLatin1String("NO"))
        q.add(QStringLiteral("insert into userdepart (grpid, userid) values (:grpid, :userid)"));
    else if (HasRight == QLatin1String("YES"))
        q.add(QStringLiteral("DELETE FROM userdepart WHERE GRPID=:grpid AND USERID=:userid "));
    else
        return;
    q.bind(QStringLiteral("grpid"), GrpId).bind(QStringLiteral("userid"), UserId);
    q.exec();
}

bool FirmActive(int Firm)
{
    Query q(mainDb);
    q.add(QStringLiteral("select active from firms where firm=:firm "));
    q.bind(QStringLiteral("firm"), Firm);
    q.open();
    return q.boolean(QStringLiteral("active"));
}

QString FirmShortName(int Firm)
{
    Query q(mainDb);
    q.add(QStringLiteral("select shortfirm from firms where firm=:nfirm"));
    q.bind(QStringLiteral("nfirm"), Firm);
    q.open();
    return q.str(QStringLiteral("shortfirm"));
}

void UpdateFirm(const QString &Name, const QString &ShortName, const QString &RegNo, bool Active, bool Store,
                int FirmNo, int Count, int Extra1, int Extra2)
{
    Database::connection(mainDb).server().sp_update_firms(Name, Active, RegNo, ShortName, Store, Count, FirmNo, Extra1,
                                                          Extra2);
}

// ---------------------------------------------------------------- calendar twins

QString BsDateOfAd(const QDate &Ad)
{
    return AdToBsDate(Ad);
}

QDate AdDateOfBs(const QString &Bs)
{
    return BsToAdDate(Bs);
}

bool BsDateExists(const QString &Bs)
{
    return IsValidBsDate(Bs);
}

QString NepaliMonthName(const QDate &Ad)
{
    return BsMonthName(Ad);
}

QDate StripTime(const QDateTime &D)
{
    return DateOnly(D);
}

bool CheckFiscalRange(const QDateTime &D)
{
    // Both bounds are taken at midnight, so any time on FiscalStart lies inside, while 10:00 on
    // FiscalEnd lies beyond the range and warns.
    return inRange(midnight(FiscalStart), midnight(FiscalEnd), D, QStringLiteral("The Date is beyond Fiscal Period"));
}

bool CheckDateInRange(const QDateTime &Start, const QDateTime &Finish, const QDateTime &D)
{
    return inRange(Start, Finish, D, QStringLiteral("The Date Is Beyond Fiscal Period"));
}

// ---------------------------------------------------------------- text for SQL and captions

QString EscapeQuotes(const QString &S)
{
    // Example: O'Hara becomes O''Hara, the form a quote takes inside an SQL literal.
    return QString(S).replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString SqlQuote(const QString &S)
{
    return QLatin1Char('\'') + EscapeQuotes(S) + QLatin1Char('\'');
}

QString SqlQuoteLike(const QString &S)
{
    // For like searches: abc becomes '%abc%'.
    return QStringLiteral("'%") + EscapeQuotes(S) + QStringLiteral("%'");
}

QString SqlDate(const QDate &D)
{
    // Oracle gets its dialect's date literal; every other server gets a quoted yyyy/MM/dd text.
    if (Loginfrm->ServerType == QLatin1String("ORACLE"))
        return SqlDialect(SqlDialect::Oracle).dateLiteral(D);
    return SqlQuote(D.toString(QStringLiteral("yyyy/MM/dd")));
}

QString EscapeAmpersand(const QString &S)
{
    // Qt labels and menus read a single & as a mnemonic; doubling it shows the character itself.
    return QString(S).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString ProperCase(const QString &S)
{
    QString result = S.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1] == QLatin1Char(' '))
            result[i] = result[i].toUpper();
    return result;
}

QString TimeWithAmPm(const QTime &T)
{
    // The hour stays on the 24-hour clock; the mark only follows it.
    return T.toString(QStringLiteral("HH:mm:ss ")) + (T.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// ---------------------------------------------------------------- stored passwords

QString TextToCharCodes(const QString &S)
{
    QString codes;
    for (const QChar c : S) {
        // Codes above 0xFF could not be read back by CharCodesToText, which takes 0 to 255 only.
        if (c.unicode() > 0xFF)
            throw std::invalid_argument(QStringLiteral("The character '%1' cannot be stored: only single-byte "
                                                       "characters are allowed")
                                            .arg(c)
                                            .toStdString());
        // Each code ends with a comma: "Ab" gives "65,98,".
        codes += QString::number(c.unicode()) + QLatin1Char(',');
    }
    return codes;
}

QString CharCodesToText(const QString &Codes)
{
    QString text;
    QString rest = Codes;
    // Only parts followed by a comma are read, so text after the last comma is dropped: "65,98"
    // gives "A".
    for (qsizetype comma = rest.indexOf(QLatin1Char(',')); comma >= 0; comma = rest.indexOf(QLatin1Char(','))) {
        const QString part = rest.left(comma);
        bool ok = false;
        const int code = part.trimmed().toInt(&ok);
        if (!ok || code < 0 || code > 0xFF)
            throw std::invalid_argument(
                (QStringLiteral("'") + part + QStringLiteral("' is not a valid character code")).toStdString());
        text += QChar(char16_t(code));
        rest = rest.mid(comma + 1);
    }
    return text;
}

// ---------------------------------------------------------------- numbers and numeric edit boxes

double ParseAmount(const QString &Text)
{
    bool ok = false;
    const double value = Money::parse(Text, &ok);
    // Unparsable or infinite text gives 0 rather than an error.
    if (!ok || !std::isfinite(value))
        return 0;
    // Rounded to amountDecimals: none with four digits on, two otherwise.
    return Money::round(value, amountDecimals());
}

QString FormatAmount(double Value)
{
    return Money::fixed(Value, amountDecimals());
}

int SafeStrToInt(const QString &Text)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    // Text that is not a whole int after trimming, such as "12x" or "", gives 0.
    return ok ? value : 0;
}

QString SafeIntToStr(int N)
{
    return QString::number(N);
}

QString BoolToBit(bool B)
{
    return B ? QStringLiteral("1") : QStringLiteral("0");
}

int IsTrueByte(int B)
{
    // Only exactly 1 counts as true; 2 or -1 give 0.
    return B == 1 ? 1 : 0;
}

bool BitOf(int N)
{
    return N == 1;
}

int CountCharClass(const QString &S, const QString &NonLetters)
{
    const bool countOthers = NonLetters == QLatin1String("YES");
    int count = 0;
    for (const QChar c : S.toUpper()) {
        const bool letter = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        // With "YES" the characters outside A–Z are counted, otherwise those inside, after
        // upper-casing: "ab1!" gives 2 either way, and accented letters count as non-letters.
        if (letter != countOthers)
            ++count;
    }
    return count;
}

QChar FilterNumericKey(QChar Key, const QString &Kind, const QString &Signed)
{
    const bool integer = Kind == QLatin1String("Integer");
    const bool real = Kind == QLatin1String("Double");
    const bool sign = Signed == QLatin1String("YES");
    // The key passes untouched unless Kind is Integer or Double and Signed is YES or NO.
    if ((!integer && !real) || (!sign && Signed != QLatin1String("NO")))
        return Key;
    // 38 and 40 stand for the arrow keys' codes and pass as well ("&" and "(").
    static const QString alwaysKept = QStringLiteral("\b\t\r&(0123456789");
    // Digits, backspace, tab and return always pass; the minus only when signed, and the point
    // only for Double.
    if (alwaysKept.contains(Key) || (sign && Key == QLatin1Char('-')) || (real && Key == QLatin1Char('.')))
        return Key;
    // QChar(0) tells the caller to drop the key.
    return QChar(0);
}

void NormalizeNumberEdit(QWidget *Edit, const QString &Kind)
{
    auto *line = qobject_cast<QLineEdit *>(Edit);
    auto *memo = qobject_cast<QPlainTextEdit *>(Edit);
    // Any other kind of widget is left as it is.
    if (!line && !memo)
        return;
    const QString text = line ? line->text() : memo->toPlainText();
    // Double text that does not parse becomes the formatted 0; Integer text such as "12x" becomes
    // "0".
    const QString normal =
        Kind == QLatin1String("Double") ? FormatAmount(ParseAmount(text)) : SafeIntToStr(SafeStrToInt(text));
    if (line)
        line->setText(normal);
    else
        memo->setPlainText(normal);
}

// ---------------------------------------------------------------- grids and other entries

void SortGridByTitle(QTableView *Grid, int Column)
{
    auto *model = Grid ? qobject_cast<GridModel *>(Grid->model()) : nullptr;
    if (!model || Column < 0 || Column >= model->columnCount())
        return;
    // The clicked column turns bold whatever the direction.
    model->setBoldColumn(Column);
    const QString field = model->fieldName(Column);
    const QString sort = model->sortText();
    // Ascending means the current sort starts with this field and has no DESC. Example: "name ASC"
    // and a click on name give "name DESC", and the next click gives "name ASC"; a click on
    // another column always starts ascending.
    const bool ascending =
        sort.startsWith(field, Qt::CaseInsensitive) && !sort.contains(QLatin1String(" DESC"), Qt::CaseInsensitive);
    model->setSortText(field + (ascending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
}

void SetYearCloseFunction(YearCloseFunction f)
{
    yearCloseFunction() = std::move(f);
}

void YearCloseEntry(const QString &Db, const QString &Prefix, const QString &ServerType, int CopyStock)
{
    // Without a registered function the year close throws instead of running.
    if (!yearCloseFunction())
        throw std::runtime_error("The year closing is not available in this program.");
    yearCloseFunction()(Db, Prefix, ServerType, CopyStock);
}
