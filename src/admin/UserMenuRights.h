#pragma once
// "User-Menu ": the menu rights of one user, with the picker that grants more, revoking one
// or all of them, and copying another user's rights.

#include "admin/AdminGridDialog.h"

class QAction;
class QPushButton;

class UserMenuRights : public AdminGridDialog {
    Q_OBJECT
public:
    UserMenuRights(int userId, const QString &userName, QWidget *parent = nullptr);

    QLineEdit *txtUser;
    QPushButton *btnAdd;
    QPushButton *btnDelete;
    QPushButton *btnCopy;
    QPushButton *btnClose;
    QAction *actDeleteAll;

    int userId() const { return m_userId; }
    void reload(const QString & = QString()) override;
    bool listsMenu(int menuId) const; // the list shows a right for the menu id

    void addRights();   // "&Add": the menu picker
    void revokeRight(); // "&Delete": the current row
    void revokeAll();   // "Delete All"
    void copyRights();  // "=": another user's rights replace these

private:
    int m_userId;
    QString m_userName;
};
