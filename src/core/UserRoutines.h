#pragma once
// The program's users (table userlist): the checks a user's entries and a new password
// must pass, the place of a user's photo, and the save of one user with its server login.

#include "core/SaveMode.h"
#include "core/StoredRow.h"

#include <QString>
#include <array>

struct UserRecord {
    int userId = 0; // the user edited; an inserted user's id is drawn by the save
    QString loginId;
    QString userName;
    QString password;         // as typed
    bool setPassword = false; // Insert, or Edit with "Password Change" ticked
    bool discount = false;
    bool showCost = false;
    bool supervisor = false;
    QString status = QStringLiteral("Active");
    std::array<bool, 13> options{}; // the further flags, userlist.xflag01 to xflag13
    double amount1 = 0;
    double amount2 = 0;
    RowValues asRead; // Edit: the user as the dialog read it (storedUser)
};

namespace UserRoutines {

// The next user id: the highest + 1, 1 on an empty table.
int nextUserId(const QString &db);

// The user's columns that a save writes, as stored; empty when there is no such user.
RowValues storedUser(const QString &db, int userId);

// Why the login id and user name cannot be saved (empty when they can): the login id must
// be letters, digits and "_", because it names a server login; the user name must be given
// and be no other user's (ignoring case), because the login finds users by name.
QString entryProblem(const UserRecord &user, SaveMode mode);

// The rules of a new password, in order; the message of the first one broken, or empty.
// The third applies when lettersAndOthers is set (config PASS-CHECK, Session::passCheck()).
enum class PasswordRule { Passed, TooShort, NotVerified, LettersAndOthers };
PasswordRule checkPassword(const QString &password, const QString &verify, bool lettersAndOthers);
QString message(PasswordRule rule);

// The letters a to z in capitals, as the login compares passwords.
QString upperCasePassword(const QString &password);

// config IMAGEPATH + "USER/U-" + id + ".JPG"; a relative IMAGEPATH is taken within the
// settings folder.
QString photoPath(int userId);

// Saves the user in one transaction on the user administration's connection, which the
// caller has connected, then grants the server's sysadmin role; the photo file, when given,
// is copied to the saved user's photo path. An edit is saved only while the user is still
// as read (asRead), and any save only while the login id and the user name are no other
// user's. Returns the saved user id; throws on any error, with nothing saved.
int save(const UserRecord &user, SaveMode mode, const QString &photoFile);

} // namespace UserRoutines
