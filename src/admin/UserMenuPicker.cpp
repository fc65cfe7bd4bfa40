#include "admin/UserMenuPicker.h"

#include "admin/AdminGrid.h"
#include "admin/RightsRoutines.h"
#include "admin/UserMenuRights.h"
#include "frame/FormHelper.h"
#include "frame/SqlRoutines.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

UserMenuPicker::UserMenuPicker(UserMenuRights &rights, QWidget *parent) : QDialog(parent), m_rights(rights)
{
    setObjectName(QStringLiteral("UserMenuPicker"));
    setWindowTitle(QStringLiteral("User Menu Setup"));
    resize(420, 480);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grid = new AdminGrid({{QStringLiteral("menuid"), QStringLiteral("MenuId")},
                          {QStringLiteral("menuname"), QStringLiteral("Menu Name")}},
                         this);
    btnSelect = new QPushButton(QStringLiteral("&Select"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton *b : {btnSelect, btnClose})
        b->setAutoDefault(false);
    connect(btnSelect, &QPushButton::clicked, this, &UserMenuPicker::grantSelected);
    connect(grid, &QAbstractItemView::doubleClicked, this, &UserMenuPicker::grantSelected);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtSearch, &QLineEdit::textEdited, this, &UserMenuPicker::reload);

    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar, this, QStringLiteral("Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSelect);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtSearch);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    FormHelper::install(this);
    FormHelper::runGuarded(
        [this] { grid->load(ConnectionName::Main, QStringLiteral("SELECT * FROM MENUSYS\nORDER BY MENUID")); });
}

void UserMenuPicker::reload(const QString &text)
{
    FormHelper::runGuarded([&] {
        grid->load(ConnectionName::Main, QStringLiteral("SELECT * FROM MENUSYS WHERE MENUNAME LIKE '%") +
                                             EscapeQuotes(text) + QStringLiteral("%'"));
    });
}

void UserMenuPicker::grantSelected()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int menuId = grid->current(QStringLiteral("menuid")).toInt();
    if (m_rights.listsMenu(menuId)) {
        Prompts::current().inform(QStringLiteral("Already Exist"));
        return;
    }
    if (!FormHelper::runTransaction([&] { RightsRoutines::grant(m_rights.userId(), menuId); }))
        return;
    Prompts::current().inform(QStringLiteral("Menu Item Selected !"));
    m_rights.reload();
}
