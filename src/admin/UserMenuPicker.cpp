/*
 * Picks a menu from MENUSYS and grants it to the user of the UserMenuRights dialog it holds by
 * reference, so that dialog must outlive the picker. Select and a double-click both grant the
 * current row unless the rights dialog already lists that menu. After a committed grant, the
 * picker reports it and refreshes the rights dialog.
 */
#include "admin/UserMenuPicker.h"

#include "admin/UserMenuRights.h"
#include "core/RightsRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QPushButton>

UserMenuPicker::UserMenuPicker(UserMenuRights &rights, QWidget *parent)
    : AdminGridDialog(QStringLiteral("UserMenuPicker"), QStringLiteral("User Menu Setup"),
                      {{QStringLiteral("menuid"), QStringLiteral("MenuId")},
                       {QStringLiteral("menuname"), QStringLiteral("Menu Name")}},
                      parent, {}),
      m_rights(rights)
{
    btnSelect = addButton(QStringLiteral("btnSelect"), QStringLiteral("&Select"));
    addButtonStretch();
    btnClose = addButton(QStringLiteral("btnClose"), QStringLiteral("&Close"));
    connect(btnSelect, &QPushButton::clicked, this, &UserMenuPicker::grantSelected);
    connect(grid, &QAbstractItemView::doubleClicked, this, &UserMenuPicker::grantSelected);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    FormHelper::install(this);
    FormHelper::runGuarded(
        [this] { grid->load(ConnectionName::Main, QStringLiteral("SELECT * FROM MENUSYS\nORDER BY MENUID")); });
}

void UserMenuPicker::reload(const QString &text)
{
    FormHelper::runGuarded([&] {
        // Quotes in the search text are escaped; unlike the first load, the filtered rows come
        // without an ORDER BY.
        grid->load(ConnectionName::Main, QStringLiteral("SELECT * FROM MENUSYS WHERE MENUNAME LIKE '%") +
                                             EscapeQuotes(text) + QStringLiteral("%'"));
    });
}

void UserMenuPicker::grantSelected()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int menuId = grid->current(QStringLiteral("menuid")).toInt();
    // Duplicates are checked against what the rights dialog lists, not against the table.
    if (m_rights.listsMenu(menuId)) {
        Prompts::current().inform(QStringLiteral("Already Exist"));
        return;
    }
    if (!FormHelper::runTransaction([&] { RightsRoutines::grant(m_rights.userId(), menuId); }))
        return;
    Prompts::current().inform(QStringLiteral("Menu Item Selected !"));
    // Refreshing the rights dialog lets the next duplicate check see the menu just granted.
    m_rights.reload();
}
