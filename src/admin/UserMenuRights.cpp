/*
 * Shows the menu rights of one user in a grid, read from usermenu joined to menusys for that
 * user's id, and changes them through RightsRoutines. Each change runs in its own transaction, and
 * only a successful one is followed by reload, so the grid shows stored rows rather than local
 * edits. Granting is left to UserMenuPicker, which is handed this dialog and can ask listsMenu
 * whether a menu is already listed. Copying first picks a source user with the user seek and then
 * asks for confirmation.
 */
#include "admin/UserMenuRights.h"

#include "admin/UserMenuPicker.h"
#include "admin/UserSeek.h"
#include "core/Lookups.h"
#include "core/RightsRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("User menu ");

// Reads the stored user name for an id from userlist; it is used only in the copy confirmation.
QString userName(int userId)
{
    return LookupOne(QStringLiteral("select username from userlist where userid=:userid"), QStringLiteral("userid"),
                     userId)
        .toString();
}

} // namespace

// The base dialog's search and exit item are switched off because the dialog builds its own menu
// with its own Exit item.
UserMenuRights::UserMenuRights(int userId, const QString &userName, QWidget *parent)
    : AdminGridDialog(QStringLiteral("UserMenuRights"), QStringLiteral("User-Menu "),
                      {{QStringLiteral("menuid"), QStringLiteral("MenuID")},
                       {QStringLiteral("menuname"), QStringLiteral("MenuName")}},
                      parent, {.search = false, .exitItem = false}),
      m_userId(userId), m_userName(userName)
{
    // The user is shown read-only as id then name, since the dialog serves the one user it was
    // opened for.
    txtUser = new QLineEdit(QString::number(userId) + QLatin1Char(' ') + userName, this);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    FormHelper::makeReadOnly(txtUser);
    topRow()->addWidget(txtUser);

    btnAdd = addButton(QStringLiteral("btnAdd"), QStringLiteral("&Add"));
    btnDelete = addButton(QStringLiteral("btnDelete"), QStringLiteral("&Delete"));
    btnCopy = addButton(QStringLiteral("btnCopy"), QStringLiteral("="));
    addButtonStretch();
    btnClose = addButton(QStringLiteral("btnClose"), QStringLiteral("&Close"));
    connect(btnAdd, &QPushButton::clicked, this, &UserMenuRights::addRights);
    connect(btnDelete, &QPushButton::clicked, this, &UserMenuRights::revokeRight);
    // A double click revokes the row after the same confirmation as Delete.
    connect(grid, &QAbstractItemView::doubleClicked, this, &UserMenuRights::revokeRight);
    connect(btnCopy, &QPushButton::clicked, this, &UserMenuRights::copyRights);
    // Close only rejects the dialog; every change has already been written in its own transaction.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *menu = new QMenuBar(this);
    QMenu *function = menu->addMenu(QStringLiteral("Fucntion"));
    actDeleteAll = function->addAction(QStringLiteral("Delete All"));
    actDeleteAll->setObjectName(QStringLiteral("actDeleteAll"));
    connect(actDeleteAll, &QAction::triggered, this, &UserMenuRights::revokeAll);
    FormHelper::addExitItem(function, this, QStringLiteral("Exit"));
    column()->setMenuBar(menu);
    FormHelper::install(this);
    reload();
}

void UserMenuRights::reload(const QString &)
{
    FormHelper::runGuarded([this] {
        // Besides the shown columns the rows carry nouseid and userid; menuid is what listsMenu
        // and revokeRight read.
        grid->load(ConnectionName::Main,
                   QStringLiteral("select a.nouseid,a.menuid,a.userid,b.menuname from usermenu a, menusys b\n"
                                  "where a.menuid=b.menuid and userid=:curid"),
                   [this](Query &q) { q.bind(QStringLiteral("curid"), m_userId); });
    });
}

bool UserMenuRights::listsMenu(int menuId) const
{
    // A linear scan over the rows as last loaded, so a right granted since the last reload is not
    // seen.
    for (int row = 0; row < grid->rows()->rowCount(); ++row)
        if (grid->rows()->valueAt(row, QStringLiteral("menuid")).toInt() == menuId)
            return true;
    return false;
}

void UserMenuRights::addRights()
{
    // The picker is given this dialog so it can grant to this user and consult listsMenu; the list
    // is reloaded once it closes, whatever was granted.
    UserMenuPicker picker(*this, parentWidget());
    execHidden(picker);
    reload();
}

void UserMenuRights::revokeRight()
{
    // Without a current row there is nothing to revoke; any answer but yes also leaves the rights
    // untouched.
    if (grid->currentRowIndex() < 0 || !FormHelper::confirm(QStringLiteral("Revoke Menu?"), Caption))
        return;
    const int menuId = grid->current(QStringLiteral("menuid")).toInt();
    // The menu id is read from the row current at confirmation; when the transaction fails, no
    // reload happens and the row stays shown.
    if (FormHelper::runTransaction([&] { RightsRoutines::revoke(m_userId, menuId); }))
        reload();
}

void UserMenuRights::revokeAll()
{
    // A current row is required, so an empty list asks nothing and deletes nothing.
    if (grid->currentRowIndex() < 0 || !FormHelper::confirm(QStringLiteral("Delete All Menu"), Caption))
        return;
    if (FormHelper::runTransaction([&] { RightsRoutines::revokeAll(m_userId); }))
        reload();
}

void UserMenuRights::copyRights()
{
    // source is the userid of the row current when the seek closes, 0 when its list was empty.
    MasterSeek seek(userSeek(), this);
    seek.exec();
    const int source = seek.taken(QStringLiteral("userid")).toInt();
    // The picker has no cancel, so the choice is confirmed before the rights are replaced.
    QString sourceName;
    // A failed name lookup ends the copy before anything is asked or written.
    if (!FormHelper::runGuarded([&] { sourceName = userName(source); }) ||
        !FormHelper::confirm(QStringLiteral("Copy the menu rights of ") + sourceName + QStringLiteral(" to ") +
                                 m_userName + QStringLiteral("?"),
                             Caption))
        return;
    // copy takes the source user first and this user second; the grid reloads only when the
    // transaction succeeds.
    if (FormHelper::runTransaction([&] { RightsRoutines::copy(source, m_userId); }))
        reload();
}
