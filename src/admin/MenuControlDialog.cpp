/*
 * Rebuilds the main menu bar from MainMenuItems and uses its items to grant menu rights. On the
 * first show it asks whether clicks act for all users or for one user. User-wise, MasterSeek picks
 * the user, showRights ticks the items from usermenu, and each click toggles that right in a
 * transaction and re-reads the ticks. For all users, a click opens MenuRightsDialog for the item's
 * menu id. Labels show the session's alias, user, firm, login date in BS and AD, and a clock that
 * a one-second timer refreshes once shown.
 */
#include "admin/MenuControlDialog.h"

#include "admin/MenuRightsDialog.h"
#include "admin/UserSeek.h"
#include "core/Lookups.h"
#include "core/MainMenu.h"
#include "core/RightsRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {

// The menu bar's captions of the groups; the items keep the main menu's own captions.
const QHash<QString, QString> &groupCaptions()
{
    // Only top-level items whose names are keys here become drop-down menus; buildMenu turns any
    // other top-level item into an action that closes the dialog. The doubled && shows as one
    // literal ampersand.
    static const QHash<QString, QString> captions{{QStringLiteral("_1"), QStringLiteral("Firm")},
                                                  {QStringLiteral("_2"), QStringLiteral("Reception")},
                                                  {QStringLiteral("_5"), QStringLiteral("Point Of Sales")},
                                                  {QStringLiteral("_10"), QStringLiteral("House Keeping")},
                                                  {QStringLiteral("_14"), QStringLiteral("Reception Report")},
                                                  {QStringLiteral("_21"), QStringLiteral("POS-Report")},
                                                  {QStringLiteral("_29"), QStringLiteral("Catalogue")},
                                                  {QStringLiteral("_36"), QStringLiteral("Maintaince && Utility")},
                                                  {QStringLiteral("_45"), QStringLiteral("Setup")}};
    return captions;
}

QLabel *label(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text so session values such as the firm name are never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

MenuControlDialog::MenuControlDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MenuControlDialog"));
    setWindowTitle(QStringLiteral("Menu Control"));
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    buildMenu();

    lblAlias = label(QStringLiteral("lblAlias"), this);
    lblUser = label(QStringLiteral("lblUser"), this);
    lblFirm = label(QStringLiteral("lblFirm"), this);
    lblBsDate = label(QStringLiteral("lblBsDate"), this);
    lblAdDate = label(QStringLiteral("lblAdDate"), this);
    lblClock = label(QStringLiteral("lblClock"), this);
    QFont large = lblFirm->font();
    large.setPointSize(24);
    large.setBold(true);
    lblFirm->setFont(large);
    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(lblUser, 0, 0);
    layout->addWidget(lblAlias, 0, 2, Qt::AlignRight);
    layout->addWidget(lblFirm, 1, 0, 1, 3, Qt::AlignCenter);
    layout->addWidget(lblAdDate, 2, 0);
    layout->addWidget(lblClock, 2, 1, Qt::AlignCenter);
    layout->addWidget(lblBsDate, 2, 2, Qt::AlignRight);
    layout->setRowStretch(1, 1);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] { lblClock->setText(TimeWithAmPm(Clock::now().time())); });

    // Reaching the bottom of the screen; the fitting every window gets keeps its frame on it.
    resize(1024, 768);
    // Sets y to the screen height minus 768 and keeps x, e.g. on a 1080-pixel-high screen the
    // window moves to y 312.
    if (QScreen *desktop = screen())
        move(x(), desktop->geometry().height() - 768);
}

void MenuControlDialog::buildMenu()
{
    const QList<MainMenuItem> &items = MainMenuItems();
    for (const MainMenuItem &group : items) {
        // Only top-level groups are walked here; their children are gathered by the inner loop.
        if (!group.parent.isEmpty())
            continue;
        if (!groupCaptions().contains(group.name)) {
            // E&xit stands on the menu bar and closes the form.
            QAction *exit = menuBar->addAction(group.caption);
            exit->setObjectName(group.name);
            connect(exit, &QAction::triggered, this, &QDialog::reject);
            m_items.insert(group.name, exit);
            continue;
        }
        QMenu *menu = menuBar->addMenu(groupCaptions().value(group.name));
        // The group's own item comes first and is followed by a separator, then its children in
        // MainMenuItems order.
        QList<const MainMenuItem *> entries{&group};
        for (const MainMenuItem &child : items)
            if (child.parent == group.name && (child.id() > 0 || group.name == QLatin1String("_1")))
                entries << &child;
        for (const MainMenuItem *entry : std::as_const(entries)) {
            QAction *action = menu->addAction(entry->caption);
            action->setObjectName(entry->name);
            m_items.insert(entry->name, action);
            if (entry == &group)
                menu->addSeparator();
            const int id = entry->id();
            // Skipped entries stay uncheckable, so showRights never ticks them.
            if (id == 0)
                continue; // the firms' place-holders do nothing here
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, action, id] { itemClicked(action, id); });
        }
    }
}

void MenuControlDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showLabels();
    m_clockTimer->start();
    // m_modeChosen is set before chooseMode, so the question is asked once per dialog, though
    // showEvent runs again whenever the dialog is shown again.
    if (m_modeChosen)
        return; // active again after the picker or the users' rights closed
    m_modeChosen = true;
    chooseMode();
}

void MenuControlDialog::showLabels()
{
    FormHelper::runGuarded([this] {
        const Session &session = Session::current();
        lblAlias->setText(session.alias);
        lblUser->setText(QStringLiteral("User : ") + session.userName);
        lblFirm->setText(session.firmName);
        const QString bs = AdToBsDate(session.loginDate);
        // Takes characters 8–9 of the BS date as the day and the first four as the year:
        // "2080-05-17" gives the month name, then "17, 2080".
        lblBsDate->setText(BsMonthName(session.loginDate) + QLatin1Char(' ') + bs.mid(8, 2) + QStringLiteral(", ") +
                           bs.left(4));
        // A fixed US English locale keeps the day and month names from following the system
        // language.
        lblAdDate->setText(QLocale(QLocale::English, QLocale::UnitedStates)
                               .toString(session.loginDate, QStringLiteral("dddd, MMMM dd, yyyy ")));
        lblClock->setText(TimeWithAmPm(Clock::now().time()));
    });
}

void MenuControlDialog::chooseMode()
{
    const bool allUsers = Prompts::current().ask(QStringLiteral("Yes. = All User\nNo. = Userwise"),
                                                 QStringLiteral("User Menu Grant"), Prompts::No) == Prompts::Yes;
    m_userWise = !allUsers;
    if (allUsers)
        return;
    MasterSeek seek(userSeek(), this);
    seek.exec();
    // The picked userid is the target of every later grant and revoke in this dialog.
    m_grantUserId = seek.taken(QStringLiteral("userid")).toInt();
    showRights();
}

void MenuControlDialog::showRights()
{
    FormHelper::runGuarded([this] {
        Query q;
        q.add(QStringLiteral("select menuid from usermenu where userid=:userid"));
        q.bind(QStringLiteral("userid"), m_grantUserId);
        q.open();
        QSet<int> rights;
        for (; !q.eof(); q.next())
            rights.insert(q.integer(QStringLiteral("menuid")));
        for (QAction *action : std::as_const(m_items)) {
            // The menu id comes from the action's object name: "_14" gives 14; a name without a
            // leading underscore gives 0.
            const int id = action->objectName().startsWith(QLatin1Char('_')) ? action->objectName().mid(1).toInt() : 0;
            // Only checkable actions are set; the Exit action and the id-0 entries keep their
            // state.
            if (action->isCheckable())
                action->setChecked(rights.contains(id));
        }
    });
}

void MenuControlDialog::itemClicked(QAction *action, int menuId)
{
    // The tick follows the table, not the click.
    action->setChecked(!action->isChecked());
    if (!m_userWise) {
        MenuRightsDialog rights(menuId, this);
        rights.exec();
        return;
    }
    try {
        Transaction tx;
        // The check and the change run in one transaction: an existing right is revoked, a missing
        // one granted.
        if (HasMenuRight(menuId, m_grantUserId))
            RightsRoutines::revoke(m_grantUserId, menuId);
        else
            GrantMenuRight(menuId, m_grantUserId);
        tx.commit();
    } catch (const std::exception &) {
        // Without a commit, showRights is skipped and the tick restored above stays.
        return; // rolled back; the ticks stay as they were
    }
    showRights();
}
