#pragma once
// Unit MainMenu: the main window. Hidden until a login succeeds; the login then shows
// it modally (ShowModal returns when the window closes). Every command of its menu
// opens its own form; the window applies the user's menu rights, offers the firms,
// shows the business date in both calendars and stamps the end of the login on closing.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QTimer;

// One item of the main menu, in menu order. The number after "_" in its name is its menu
// id, the value stored in usermenu.menuid; the two items without an id have 0.
struct MainMenuItem {
    QString name;
    QString caption;
    QString parent;   // the submenu it belongs to; empty on the menu bar
    QString shortcut; // portable key text ("Ctrl+F10")
    bool separatorBefore = false;
    int id() const;
};
const QList<MainMenuItem> &MainMenuItems();

// Names of the firm menu's items for firms 1 to 26 ("FIRM7" and "FIRM13" are spelt so).
QString FirmItemName(int firm);

namespace MainMenuRights {
// The items that a user's usermenu rows hide: every id of 1 to 40, 42 and 45 to 49 without
// a row, unless the user is 1.
QStringList hiddenByRights(int userId, const QSet<int> &rights);
// The hotel items hidden when config VERSION is exactly "RESTURANT".
QStringList hiddenByVersion(const QString &version);
} // namespace MainMenuRights

// The logged-in user's rights rows. They are read at the first activation and kept while
// dCorvane stays connected; after it has been closed and reopened they are read afresh.
class MenuRightsQuery {
public:
    QSet<int> rows(int userId);

private:
    QString m_connection; // the connection instance the rows came from
    int m_userId = -1;
    QSet<int> m_rows;
};

// What table firms says about the firm menu.
struct FirmMenuState {
    struct Entry {
        int firm = 0;
        bool visible = false; // an active row; a firm without a row stays hidden
        QString name;
    };
    QList<Entry> entries; // firms 2 to 26
    int activeFirms = 0;  // active rows, firm 1 included
};
FirmMenuState ReadFirmMenu();

class TMainMenufrm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainMenufrm(QWidget *parent = nullptr);
    void ShowModal();

    // The steps that run each time the window becomes active: after the login shows it
    // and after each form opened from it closes.
    void FormActivate();
    // Label2 and Label3 from the business date (also after the day close and a change of
    // the effective date).
    void ShowDates();
    // The firm items and the Firm menu from table firms (also after the company profile).
    void ShowFirmMenu();
    // Ends the program without the question and without the logout stamp (the day close
    // and the year close).
    void CloseWithoutAsking();

    QAction *item(const QString &name) const;

protected:
    // FormCloseQuery: "E&xit", its shortcut Esc and the window's close button all end here.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void buildScreen();
    void applyHidden(const QStringList &names);
    void enableCommands();
    void itemClick(const QString &name);
    void firmClick(int firm);
    void showCurrentFirm();
    void Timer1Timer();
    bool reconnect();
    void stampLogout();

    QHash<QString, QAction *> m_items;
    QSet<QString> m_hidden; // grows during the run, never shrinks
    MenuRightsQuery m_rights;
    QTimer *m_timer = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label6 = nullptr;
    bool m_closeAsked = false; // CloseWithoutAsking
};

extern TMainMenufrm *MainMenufrm;
