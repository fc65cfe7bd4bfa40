#pragma once
// The user list "Application User Coding": the users in a read-only grid with a search by
// name, from which users are added and edited and their menu rights and groups opened.
// No user is ever deleted.

#include "admin/AdminGridDialog.h"

class QPushButton;

class UserList : public AdminGridDialog {
    Q_OBJECT
public:
    explicit UserList(QWidget *parent = nullptr);

    QPushButton *btnList;
    QPushButton *btnAdd;
    QPushButton *btnEdit;
    QPushButton *btnMenuGrant;
    QPushButton *btnDepartment;
    QPushButton *btnDelete;
    QPushButton *btnClose;

    // The users whose name holds the text (every user, by id, before the first search).
    void reload(const QString &text) override;

    void addUser();
    void editUser();
    void grantMenus();
    void showGroups();

private:
    void openSetup(bool edit);
};
