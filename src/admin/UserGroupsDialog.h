#pragma once
// The user groups of one user: every group of servgroup with "YES" when the user belongs
// to it and "NO" otherwise; a double-click on a group toggles the membership.

#include <QDialog>

class AdminGrid;
class QLineEdit;

class UserGroupsDialog : public QDialog {
    Q_OBJECT
public:
    explicit UserGroupsDialog(int userId, QWidget *parent = nullptr);

    QLineEdit *txtSearch;
    AdminGrid *grid;

    int departUserId() const { return m_userId; }
    void reload(const QString &text);
    void toggleCurrentGroup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_userId;
};
