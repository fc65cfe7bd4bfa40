#pragma once
// The main window. Hidden until a login succeeds; the login then shows it modally
// (showModal returns when the window closes). Every command of its menu opens its own
// form; the window applies the user's menu rights, offers the firms, shows the business
// date in both calendars and stamps the end of the login on closing.

#include "core/MainMenu.h"
#include "frame/MenuCommands.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QTimer;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The date dialogs are the program's; the window hands them to its commands.
    explicit MainWindow(DateRangeDialog *dateRange = nullptr, CutoffDateDialog *cutoffDate = nullptr,
                        QWidget *parent = nullptr);
    void showModal();

    // The steps that run each time the window becomes active: after the login shows it
    // and after each form opened from it closes.
    void activate();
    // The two date labels from the business date.
    void showDates();
    // The firm items and the Firm menu from table firms (also after the company profile).
    void showFirmMenu();
    // Ends the program without the question and without the logout stamp (the day close
    // and the year close).
    void closeWithoutAsking();

    QAction *item(const QString &name) const; // by the action's object name ("_15", "firm2")
    QAction *item(MenuItem item) const;

protected:
    // "E&xit", its shortcut Esc and the window's close button all end here.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void buildScreen();
    void applyHidden(const QList<MenuItem> &items);
    void enableCommands();
    void runItem(MenuItem item);
    void chooseFirm(int firm);
    void showCurrentFirm();
    void showFirm(const QString &name);
    void showClock();
    void stampLogout();

    CommandContext m_context;
    QHash<QString, QAction *> m_items;
    QSet<MenuItem> m_hidden; // grows during the run, never shrinks
    MenuRights m_rights;
    QTimer *m_clockTimer = nullptr;
    QLabel *m_lblClock = nullptr;
    QLabel *m_lblBsDate = nullptr;
    QLabel *m_lblAdDate = nullptr;
    QLabel *m_lblFirm = nullptr;
    QLabel *m_lblAlias = nullptr;
    QLabel *m_lblUser = nullptr;
    bool m_closeAsked = false; // closeWithoutAsking
};
