/*
 * Checks and saves one user row in userlist, together with its server login. The save runs the
 * uniqueness and as-read checks, then the insert or update, inside one transaction on the users
 * connection. It commits before it copies the photo and grants the role. The insert, update and
 * stored-row reads all build their column lists from one helper, so the thirteen flags and the two
 * amounts appear in each statement in the same order.
 */
#include "core/UserRoutines.h"

#include "core/Lookups.h"
#include "core/NumberRoutines.h"
#include "core/Passwords.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Index 0 gives "xflag01" and index 12 gives "xflag13": i + 1 padded to two digits.
QString optionColumn(int i)
{
    return QStringLiteral("xflag%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// Binds by name the values the insert and update use. The password is bound only when one is being
// set: a to z are upper-cased and the result is scrambled, so it is stored the way the login
// compares it.
void bindFields(Query &q, const UserRecord &user, int userId)
{
    q.bind(QStringLiteral("loginid"), user.loginId).bind(QStringLiteral("USERID"), userId);
    q.bind(QStringLiteral("USERNAME"), user.userName.toUpper());
    if (user.setPassword)
        q.bind(QStringLiteral("PASSWORD"), ScramblePassword(UserRoutines::upperCasePassword(user.password)));
    q.bind(QStringLiteral("DISCOUNT"), user.discount).bind(QStringLiteral("C_PRICE"), user.showCost);
    q.bind(QStringLiteral("SUPERVISOR"), user.supervisor).bind(QStringLiteral("status"), user.status);
    // options holds 13 entries, one for each xflag column that groupColumns lists.
    for (int i = 0; i < int(user.options.size()); ++i)
        q.bind(optionColumn(i), user.options[i]);
    q.bind(QStringLiteral("xamount1"), user.amount1).bind(QStringLiteral("xamount2"), user.amount2);
}

// format's %1 takes each column name: "%1" gives the bare column list, ":%1" the placeholders, and
// "%1=:%1" the update's assignments, for example "xflag01=:xflag01, …, xamount2=:xamount2".
QString groupColumns(const QString &format)
{
    QStringList columns;
    for (int i = 0; i < 13; ++i)
        columns << format.arg(optionColumn(i));
    columns << format.arg(QStringLiteral("xamount1")) << format.arg(QStringLiteral("xamount2"));
    return columns.join(QStringLiteral(", "));
}

void insertUser(const UserRecord &user, int userId)
{
    Query q(ConnectionName::Users);
    q.add(QStringLiteral("Insert Into USERLIST( loginid, USERID, USERNAME, PASSWORD, LOGEDIN, DISCOUNT, C_PRICE, "
                         "SUPERVISOR, status, ") +
          groupColumns(QStringLiteral("%1")) + QLatin1Char(')'));
    q.add(QStringLiteral(" values (:loginid, :USERID, :USERNAME, :PASSWORD, :LOGEDIN, :DISCOUNT, :C_PRICE, "
                         ":SUPERVISOR, :status, ") +
          groupColumns(QStringLiteral(":%1")) + QLatin1Char(')'));
    bindFields(q, user, userId);
    // Only the insert names LOGEDIN, so a new user starts logged out.
    q.bind(QStringLiteral("LOGEDIN"), false);
    q.exec();
}

void updateUser(const UserRecord &user)
{
    Query q(ConnectionName::Users);
    q.add(QStringLiteral(" Update USERLIST set loginid=:loginid, USERNAME=:USERNAME, "));
    // Without a new password the assignment is left out, so the stored password stays as it was.
    if (user.setPassword)
        q.add(QStringLiteral(" PASSWORD=:PASSWORD, "));
    q.add(QStringLiteral(" discount=:discount, c_price=:c_price, supervisor=:supervisor, "));
    // The assignments from groupColumns end the set list with no trailing comma, just before the
    // where clause.
    q.add(QStringLiteral(" status=:status, ") + groupColumns(QStringLiteral("%1=:%1")));
    q.add(QStringLiteral(" where USERID=:USERID "));
    bindFields(q, user, user.userId);
    q.exec();
}

// Whether another user than userId holds the value in the column (loginid or username,
// both compared ignoring case), read on the connection named db.
bool heldByAnotherUser(const QString &db, const QString &column, const QString &value, int userId)
{
    Query q(db);
    // column is spliced into the statement text, so callers pass only the fixed names loginid and
    // username.
    q.add(QStringLiteral("select count(*) as cnt from userlist where ") + column +
          QStringLiteral("=:value and userid<>:userid"));
    q.bind(QStringLiteral("value"), value).bind(QStringLiteral("userid"), userId);
    q.open();
    return q.integer(QStringLiteral("cnt")) > 0;
}

// Inside the save's transaction: the login id and the user name (unique, ignoring case) are
// no other user's, also when another workstation took one after the dialog's checks.
void requireUnique(const UserRecord &user, int userId)
{
    if (heldByAnotherUser(ConnectionName::Users, QStringLiteral("loginid"), user.loginId, userId))
        throw DbError(QStringLiteral("Login Id ") + user.loginId +
                      QStringLiteral(" already exists. Nothing was saved."));
    // Checked in upper case, the form in which updateUser and insertUser store it.
    const QString name = user.userName.toUpper();
    if (heldByAnotherUser(ConnectionName::Users, QStringLiteral("username"), name, userId))
        throw DbError(QStringLiteral("User Name ") + name + QStringLiteral(" already exists. Nothing was saved."));
}

// Copies over an existing photo; a photo that cannot be copied leaves the user without one.
void copyPhoto(const QString &from, int userId)
{
    const QString to = UserRoutines::photoPath(userId);
    QDir().mkpath(QFileInfo(to).absolutePath());
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(to);
    QFile::copy(from, to);
}

} // namespace

namespace UserRoutines {

RowValues storedUser(const QString &db, int userId)
{
    // Only the columns a save writes are read, so the as-read comparison covers just those. A
    // change to LOGEDIN by a login at another workstation does not block an edit.
    return readRow(db, QStringLiteral("userlist"), QStringLiteral("userid"), userId,
                   QStringLiteral("userid, loginid, username, password, discount, c_price, supervisor, status, ") +
                       groupColumns(QStringLiteral("%1")));
}

int nextUserId(const QString &db)
{
    // An empty where clause takes the highest id over the whole table.
    return NextCode(db, QStringLiteral("userlist"), QStringLiteral("userid"), QString());
}

QString entryProblem(const UserRecord &user, SaveMode mode)
{
    if (user.loginId.isEmpty())
        return QStringLiteral("Please enter the Login Id.");
    static const QRegularExpression loginChars(QStringLiteral("^[A-Z0-9_]+$"));
    // Only an insert is held to these characters; an edit keeps its login id unchecked here.
    if (mode == SaveMode::Insert && !loginChars.match(user.loginId).hasMatch())
        return QStringLiteral("The Login Id may hold only the letters A to Z, digits and \"_\".");
    const QString name = user.userName.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Please enter the User Name.");
    // This check runs when the dialog checks the entries. save repeats it under the write lock
    // through requireUnique.
    if (heldByAnotherUser(ConnectionName::Main, QStringLiteral("username"), name, user.userId))
        return QStringLiteral("The User Name ") + name + QStringLiteral(" is already another user's.");
    return QString();
}

PasswordRule checkPassword(const QString &password, const QString &verify, bool lettersAndOthers)
{
    // The rules are tried in order, so "abc" is TooShort even when verify differs.
    if (password.size() < 5)
        return PasswordRule::TooShort;
    if (password != verify)
        return PasswordRule::NotVerified;
    if (lettersAndOthers &&
        (CountCharClass(password, QStringLiteral("YES")) < 2 || CountCharClass(password, QStringLiteral("NO")) < 2))
        return PasswordRule::LettersAndOthers;
    return PasswordRule::Passed;
}

QString message(PasswordRule rule)
{
    switch (rule) {
    case PasswordRule::TooShort:
        return QStringLiteral("Password Length Maximum 5");
    case PasswordRule::NotVerified:
        return QStringLiteral("Please Verify Password!");
    case PasswordRule::LettersAndOthers:
        return QStringLiteral("Compulsory Numeric / Alpha Value (More Than One)");
    case PasswordRule::Passed:
        break;
    }
    return QString();
}

QString upperCasePassword(const QString &password)
{
    QString upper = password;
    // Only ASCII a to z change; other letters keep their case, unlike with QString::toUpper.
    for (QChar &c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

QString photoPath(int userId)
{
    const QString folder = ConfigItemValue(QStringLiteral("IMAGEPATH"));
    // User 7, for example, gives "USER/U-7.JPG" under the IMAGEPATH folder.
    const QString file = QStringLiteral("USER/U-") + QString::number(userId) + QStringLiteral(".JPG");
    return QDir(SettingsFolder::root()).absoluteFilePath(QDir(folder).filePath(file));
}

int save(const UserRecord &user, SaveMode mode, const QString &photoFile)
{
    Connection &connection = Database::connection(ConnectionName::Users);
    int userId = user.userId;
    {
        // Everything up to commit runs in this one transaction; a throw leaves the block before
        // commit is reached.
        Transaction tx(connection);
        if (mode == SaveMode::Insert) {
            // Drawn under the write lock: the id shown when the dialog opened may be taken meanwhile.
            userId = nextUserId(ConnectionName::Users);
            // Checked with the id just drawn, so another user's row is never taken for this one.
            requireUnique(user, userId);
            insertUser(user, userId);
            connection.server().createLogin(user.loginId, user.password);
        } else {
            // Another workstation may have changed the user since the dialog read it.
            requireRowAsRead(user.asRead, storedUser(ConnectionName::Users, userId),
                             QStringLiteral("User ") + QString::number(userId));
            requireUnique(user, userId);
            if (user.setPassword)
                connection.server().changeLoginPassword(user.loginId, user.password);
            updateUser(user);
        }
        tx.commit();
    }
    // The photo is copied after the commit; a failed copy leaves the user saved without a photo.
    if (!photoFile.isEmpty())
        copyPhoto(photoFile, userId);
    // The role is granted on the main connection for both an insert and an edit, after the user
    // row is committed.
    Database::connection(ConnectionName::Main).server().grantSysadmin(user.loginId);
    return userId;
}

} // namespace UserRoutines
