#pragma once
// The database layer: named connections on the embedded engine, the query object every
// routine uses, transactions that take the write lock, and the SQL dialects.

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/ServerAdapter.h"

struct sqlite3;

// The program's named connections.
namespace ConnectionName {
inline const QString Main = QStringLiteral("dCorvane");        // every write and every transaction
inline const QString Grid = QStringLiteral("aCorvane");        // read-only grids and report data
inline const QString Users = QStringLiteral("dCorvane_login"); // the user administration's own transaction
} // namespace ConnectionName

// Every database failure reaches the caller as this exception; its text is what the user sees.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The engine's busy or locked answer: another workstation held the write lock past the
// busy timeout. The statement did nothing; the text tells the user to repeat the command.
class DbBusyError : public DbError {
public:
    DbBusyError();
};

// Date-times travel as text: "yyyy/mm/dd" at midnight, "yyyy/mm/dd hh:mm:ss" otherwise,
// so text order is time order and a date literal equals the midnight of its day.
namespace DbDate {
QString toText(const QDate &d);
QString toText(const QDateTime &dt);
QDateTime fromText(const QString &text); // invalid when the text is not a date
} // namespace DbDate

// The places where the SQL text of the three engines differs.
class SqlDialect {
public:
    enum Kind { SqlServer, Oracle, Embedded };
    explicit SqlDialect(Kind kind = Embedded) : m_kind(kind) {}
    Kind kind() const { return m_kind; }

    QString lockHint() const;                  // " with (nolock) " on SQL Server only
    QString nullFunction() const;              // ISNULL, NVL, IFNULL
    QString dateLiteral(const QDate &d) const; // 'yyyy/mm/dd', or to_date(...) on Oracle
    QString serverTimeSql() const;             // one row, column servertime
    // Statements that copy a select into a new table with a numbered first column sn.
    QStringList selectIntoWithIdentity(const QString &table, const QString &select) const;

    // The backups a SQL Server executes itself (it writes the file where it sees the path):
    // the daily backup of one set, COPY_ONLY except on SQL Server 2000 (told by its version
    // text), and the full and log backups appended to one file.
    static QString dailyBackupSql(const QString &database, const QString &filePath, const QString &versionText);
    static QString fullBackupSql(const QString &database, const QString &filePath);
    static QString logBackupSql(const QString &database, const QString &filePath);
    // The command line of the Oracle export that logs on as the database's owner.
    static QString oracleExportCommand(const QString &database, const QString &filePath);

private:
    Kind m_kind;
};

// One named connection. The embedded engine keeps one database file per alias.
class Connection {
public:
    // A connection that only reads (grids, lookups, report data) cannot change the database.
    enum class Access { ReadWrite, ReadOnly };

    Connection(const QString &name, const QString &filePath, Access access = Access::ReadWrite);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // How the program connected it: the alias and the credentials of the alias's local
    // settings file, and the connection string of a grid connection. The embedded engine
    // needs none of them to open its file.
    struct Params {
        QString alias;
        QString userName;
        QString password;
        QString connectionString;
    };

    QString name() const { return m_name; }
    QString filePath() const { return m_filePath; }
    Params &params() { return m_params; }
    QSqlDatabase &db() { return m_db; }
    const SqlDialect &dialect() const { return m_dialect; }
    ServerAdapter &server();
    sqlite3 *handle() const;

    // Writing transactions begin with BEGIN IMMEDIATE: the write lock is taken before the
    // first "highest + 1" is read, so two workstations never draw the same key.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    void execute(const QString &sql); // a statement without parameters

private:
    QString m_name;
    QString m_filePath;
    QString m_qtName;
    Params m_params;
    QSqlDatabase m_db;
    SqlDialect m_dialect;
    std::unique_ptr<ServerAdapter> m_server;
    bool m_inTransaction = false;
};

// The registry of named connections; names match ignoring case ("dcorvane" = "dCorvane").
namespace Database {
// Replaces one of that name.
Connection &open(const QString &name, const QString &filePath,
                 Connection::Access access = Connection::Access::ReadWrite);
Connection &connection(const QString &name); // throws when not open
bool isOpen(const QString &name);
void close(const QString &name);
void closeAll();
// Exchanges the connections registered under two names (both must be open): one process
// then acts as two workstations, each with its own dCorvane and what lives in it.
void swap(const QString &a, const QString &b);
// How long a statement waits for another workstation's write lock before it fails with
// DbBusyError: a few seconds. It applies to the connections opened afterwards.
int busyTimeout(); // milliseconds
void setBusyTimeout(int milliseconds);
} // namespace Database

// A scoped transaction: rolls back unless committed, so an exception never leaves one open.
class Transaction {
public:
    explicit Transaction(const QString &connectionName = ConnectionName::Main);
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Connection &m_connection;
    bool m_done = false;
};

// The query object: SQL added in lines, :name parameters matched ignoring case,
// rows walked forward, columns read by name ignoring case.
class Query {
public:
    explicit Query(const QString &connectionName = ConnectionName::Main);
    explicit Query(Connection &connection);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    Connection &connection() { return m_connection; }

    Query &add(const QString &line); // one more line of the statement
    void setText(const QString &sql);
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void clear(); // text, parameters and result

    // Binding; an empty or null text binds as '' (never NULL).
    Query &bind(const QString &name, const QString &value);
    Query &bind(const QString &name, const char *value) { return bind(name, QString::fromUtf8(value)); }
    Query &bind(const QString &name, int value);
    Query &bind(const QString &name, qint64 value);
    Query &bind(const QString &name, double value);
    Query &bind(const QString &name, bool value);
    Query &bind(const QString &name, const QDate &value);
    Query &bind(const QString &name, const QDateTime &value);
    Query &bindNull(const QString &name);
    // By the type the value holds (a row's column, a caller's value); null binds NULL.
    Query &bindValue(const QString &name, const QVariant &value);

    void open(); // runs a select and stands on its first row
    int exec();  // runs a statement; returns the rows it changed
    bool eof() const { return m_eof; }
    void next(); // moves to the next row; eof() after the last
    bool isEmpty() const { return m_opened && m_rowCount == 0; }

    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const; // the column's declared type, "" for expressions
    // The schema keeps every yes/no column as SMALLINT 0/1 (a server's BIT or BOOLEAN alike).
    static bool isYesNoType(const QString &declaredType);
    bool hasColumn(const QString &name) const;
    QVariant value(const QString &name) const; // null when NULL
    QVariant value(int i) const;
    bool isNull(const QString &name) const;
    QString str(const QString &name) const;
    int integer(const QString &name) const;
    double number(const QString &name) const;
    bool boolean(const QString &name) const;
    QDate date(const QString &name) const;
    QDateTime dateTime(const QString &name) const;

    QSqlQuery &raw() { return m_query; }

private:
    int columnIndex(const QString &name) const;
    void prepareAndBind();
    void loadRow();

    Connection &m_connection;
    QStringList m_lines;
    std::vector<std::pair<QString, QVariant>> m_params; // lower-case name, value
    QSqlQuery m_query;
    QString m_preparedSql;
    QStringList m_columns;
    std::vector<QVariant> m_row;
    bool m_opened = false;
    bool m_eof = true;
    int m_rowCount = 0;
};
