/*
 * Lists, for one user, every group of servgroup marked YES or NO by the user's rows in USERDEPART
 * and toggles membership on a double-click. The toggle passes the shown value to
 * RightsRoutines::toggleGroup inside a transaction. When toggleGroup reports that the stored state
 * differs, an explanation is shown. After any committed transaction, the search is cleared, the
 * list reloads unfiltered and the cursor returns to the group.
 */
#include "admin/UserGroupsDialog.h"

#include "core/RightsRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QLineEdit>

UserGroupsDialog::UserGroupsDialog(int userId, QWidget *parent)
    : AdminGridDialog(QStringLiteral("UserGroupsDialog"), QStringLiteral("UserDepart_frm"),
                      {{QStringLiteral("grpid"), QStringLiteral("Grpid")},
                       {QStringLiteral("groupname"), QStringLiteral("GroupName")},
                       {QStringLiteral("RIGHTS"), QStringLiteral("Rights ")}},
                      parent, {}),
      m_userId(userId)
{
    connect(grid, &QAbstractItemView::doubleClicked, this, &UserGroupsDialog::toggleCurrentGroup);
}

void UserGroupsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reload(txtSearch->text());
}

void UserGroupsDialog::reload(const QString &text)
{
    // The same filter is appended to both halves of the UNION, so a search narrows the YES and the
    // NO rows alike; "Bar" gives groupname like '%Bar%', and an empty text keeps every named
    // group.
    const QString like = QStringLiteral("  and groupname like '%") + EscapeQuotes(text) + QStringLiteral("%'");
    FormHelper::runGuarded([&] {
        grid->load(ConnectionName::Main,
                   QStringLiteral(" SELECT grpid, groupname,'YES' AS RIGHTS FROM servgroup WHERE GRPID IN (SELECT "
                                  "GRPID FROM USERDEPART where userid=:userid)") +
                       like + QStringLiteral("\n UNION \n") +
                       QStringLiteral(" SELECT grpid, groupname,'NO' AS RIGHTS FROM servgroup WHERE GRPID NOT IN "
                                      "(SELECT GRPID FROM USERDEPART  where userid=:userid) ") +
                       like + QStringLiteral(" order by groupname "),
                   [this](Query &q) { q.bind(QStringLiteral("userid"), m_userId); });
    });
}

void UserGroupsDialog::toggleCurrentGroup()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int group = grid->current(QStringLiteral("grpid")).toInt();
    const QString member = grid->current(QStringLiteral("RIGHTS")).toString();
    // Stays true unless toggleGroup reports that the stored membership no longer matches the grid.
    bool asShown = true;
    if (!FormHelper::runTransaction([&] { asShown = RightsRoutines::toggleGroup(m_userId, group, member); }))
        return;
    if (!asShown)
        Prompts::current().inform(
            QStringLiteral(
                "The membership of the group %1 was changed at another workstation after this list was loaded. "
                "Nothing was saved: the list now shows it as stored.")
                .arg(grid->current(QStringLiteral("groupname")).toString()));
    txtSearch->clear();
    reload(QString());
    grid->locate(QStringLiteral("grpid"), group);
}
