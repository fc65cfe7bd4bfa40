#pragma once
// Writing the menu rights (table usermenu): revoking, granting under a drawn key and
// copying one user's rights to another; and a user's groups (table userdepart). Each runs
// inside the caller's transaction on dCorvane.

#include <QString>

class SqlDialect;

namespace RightsRoutines {

// Removes every row of the user for the menu id (duplicates included).
void revoke(int userId, int menuId);
void revokeAll(int userId);
// Grants the menu id under the next key (GrantMenuRaw).
void grant(int userId, int menuId);
// The target's rights become the source's; from user 1, who sees every item, every menu
// of menusys. The source's rows are read before the target's are deleted, so copying a
// user onto himself leaves his rights as they were.
void copy(int sourceUserId, int targetUserId);

// Turns the user's membership of the group around from what the user groups grid showed
// ("YES": a member, "NO": not one). False, with nothing written, when the membership is no
// longer as shown: another workstation changed it since the grid was loaded.
bool toggleGroup(int userId, int grpId, const QString &shown);

// Every user with "Yes" or "No" in column Rights for the menu id (:menuid), filtered by a
// name search when one is given, by name.
QString allUsersSql(const SqlDialect &dialect, const QString &search);

} // namespace RightsRoutines
