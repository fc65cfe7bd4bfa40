/*
 * Shows the users of userlist in a grid with navigator buttons and a name search. It opens
 * UserSetup to add or edit a user, UserMenuRights for menu grants and UserGroupsDialog for groups.
 * The List and Delete buttons stay disabled and have no handler. After a setup is accepted, the
 * grid reloads with the current search and moves to the saved user.
 */
#include "admin/UserList.h"

#include "admin/UserGroupsDialog.h"
#include "admin/UserMenuRights.h"
#include "admin/UserSetup.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

UserList::UserList(QWidget *parent)
    : AdminGridDialog(QStringLiteral("UserList"), QStringLiteral("Application User Coding"),
                      {{QStringLiteral("userid"), QStringLiteral("User Id")},
                       {QStringLiteral("loginid"), QStringLiteral("LoginId")},
                       {QStringLiteral("username"), QStringLiteral("User Name")},
                       {QStringLiteral("c_price"), QStringLiteral("C_price ")},
                       {QStringLiteral("discount"), QStringLiteral("Discount ")},
                       {QStringLiteral("supervisor"), QStringLiteral("Supervisor ")},
                       {QStringLiteral("status"), QStringLiteral("Status ")},
                       {QStringLiteral("xflag01"), QStringLiteral("Option 1")},
                       {QStringLiteral("logedin"), QStringLiteral("Logedin")}},
                      parent, {})
{
    resize(820, 460);
    int at = 0;
    // The navigator buttons go first on the top row in their given order, followed by a 12-pixel
    // gap.
    for (QToolButton *b : grid->navigatorButtons(this))
        topRow()->insertWidget(at++, b);
    topRow()->insertSpacing(at, 12);

    btnList = addButton(QStringLiteral("btnList"), QStringLiteral("&List"));
    btnAdd = addButton(QStringLiteral("btnAdd"), QStringLiteral("&Add"));
    btnEdit = addButton(QStringLiteral("btnEdit"), QStringLiteral("&Edit"));
    btnMenuGrant = addButton(QStringLiteral("btnMenuGrant"), QStringLiteral("&Menu Grant"));
    btnDepartment = addButton(QStringLiteral("btnDepartment"), QStringLiteral("&Department"));
    btnDelete = addButton(QStringLiteral("btnDelete"), QStringLiteral("&Delete"));
    addButtonStretch();
    btnClose = addButton(QStringLiteral("btnClose"), QStringLiteral("&Close"));
    btnList->setEnabled(false);
    btnDelete->setEnabled(false);
    connect(btnAdd, &QPushButton::clicked, this, &UserList::addUser);
    connect(btnEdit, &QPushButton::clicked, this, &UserList::editUser);
    connect(btnMenuGrant, &QPushButton::clicked, this, &UserList::grantMenus);
    connect(btnDepartment, &QPushButton::clicked, this, &UserList::showGroups);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    FormHelper::install(this);
    // Enter in the search box goes to the grid.
    FormHelper::onEnter(txtSearch, [this] { grid->setFocus(); });
    // The first load shows every user ordered by userid; a search through reload adds no ordering.
    FormHelper::runGuarded(
        [this] { grid->load(ConnectionName::Main, QStringLiteral("select * from userlist\norder by userid")); });
}

void UserList::reload(const QString &text)
{
    FormHelper::runGuarded([&] {
        // Both sides are compared in capitals with quotes escaped, so "ann" finds "Ann".
        grid->load(ConnectionName::Main, QStringLiteral("select * from userlist where upper(username) like '%") +
                                             EscapeQuotes(text.toUpper()) + QStringLiteral("%'"));
    });
}

void UserList::addUser()
{
    openSetup(false);
}

void UserList::editUser()
{
    if (grid->currentRowIndex() < 0)
        return;
    // Only the super user may change the super user.
    if (grid->current(QStringLiteral("userid")).toInt() == 1 && Session::current().userId != 1)
        return;
    openSetup(true);
}

void UserList::openSetup(bool edit)
{
    // The setup gets this list's parent widget as its parent, not the list itself.
    UserSetup setup(edit ? SaveMode::Edit : SaveMode::Insert, parentWidget());
    if (edit)
        setup.loadUser(grid->current(QStringLiteral("userid")).toInt());
    // Only an accepted setup refreshes the grid.
    if (execHidden(setup) != QDialog::Accepted)
        return;
    reload(txtSearch->text());
    // editUserId locates the saved row, also after an insert.
    grid->locate(QStringLiteral("userid"), setup.editUserId());
}

void UserList::grantMenus()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int userId = grid->current(QStringLiteral("userid")).toInt();
    // No rights dialog opens for user id 1.
    if (userId == 1)
        return; // the super user sees every item whatever the table holds
    UserMenuRights rights(userId, grid->current(QStringLiteral("username")).toString(), parentWidget());
    execHidden(rights);
}

void UserList::showGroups()
{
    if (grid->currentRowIndex() < 0)
        return;
    // The groups dialog is modal over this list; the user grid is not reloaded afterwards.
    UserGroupsDialog groups(grid->current(QStringLiteral("userid")).toInt(), this);
    groups.exec();
}
