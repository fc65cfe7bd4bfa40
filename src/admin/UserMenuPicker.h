#pragma once
// "User Menu Setup": the menus of menusys, from which rights are granted to the user of
// a rights list one by one; it stays open for further choices.

#include <QDialog>

class AdminGrid;
class QLineEdit;
class QPushButton;
class UserMenuRights;

class UserMenuPicker : public QDialog {
    Q_OBJECT
public:
    explicit UserMenuPicker(UserMenuRights &rights, QWidget *parent = nullptr);

    QLineEdit *txtSearch;
    AdminGrid *grid;
    QPushButton *btnSelect;
    QPushButton *btnClose;

    void reload(const QString &text);
    void grantSelected(); // "&Select"

private:
    UserMenuRights &m_rights;
};
