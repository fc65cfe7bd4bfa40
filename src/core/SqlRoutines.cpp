/*
 * Builds and runs the generic SQL statements. SqlText composes the text for a dialect, adding its
 * lock hint to the reads and a where line only when a condition is given. The builders run that
 * text through Query on a named connection. Document numbers are a four-character head and a
 * seven-digit serial: NextDocNumber reads the highest stored number and IncDocNumber adds one to
 * its serial. The rest are menu-right and department writes, firm updates, and helpers that quote
 * text for SQL or format captions.
 */
#include "core/SqlRoutines.h"

#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "platform/Database.h"
#include "platform/ServerAdapter.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// Joins the lines of a statement, leaving out the lock hint line where the dialect has none.
QString lines(std::initializer_list<QString> parts)
{
    // Empty parts are skipped, so a dialect without a lock hint or a missing condition leaves no
    // blank line.
    QStringList out;
    for (const QString &part : parts)
        if (!part.isEmpty())
            out << part;
    return out.join(QLatin1Char('\n'));
}

QString whereLine(const QString &keyword, const QString &where)
{
    // An empty condition gives no keyword, so the statement covers the whole table.
    return where.isEmpty() ? QString() : keyword + where;
}

// Opens a statement on the named connection, in that connection's dialect.
template <typename Build> void openOn(Query &q, Build build)
{
    // The text is built only once the connection is known, so it is in that connection's dialect.
    q.setText(build(q.connection().dialect()));
    q.open();
}

void execOn(const QString &db, const QString &sql)
{
    Query q(db);
    q.setText(sql);
    q.exec();
}

// Together with the four-character head, these give document numbers of eleven characters; 9999999
// is the highest serial.
constexpr int serialDigits = 7;
constexpr int lastSerial = 9999999;

} // namespace

// ---------------------------------------------------------------- statement texts

namespace SqlText {

QString lookupValue(const SqlDialect &d, const QString &table, const QString &column, const QString &where)
{
    // The condition is always added: an empty one fails on the server, as callers expect.
    return lines({QStringLiteral("select ") + column + QStringLiteral(" from ") + table, d.lockHint(),
                  QStringLiteral(" where ") + where});
}

QString nextCode(const SqlDialect &d, const QString &table, const QString &column, const QString &where)
{
    // The server adds one to the maximum; NextCode turns a result of 0 into 1.
    return lines({QStringLiteral(" select  max(") + column + QStringLiteral(")+1 as newcode from ") + table,
                  d.lockHint(), whereLine(QStringLiteral(" Where "), where)});
}

QString nextDocNumber(const SqlDialect &d, const QString &table, const QString &column, const QString &where)
{
    // Only the maximum is read here: the number is text, and IncDocNumber increments it.
    return lines({QStringLiteral("select max(") + column + QStringLiteral(") as newcode from ") + table, d.lockHint(),
                  whereLine(QStringLiteral("Where "), where)});
}

QString rowExists(const SqlDialect &d, const QString &table, const QString &column, const QString &where)
{
    return lines({QStringLiteral("select ") + column + QStringLiteral(" from ") + table, d.lockHint(),
                  whereLine(QStringLiteral(" Where "), where)});
}

QString countRows(const SqlDialect &d, const QString &table, const QString &where)
{
    return lines({QStringLiteral("select count(*) as rec_count  from ") + table, d.lockHint(),
                  whereLine(QStringLiteral(" where "), where)});
}

QString deleteRows(const QString &table, const QString &where)
{
    return lines({QStringLiteral("delete from ") + table, whereLine(QStringLiteral(" where "), where)});
}

QString updateColumn(const QString &table, const QString &column, const QString &valueSql, const QString &where)
{
    return lines({QStringLiteral("update ") + table + QStringLiteral(" set ") + column + QLatin1Char('=') + valueSql,
                  whereLine(QStringLiteral(" where "), where)});
}

QString updateFirm(const FirmRow &firm)
{
    const QString sep = QStringLiteral(", ");
    // The name, registration number and short name are quoted, the flags become bits and the codes
    // integers, followed by two literal zeros.
    return QStringLiteral("sp_update_firms ") + SqlQuote(firm.name) + sep + BoolToBit(firm.active) + sep +
           SqlQuote(firm.regNo) + sep + SqlQuote(firm.shortName) + sep + BoolToBit(firm.store) + sep +
           SafeIntToStr(firm.acCode) + sep + SafeIntToStr(firm.firm) + QStringLiteral(", 0, 0");
}

} // namespace SqlText

// ---------------------------------------------------------------- statement builders

void DeleteRows(const QString &table, const QString &db, const QString &where)
{
    execOn(db, SqlText::deleteRows(table, where));
}

void UpdateColumn(const QString &table, const QString &db, const QString &column, const QString &valueSql,
                  const QString &where)
{
    execOn(db, SqlText::updateColumn(table, column, valueSql, where));
}

QVariant LookupValue(const QString &db, const QString &table, const QString &column, const QString &where)
{
    Query q(db);
    openOn(q, [&](const SqlDialect &d) { return SqlText::lookupValue(d, table, column, where); });
    const QVariant v = q.value(0);
    // A NULL value is returned as 0.
    return v.isNull() ? QVariant(0) : v;
}

int NextCode(const QString &db, const QString &table, const QString &column, const QString &where)
{
    Query q(db);
    openOn(q, [&](const SqlDialect &d) { return SqlText::nextCode(d, table, column, where); });
    const int code = q.integer(QStringLiteral("newcode"));
    // A code of 0 becomes 1, the first code of a table that holds none.
    return code == 0 ? 1 : code;
}

QString NextDocNumber(const QString &prefix, const QString &firmType, const QString &series, const QString &db,
                      const QString &table, const QString &column, const QString &where)
{
    // A missing prefix or firm type would give a ten-character first number whose
    // successor sorts below it, so every draw would repeat the same number.
    if (prefix.size() != 1 || firmType.size() != 1)
        throw DbError(QStringLiteral("Cannot number the document: the fiscal year prefix (\"") + prefix +
                      QStringLiteral("\") and the firm type (\"") + firmType +
                      QStringLiteral("\") must each be exactly one character."));
    // For example, prefix "8", firm type "H" and series "RE" number the first document
    // "8HRE0000001".
    Query q(db);
    openOn(q, [&](const SqlDialect &d) { return SqlText::nextDocNumber(d, table, column, where); });
    const QString highest = q.str(QStringLiteral("newcode"));
    if (highest.isEmpty())
        return prefix + firmType + series + QStringLiteral("0000001");
    // The maximum is taken over text, but every number has the same width and digits, so the text
    // order is the numeric order.
    return IncDocNumber(highest);
}

QString IncDocNumber(const QString &code)
{
    // Four characters of prefix, firm type and series, then the serial; anything else
    // would make the next number sort below the last one.
    const QString serialText = code.mid(4);
    // For example, "8HRE0000041" has serial "0000041" and yields "8HRE0000042"; a serial of any
    // other length, or with a non-digit, raises.
    const bool wellFormed = serialText.size() == serialDigits &&
                            std::all_of(serialText.begin(), serialText.end(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!wellFormed)
        throw DbError(QStringLiteral("'") + code + QStringLiteral("' is not a valid document number"));
    const int serial = serialText.toInt();
    // The next serial after 9999999 would need eight digits and break the fixed width, so the
    // series ends there.
    if (serial >= lastSerial)
        throw DbError(QStringLiteral("document series full: ") + code.left(4) +
                      QStringLiteral(" has no number after ") + code);
    return code.left(4) + QString::number(serial + 1).rightJustified(serialDigits, QLatin1Char('0'));
}

bool RowExists(const QString &db, const QString &table, const QString &column, const QString &where)
{
    Query q(db);
    openOn(q, [&](const SqlDialect &d) { return SqlText::rowExists(d, table, column, where); });
    // True when the statement returns at least one row.
    return !q.eof();
}

int CountRows(const QString &db, const QString &table, const QString &where)
{
    Query q(db);
    openOn(q, [&](const SqlDialect &d) { return SqlText::countRows(d, table, where); });
    return q.integer(QStringLiteral("rec_count"));
}

void DropTable(const QString &table, const QString &db)
{
    // Every DbError from the drop is swallowed, not only the one for a missing table.
    try {
        execOn(db, QStringLiteral("drop table ") + table);
    } catch (const DbError &) {
        // the table may not exist; nothing to drop
    }
}

int ColumnWidth(const QString &db, const QString &table, const QString &column)
{
    Query q(db);
    // The condition 1=0 returns no rows but still describes the column, so its declared type can
    // be read.
    q.setText(QStringLiteral("select ") + column + QStringLiteral(" from ") + table + QStringLiteral(" where 1=0"));
    q.open();
    // Matches CHAR, VARCHAR, NCHAR and NVARCHAR with a size, in any case. For example,
    // "nvarchar(40)" gives 40, while int, or any type without a size in brackets, gives 0.
    static const QRegularExpression sized(QStringLiteral("^\\s*N?(VAR)?CHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = sized.match(q.declaredType(0));
    return match.hasMatch() ? match.captured(2).toInt() : 0;
}

QTime ServerTime()
{
    Query q(ConnectionName::Main);
    q.setText(q.connection().dialect().serverTimeSql());
    q.open();
    // The date part is "yyyy/mm/dd"; the time of day follows the blank.
    const QString time = q.str(QStringLiteral("servertime")).mid(11, 15).trimmed();
    const QTime t = QTime::fromString(time, QStringLiteral("H:mm:ss"));
    // Text that does not parse as H:mm:ss raises instead of returning an invalid time.
    if (!t.isValid())
        throw DbError(QStringLiteral("'") + time + QStringLiteral("' is not a valid time"));
    return t;
}

QString SqlServerVersion()
{
    // Only the first 26 characters of the server's version text are kept.
    return Database::connection(ConnectionName::Main).server().versionText().left(26);
}

// ---------------------------------------------------------------- menu rights, groups and firms

bool HasMenuRight(int menuId, int userId)
{
    // A right exists when usermenu holds a row with both the menu and the user.
    return RowExists(ConnectionName::Main, QStringLiteral("usermenu"), QStringLiteral("userid"),
                     QStringLiteral(" menuid=") + SafeIntToStr(menuId) + QStringLiteral(" and userid=") +
                         SafeIntToStr(userId));
}

void GrantMenuRight(int menuId, int userId)
{
    // The key is the highest nouseid in usermenu plus one, or 1 when the table is empty.
    const int key = NextCode(ConnectionName::Main, QStringLiteral("usermenu"), QStringLiteral("nouseid"), QString());
    Query q(ConnectionName::Main);
    q.add(QStringLiteral("insert into usermenu (nouseid, menuid, userid) values (:sn, :menuid, :userid) "));
    q.bind(QStringLiteral("sn"), key).bind(QStringLiteral("menuid"), menuId).bind(QStringLiteral("userid"), userId);
    q.exec();
}

// Unlike GrantMenuRight, the caller supplies the key and the connection.
void GrantMenuRaw(const QString &db, int userId, int noUseId, int menuId)
{
    Query q(db);
    q.add(QStringLiteral("insert into usermenu (userid, nouseid, menuid) values (:userid, :nouseid, :menuid) "));
    q.bind(QStringLiteral("userid"), userId).bind(QStringLiteral("nouseid"), noUseId);
    q.bind(QStringLiteral("menuid"), menuId);
    q.exec();
}

void SetUserDepartment(int grpId, int userId, const QString &db, const QString &hasRight)
{
    Query q(db);
    // hasRight describes the state before the toggle: "NO" adds the department, "YES" removes it,
    // and any other text writes nothing.
    if (hasRight == QLatin1String("NO"))
        q.add(QStringLiteral("insert into userdepart (grpid, userid) values (:grpid, :userid)"));
    else if (hasRight == QLatin1String("YES"))
        q.add(QStringLiteral("DELETE FROM userdepart WHERE GRPID=:grpid AND USERID=:userid "));
    else
        return;
    q.bind(QStringLiteral("grpid"), grpId).bind(QStringLiteral("userid"), userId);
    q.exec();
}

void UpdateFirm(const FirmRow &firm)
{
    // Runs through the main connection's server adapter, not through the text built by
    // SqlText::updateFirm.
    Database::connection(ConnectionName::Main).server().sp_update_firms(firm);
}

// ---------------------------------------------------------------- text for SQL and captions

QString EscapeQuotes(const QString &s)
{
    // Doubles each single quote, so it's becomes it''s inside a literal.
    return QString(s).replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString SqlQuote(const QString &s)
{
    return QLatin1Char('\'') + EscapeQuotes(s) + QLatin1Char('\'');
}

QString SqlQuoteLike(const QString &s)
{
    // Wraps the text in %, so LIKE matches it anywhere in the column.
    return QStringLiteral("'%") + EscapeQuotes(s) + QStringLiteral("%'");
}

QString SqlDate(const QDate &d)
{
    // Oracle gets its dialect's date literal; every other server type gets the quoted yyyy/MM/dd
    // text.
    if (Session::current().serverType == QLatin1String("ORACLE"))
        return SqlDialect(SqlDialect::Oracle).dateLiteral(d);
    return SqlQuote(d.toString(QStringLiteral("yyyy/MM/dd")));
}

QString EscapeAmpersand(const QString &s)
{
    // Qt widget text treats a single & as a mnemonic marker, and && displays one ampersand.
    return QString(s).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString ProperCase(const QString &s)
{
    // Lowercases everything, then capitalises the first character and each one after a blank. For
    // example, "NEW ROAD" becomes "New Road"; a character after a hyphen or tab stays lowercase.
    QString result = s.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1] == QLatin1Char(' '))
            result[i] = result[i].toUpper();
    return result;
}

QString TimeWithAmPm(const QTime &t)
{
    // The hour stays on the 24-hour clock; the mark only follows it.
    return t.toString(QStringLiteral("HH:mm:ss ")) + (t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}
