#pragma once
// "Menu Rights Control": every user with "Yes" or "No" for one menu id; a double-click or
// Enter on a user grants or revokes that menu for him.

#include "admin/AdminGridDialog.h"

class MenuRightsDialog : public AdminGridDialog {
    Q_OBJECT
public:
    explicit MenuRightsDialog(int menuId, QWidget *parent = nullptr);

    int rightsMenuId() const { return m_menuId; }
    void reload(const QString &text) override;
    void toggleCurrentUser();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_menuId;
};
