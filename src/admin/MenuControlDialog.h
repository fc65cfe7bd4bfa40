#pragma once
// "Menu Control": a copy of the main menu, built from the same menu table, on which the
// rights are granted. Opened, it asks once whether clicks act for all users or for one
// chosen user: user-wise, an item's tick shows the user's right and a click grants or
// revokes it; for all users, a click opens the users' rights for that item.

#include <QDialog>
#include <QHash>

class QAction;
class QLabel;
class QMenuBar;
class QTimer;

class MenuControlDialog : public QDialog {
    Q_OBJECT
public:
    explicit MenuControlDialog(QWidget *parent = nullptr);

    QMenuBar *menuBar;
    QLabel *lblAlias;
    QLabel *lblUser;
    QLabel *lblFirm;
    QLabel *lblBsDate;
    QLabel *lblAdDate;
    QLabel *lblClock;

    bool userWise() const { return m_userWise; }
    int grantUserId() const { return m_grantUserId; }
    QAction *item(const QString &name) const { return m_items.value(name); }

    // The question "Yes. = All User / No. = Userwise", and for user-wise the user picker.
    void chooseMode();
    // Ticks the items the chosen user has a right to.
    void showRights();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenu();
    void showLabels();
    void itemClicked(QAction *action, int menuId);

    QHash<QString, QAction *> m_items;
    QTimer *m_clockTimer;
    bool m_userWise = false;
    int m_grantUserId = 0;
    bool m_modeChosen = false;
};
