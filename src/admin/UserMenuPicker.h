#pragma once
// "User Menu Setup": the menus of menusys, from which rights are granted to the user of
// a rights list one by one; it stays open for further choices.

#include "admin/AdminGridDialog.h"

class QPushButton;
class UserMenuRights;

class UserMenuPicker : public AdminGridDialog {
    Q_OBJECT
public:
    explicit UserMenuPicker(UserMenuRights &rights, QWidget *parent = nullptr);

    QPushButton *btnSelect;
    QPushButton *btnClose;

    void reload(const QString &text) override;
    void grantSelected(); // "&Select"

private:
    UserMenuRights &m_rights;
};
