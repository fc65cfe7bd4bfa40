/*
 * Holds the whole database layer: date text conversion, per-engine SQL text, error mapping,
 * connections, their name registry, scoped transactions and the query object. A Query borrows a
 * Connection from the registry, rewrites its :name parameters to positional ones, prepares and
 * runs the statement through Qt's SQLite driver, and copies each row it steps onto into its own
 * buffer. Every failure goes through throwError, so callers see only DbError and DbBusyError. A
 * Transaction wraps Connection::startTransaction, commit and rollback, and the connection's own
 * flag stops a second transaction from starting on it. The busy timeout is read once, when each
 * connection is built.
 */
#include "platform/Database.h"

#include "platform/FileSystemCheck.h"
#include "platform/ServerAdapter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStorageInfo>
#include <QUuid>
#include <sqlite3.h>
#include <unistd.h>

// ---------------------------------------------------------------- dates

namespace DbDate {

// An invalid date gives an empty string rather than a malformed literal.
QString toText(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString toText(const QDateTime &dt)
{
    if (!dt.isValid())
        return QString();
    // A value at exactly midnight is written as the bare date, so it compares equal to a date-only
    // value of the same day.
    if (dt.time() == QTime(0, 0))
        return toText(dt.date());
    return dt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

// Accepts the program's slash form and the ISO forms other sources produce, and falls back to a
// date-only reading; the result is invalid when nothing matches.
QDateTime fromText(const QString &text)
{
    const QString t = text.trimmed();
    // Only the first 19 characters are parsed, so trailing fractions of a second or zone text are
    // ignored rather than making the parse fail.
    if (t.size() >= 19) {
        QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (dt.isValid())
            return dt;
    }
    // Reached for short text, and for long text whose first 19 characters are not a date-time; the
    // time then becomes midnight.
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

} // namespace DbDate

// ---------------------------------------------------------------- dialect

QString SqlDialect::lockHint() const
{
    return m_kind == SqlServer ? QStringLiteral(" with (nolock) ") : QString();
}

// The embedded engine shares the fall-through IFNULL with any kind the switch does not name.
QString SqlDialect::nullFunction() const
{
    switch (m_kind) {
    case SqlServer:
        return QStringLiteral("ISNULL");
    case Oracle:
        return QStringLiteral("NVL");
    case Embedded:
        break;
    }
    return QStringLiteral("IFNULL");
}

QString SqlDialect::dateLiteral(const QDate &d) const
{
    const QString text = d.toString(QStringLiteral("yyyy/MM/dd"));
    // Oracle does not read a quoted date in this form by itself, so the text is wrapped in to_date
    // with the matching mask.
    if (m_kind == Oracle)
        return QStringLiteral("to_date('") + text + QStringLiteral("','yyyy/mm/dd') ");
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString SqlDialect::serverTimeSql() const
{
    switch (m_kind) {
    case SqlServer:
        return QStringLiteral("select getdate() as servertime from config with (nolock) ");
    case Oracle:
        return QStringLiteral("select sysdate as servertime from dual");
    case Embedded:
        break;
    }
    // The embedded engine formats local time in the same slash form DbDate::fromText reads, so the
    // column parses like any stored date-time.
    return QStringLiteral("select strftime('%Y/%m/%d %H:%M:%S','now','localtime') as servertime");
}

// Each engine gets one statement in the list. The text after the first "select" (6 letters) is
// split at its first " from ": SQL Server receives "select identity(int,1,1) as sn, <columns> into
// <table> from <rest>", while Oracle and the embedded engine wrap the whole select as a subquery
// and number its rows.
QStringList SqlDialect::selectIntoWithIdentity(const QString &table, const QString &select) const
{
    // select is "select <columns> from ..."; the copy gets a numbered first column sn.
    const QString columns = select.mid(select.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive) + 6);
    if (m_kind == SqlServer)
        return {QStringLiteral("select identity(int,1,1) as sn,") +
                columns.section(QStringLiteral(" from "), 0, 0, QString::SectionCaseInsensitiveSeps) +
                QStringLiteral(" into ") + table + QStringLiteral(" from ") +
                columns.section(QStringLiteral(" from "), 1, -1, QString::SectionCaseInsensitiveSeps)};
    if (m_kind == Oracle)
        return {QStringLiteral("create table ") + table + QStringLiteral(" as select rownum as sn, t.* from (") +
                select + QStringLiteral(") t")};
    return {QStringLiteral("create table ") + table +
            QStringLiteral(" as select row_number() over () as sn, t.* from (") + select + QStringLiteral(") t")};
}

QString SqlDialect::dailyBackupSql(const QString &database, const QString &filePath, const QString &versionText)
{
    // Single quotes in the path are doubled so the path stays one SQL string literal.
    QString sql = QStringLiteral(" backup database [") + database + QStringLiteral("] to disk= ") + QLatin1Char('\'') +
                  QString(filePath).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    // The version text is compared exactly, including its double space; any other text, including
    // an empty one, adds COPY_ONLY.
    if (versionText != QLatin1String("Microsoft SQL Server  2000"))
        sql += QStringLiteral(" WITH  COPY_ONLY ");
    return sql;
}

namespace {
QString appendedBackupSql(const QString &what, const QString &database, const QString &filePath, const QString &name)
{
    // NOINIT and SKIP append each backup to the file instead of overwriting it, and the backup set
    // is named after the database plus the given suffix.
    return QStringLiteral(" BACKUP ") + what + QStringLiteral(" [") + database + QStringLiteral("] TO  DISK = N'") +
           filePath + QStringLiteral("' ") + QStringLiteral(" WITH NOFORMAT, NOINIT,  ") +
           QStringLiteral(" NAME = N'") + database + name + QStringLiteral("', SKIP, NOREWIND, NOUNLOAD,  STATS = 10 ");
}
} // namespace

QString SqlDialect::fullBackupSql(const QString &database, const QString &filePath)
{
    return appendedBackupSql(QStringLiteral("DATABASE"), database, filePath, QStringLiteral("-Full Database Backup"));
}

QString SqlDialect::logBackupSql(const QString &database, const QString &filePath)
{
    return appendedBackupSql(QStringLiteral("LOG"), database, filePath, QStringLiteral("-Transaction Log  Backup"));
}

QString SqlDialect::oracleExportCommand(const QString &database, const QString &filePath)
{
    // The same database name serves as the user, the password and the owner whose objects are
    // exported.
    return QStringLiteral("exp ") + database + QLatin1Char('/') + database + QStringLiteral(" owner=") + database +
           QStringLiteral(" direct=y file=") + QLatin1Char('\'') + filePath + QLatin1Char('\'');
}

// ---------------------------------------------------------------- errors

DbBusyError::DbBusyError()
    : DbError(QStringLiteral("Another workstation is saving at this moment. Please repeat the command."))
{
}

namespace {
// The engine's "database or disk is full" in words, naming the folder without room. A read
// fills only the temporary files of its sorts and groupings, which the engine keeps in the
// first writable of SQLITE_TMPDIR, TMPDIR, /var/tmp, /usr/tmp, /tmp and the current folder
// (unless the program names one); a write fills the database file's folder, or that
// temporary folder when it lies on another disk with less room.
QString diskFullMessage(const Connection &connection, const QString &sql)
{
    // The current folder is the last fallback when no listed temporary folder is usable.
    QString temporary = QDir::currentPath();
    // A folder the program set in the engine's global takes precedence over the environment and
    // the fixed list.
    if (sqlite3_temp_directory) {
        temporary = QString::fromLocal8Bit(sqlite3_temp_directory);
    } else {
        // Empty variables are skipped, and a folder counts only when it exists and the process may
        // write into it and enter it.
        for (const QByteArray &folder : {qgetenv("SQLITE_TMPDIR"), qgetenv("TMPDIR"), QByteArray("/var/tmp"),
                                         QByteArray("/usr/tmp"), QByteArray("/tmp")})
            if (!folder.isEmpty() && QFileInfo(QString::fromLocal8Bit(folder)).isDir() &&
                ::access(folder.constData(), W_OK | X_OK) == 0) {
                temporary = QString::fromLocal8Bit(folder);
                break;
            }
    }
    const QString own = QFileInfo(connection.filePath()).absolutePath();
    const QStorageInfo ownDisk(own), temporaryDisk(temporary);
    // The temporary folder is named for a select, for an in-memory database (which has no folder
    // of its own), or when it is on another device with less free room; otherwise the database's
    // own folder is named.
    if (sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
        connection.filePath() == QLatin1String(":memory:") ||
        (ownDisk.device() != temporaryDisk.device() && temporaryDisk.bytesAvailable() < ownDisk.bytesAvailable()))
        return QStringLiteral("The disk is full: the folder %1, where the database keeps the temporary files of a "
                              "long list or report, has no space left. Free some space there and try again.")
            .arg(QDir::cleanPath(temporary));
    return QStringLiteral("The disk is full: the folder %1, where the database keeps its file, has no space left. "
                          "Free some space there and try again.")
        .arg(own);
}

// The driver reports the engine's result code (the primary code in its low byte); busy
// and locked both mean the lock was not had within the busy timeout. sql is the statement
// that failed.
[[noreturn]] void throwError(const QSqlError &error, const Connection &connection, const QString &sql)
{
    // Extended codes carry extra detail in the higher bytes, so masking to the low byte folds, for
    // example, a busy-snapshot code (517) into SQLITE_BUSY (5).
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw DbBusyError();
    if (code == SQLITE_FULL)
        throw DbError(diskFullMessage(connection, sql));
    // Every other failure keeps the driver's own text.
    throw DbError(error.text());
}

// Read only when a Connection is constructed, so changing it does not affect connections already
// open.
int busyTimeoutMs = 5000;
} // namespace

// ---------------------------------------------------------------- connections

Connection::Connection(const QString &name, const QString &filePath, Access access)
    : m_name(name), m_filePath(filePath),
      m_qtName(QStringLiteral("corv-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // An in-memory database has no file whose file system could be checked.
    if (filePath != QLatin1String(":memory:"))
        FileSystemCheck::refuseNetworkFile(filePath);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_qtName);
    m_db.setDatabaseName(filePath);
    const bool readOnly = access == Access::ReadOnly;
    // For example, the default gives "QSQLITE_BUSY_TIMEOUT=5000", followed by
    // ";QSQLITE_OPEN_READONLY" for a reader.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(busyTimeoutMs) +
                           (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
    try {
        if (!m_db.open())
            throw DbError(m_db.lastError().text());
        // The journal mode is the file's: a reader cannot set it and finds it set by the
        // writing connections. Each commit reaches the disk before it returns, so a power
        // cut never loses a bill or receipt already reported as saved.
        if (!readOnly) {
            execute(QStringLiteral("PRAGMA journal_mode=WAL"));
            execute(QStringLiteral("PRAGMA synchronous=FULL"));
        }
    } catch (...) {
        // No destructor runs for a connection that failed to open: release the file here.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_qtName);
        throw;
    }
    // The server adapter is created only once the file is open and configured, so it never sees a
    // half-built connection.
    m_server = std::make_unique<EmbeddedServer>(*this);
}

Connection::~Connection()
{
    // An open transaction is rolled back and its errors are swallowed, because a destructor must
    // not throw.
    if (m_inTransaction) {
        try {
            rollback();
        } catch (...) {
        }
    }
    m_db.close();
    // The handle is dropped before removeDatabase, which Qt expects to find no QSqlDatabase still
    // using that name.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_qtName);
}

ServerAdapter &Connection::server()
{
    return *m_server;
}

// Returns the driver's native sqlite3 pointer, or nullptr when the driver does not expose one
// under that exact type name.
sqlite3 *Connection::handle() const
{
    const QVariant v = m_db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.data());
    return nullptr;
}

void Connection::execute(const QString &sql)
{
    QSqlQuery q(m_db);
    // Every failure goes through throwError, so busy, disk-full and other errors reach callers as
    // the same exception types.
    if (!q.exec(sql))
        throwError(q.lastError(), *this, sql);
}

void Connection::startTransaction()
{
    if (m_inTransaction)
        throw DbError(QStringLiteral("A transaction is already active on ") + m_name);
    // The flag is set only after BEGIN succeeds, so a busy failure leaves the connection with no
    // transaction.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
}

void Connection::commit()
{
    if (!m_inTransaction)
        return;
    execute(QStringLiteral("COMMIT"));
    // When COMMIT throws, the flag stays set, so a later rollback, such as the one in
    // Transaction's destructor, still ends the transaction.
    m_inTransaction = false;
}

void Connection::rollback()
{
    if (!m_inTransaction)
        return;
    // The flag is cleared first, so the connection counts as idle even when ROLLBACK itself
    // throws.
    m_inTransaction = false;
    if (sqlite3 *h = handle(); h && sqlite3_get_autocommit(h))
        return; // the engine already rolled back (for example after a failed statement)
    execute(QStringLiteral("ROLLBACK"));
}

namespace {
// Keys are lower-cased names; the registry owns each Connection and deletes it on close, closeAll
// or replacement.
QHash<QString, Connection *> &registry()
{
    static QHash<QString, Connection *> connections;
    return connections;
}
} // namespace

namespace Database {

Connection &open(const QString &name, const QString &filePath, Connection::Access access)
{
    // The previous connection of that name is deleted before the new one is built, so a
    // constructor that throws leaves the name unregistered.
    close(name);
    auto *c = new Connection(name, filePath, access);
    registry().insert(name.toLower(), c);
    return *c;
}

Connection &connection(const QString &name)
{
    Connection *c = registry().value(name.toLower());
    if (!c)
        throw DbError(QStringLiteral("Connection ") + name + QStringLiteral(" is not open"));
    return *c;
}

bool isOpen(const QString &name)
{
    return registry().contains(name.toLower());
}

void close(const QString &name)
{
    // take returns nullptr for an unknown name, and deleting it does nothing, so closing a name
    // that is not open is harmless.
    delete registry().take(name.toLower());
}

void swap(const QString &a, const QString &b)
{
    // Both lookups run before anything is changed, so an unknown name throws with the registry
    // untouched.
    Connection *first = &connection(a);
    Connection *second = &connection(b);
    registry().insert(a.toLower(), second);
    registry().insert(b.toLower(), first);
}

void closeAll()
{
    for (Connection *c : std::as_const(registry()))
        delete c;
    registry().clear();
}

int busyTimeout()
{
    return busyTimeoutMs;
}

void setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

} // namespace Database

// ---------------------------------------------------------------- transaction

Transaction::Transaction(const QString &connectionName) : Transaction(Database::connection(connectionName)) {}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    // If starting fails, the object is never constructed and its destructor does not run, so no
    // rollback is attempted.
    m_connection.startTransaction();
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_connection.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    m_connection.commit();
    // Set only after a successful commit, so a commit that throws is still rolled back by the
    // destructor.
    m_done = true;
}

// ---------------------------------------------------------------- query

Query::Query(const QString &connectionName) : Query(Database::connection(connectionName)) {}

Query::Query(Connection &connection) : m_connection(connection), m_query(connection.db())
{
    // Forward-only mode stops Qt from caching rows the query has already passed; next() moves on
    // and never goes back.
    m_query.setForwardOnly(true);
}

Query::~Query()
{
    // Finishing releases the statement, so a reader does not hold its snapshot after the object is
    // gone.
    m_query.finish();
}

Query &Query::add(const QString &line)
{
    m_lines << line;
    return *this;
}

void Query::setText(const QString &sql)
{
    m_lines = QStringList{sql};
}

// m_preparedSql is kept, so the same text set again reuses the prepared statement; m_eof set true
// makes every value() read null.
void Query::clear()
{
    m_query.finish();
    m_lines.clear();
    m_params.clear();
    m_columns.clear();
    m_row.clear();
    m_opened = false;
    m_eof = true;
    m_rowCount = 0;
}

namespace {
QVariant textValue(const QString &value)
{
    // A null string is replaced by an empty one, so the value sent is text of length zero.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}
} // namespace

Query &Query::bind(const QString &name, const QString &value)
{
    const QString key = name.toLower();
    for (auto &p : m_params)
        if (p.first == key) {
            p.second = textValue(value);
            return *this;
        }
    m_params.emplace_back(key, textValue(value));
    return *this;
}

Query &Query::bind(const QString &name, int value)
{
    // Widened to 64 bits, so every integer bind shares one stored type.
    return bind(name, qint64(value));
}

namespace {
// Replaces the value of a name that is already bound rather than adding a second entry, so
// rebinding before the next run is allowed.
template <typename T> void setParam(std::vector<std::pair<QString, QVariant>> &params, const QString &name, const T &v)
{
    const QString key = name.toLower();
    for (auto &p : params)
        if (p.first == key) {
            p.second = QVariant::fromValue(v);
            return;
        }
    params.emplace_back(key, QVariant::fromValue(v));
}
} // namespace

Query &Query::bind(const QString &name, qint64 value)
{
    setParam(m_params, name, value);
    return *this;
}

Query &Query::bind(const QString &name, double value)
{
    setParam(m_params, name, value);
    return *this;
}

Query &Query::bind(const QString &name, bool value)
{
    // Stored as 1 or 0, the form the schema uses for yes/no columns.
    setParam(m_params, name, qint64(value ? 1 : 0));
    return *this;
}

Query &Query::bind(const QString &name, const QDate &value)
{
    // Dates are sent as DbDate text, so they compare correctly with stored date text.
    setParam(m_params, name, DbDate::toText(value));
    return *this;
}

Query &Query::bind(const QString &name, const QDateTime &value)
{
    setParam(m_params, name, DbDate::toText(value));
    return *this;
}

Query &Query::bindNull(const QString &name)
{
    setParam(m_params, name, QVariant());
    return *this;
}

Query &Query::bindValue(const QString &name, const QVariant &value)
{
    if (value.isNull())
        return bindNull(name);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return bind(name, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bind(name, value.toDouble());
    case QMetaType::Bool:
        return bind(name, value.toBool());
    case QMetaType::QDate:
        return bind(name, value.toDate());
    case QMetaType::QDateTime:
        return bind(name, value.toDateTime());
    default:
        return bind(name, value.toString());
    }
}

// Replaces each :name outside quoted text by ? and binds the values in order, so a
// parameter may be spelled in any case and used more than once.
void Query::prepareAndBind()
{
    const QString sql = text();
    QString out;
    out.reserve(sql.size());
    QVariantList values;
    // Holds the closing character of the quoted text being copied; null outside any quote.
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Text inside quotes is copied unchanged, so a colon inside a string literal is never
        // taken as a parameter; a doubled '' closes and at once reopens the quote.
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            out += c;
            continue;
        }
        // The check on the previous character keeps casts apart from parameters: in "x::int" the
        // first colon is followed by ':' and the second follows a colon, so neither starts a name.
        const bool startsName = c == QLatin1Char(':') && i + 1 < sql.size() &&
                                (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_')) &&
                                (i == 0 || sql[i - 1] != QLatin1Char(':'));
        if (!startsName) {
            out += c;
            continue;
        }
        qsizetype j = i + 1;
        while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
            ++j;
        // For example, "a = :Id or b = :id" becomes "a = ? or b = ?", with the value bound to id
        // added to values twice.
        const QString key = sql.mid(i + 1, j - i - 1).toLower();
        auto it = std::find_if(m_params.begin(), m_params.end(), [&](const auto &p) { return p.first == key; });
        // An unbound name throws before anything is prepared or run.
        if (it == m_params.end())
            throw DbError(QStringLiteral("Parameter '") + key + QStringLiteral("' not found"));
        values << it->second;
        out += QLatin1Char('?');
        i = j - 1;
    }
    // Ends any earlier run so the statement can be prepared again or rebound.
    m_query.finish();
    // The same text again (a statement run once per row) keeps its prepared form.
    if (out != m_preparedSql) {
        // Cleared before preparing, so a failed prepare never leaves stale text that would match
        // on the next call.
        m_preparedSql.clear();
        if (!m_query.prepare(out))
            throwError(m_query.lastError(), m_connection, out);
        m_preparedSql = out;
    }
    // Values are bound by position, in the order their placeholders appear.
    for (int k = 0; k < values.size(); ++k)
        m_query.bindValue(k, values[k]);
}

void Query::open()
{
    prepareAndBind();
    if (!m_query.exec())
        throwError(m_query.lastError(), m_connection, m_preparedSql);
    const QSqlRecord rec = m_query.record();
    m_columns.clear();
    // Column names are captured once per run; every read by name searches this list.
    for (int i = 0; i < rec.count(); ++i)
        m_columns << rec.fieldName(i);
    m_opened = true;
    m_rowCount = 0;
    m_eof = false;
    // Moves onto the first row, so eof() is true right away when the result is empty.
    next();
}

int Query::exec()
{
    prepareAndBind();
    if (!m_query.exec())
        throwError(m_query.lastError(), m_connection, m_preparedSql);
    // Read before finish, which ends the statement and releases its lock.
    const int changed = m_query.numRowsAffected();
    m_query.finish();
    return changed;
}

void Query::next()
{
    if (!m_opened || m_eof)
        return;
    if (m_query.next()) {
        loadRow();
        ++m_rowCount;
    } else {
        // A step that fails is told apart from the normal end of the rows by the query's last
        // error.
        if (m_query.lastError().isValid())
            throwError(m_query.lastError(), m_connection, m_preparedSql);
        m_eof = true;
        m_row.clear();
    }
}

void Query::loadRow()
{
    // Values are copied, so reads by name do not touch the driver and moveRowInto can take them
    // away.
    m_row.resize(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        m_row[i] = m_query.value(i);
}

int Query::columnCount() const
{
    return int(m_columns.size());
}

QString Query::columnName(int i) const
{
    // QStringList::value returns an empty string for an index out of range.
    return m_columns.value(i);
}

QString Query::declaredType(int i) const
{
    // Reaches the native statement behind Qt's result; an empty string comes back when the handle
    // is not an SQLite statement.
    const QVariant h = const_cast<QSqlQuery &>(m_query).result()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return QString();
    sqlite3_stmt *stmt = *static_cast<sqlite3_stmt *const *>(h.data());
    if (!stmt)
        return QString();
    // The engine returns null for a column computed from an expression, which becomes an empty
    // string.
    const char *t = sqlite3_column_decltype(stmt, i);
    return t ? QString::fromUtf8(t) : QString();
}

bool Query::isYesNoType(const QString &declaredType)
{
    const QString t = declaredType.toUpper();
    // Matches parts of the upper-cased text, so "smallint" in any case, and any type containing
    // BIT or BOOL, counts.
    return t.contains(QLatin1String("SMALLINT")) || t.contains(QLatin1String("BIT")) ||
           t.contains(QLatin1String("BOOL"));
}

int Query::columnIndex(const QString &name) const
{
    // A linear search ignoring case; the first match wins when two columns share a name.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Query::hasColumn(const QString &name) const
{
    return columnIndex(name) >= 0;
}

QVariant Query::value(int i) const
{
    // At the end of the rows, or for an index out of range, the result is a null variant, not an
    // exception.
    if (m_eof || i < 0 || i >= int(m_row.size()))
        return QVariant();
    return m_row[i];
}

// Takes the values of the current row by move; later value() calls on this row return null
// variants until next() loads another.
void Query::moveRowInto(std::vector<QVariant> &values)
{
    for (QVariant &v : m_row)
        values.push_back(std::move(v)); // leaves v null
}

QVariant Query::value(const QString &name) const
{
    // An unknown column throws even at the end of the rows, because the name is looked up before
    // eof is checked.
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Field '") + name + QStringLiteral("' not found"));
    return value(i);
}

bool Query::isNull(const QString &name) const
{
    return value(name).isNull();
}

QString Query::str(const QString &name) const
{
    const QVariant v = value(name);
    // NULL reads as an empty string that is not null.
    if (v.isNull())
        return QString(QLatin1String(""));
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

int Query::integer(const QString &name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : int(v.toString().trimmed().toDouble());
    }
    return v.toInt();
}

double Query::number(const QString &name) const
{
    return value(name).toDouble();
}

bool Query::boolean(const QString &name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Only "1" and "true" in any case are true; "yes" or "2" as text are false, while any
        // nonzero number is true.
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return v.toLongLong() != 0;
}

QDate Query::date(const QString &name) const
{
    // The time part of the parsed value is dropped.
    return dateTime(name).date();
}

QDateTime Query::dateTime(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return QDateTime();
    // Every stored type is read through its text, so a column holding a number gives an invalid
    // result unless that text parses as a date.
    return DbDate::fromText(v.toString());
}
