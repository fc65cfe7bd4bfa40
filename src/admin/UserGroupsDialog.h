#pragma once
// The user groups of one user: every group of servgroup with "YES" when the user belongs
// to it and "NO" otherwise; a double-click on a group toggles the membership, while it is
// still as the grid shows it (another workstation may have toggled it meanwhile).

#include "admin/AdminGridDialog.h"

class UserGroupsDialog : public AdminGridDialog {
    Q_OBJECT
public:
    explicit UserGroupsDialog(int userId, QWidget *parent = nullptr);

    int departUserId() const { return m_userId; }
    void reload(const QString &text) override;
    void toggleCurrentGroup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_userId;
};
