/*
 * Lists every user with whether he holds one menu id and toggles the current user's right on a
 * double-click or on Enter in the grid. The list SQL comes from RightsRoutines::allUsersSql with
 * the menu id bound. Each committed toggle clears the search, reloads the full list and puts the
 * cursor back on the same user. An event filter moves focus from the search box to the grid on
 * Down.
 */
#include "admin/MenuRightsDialog.h"

#include "core/RightsRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QKeyEvent>
#include <QLineEdit>

MenuRightsDialog::MenuRightsDialog(int menuId, QWidget *parent)
    : AdminGridDialog(QStringLiteral("MenuRightsDialog"), QStringLiteral("Menu Rights Control"),
                      {{QStringLiteral("userid"), QStringLiteral("Userid")},
                       {QStringLiteral("username"), QStringLiteral("UserName")},
                       {QStringLiteral("Rights"), QStringLiteral("Rights")}},
                      parent, {}),
      m_menuId(menuId)
{
    txtSearch->installEventFilter(this);
    grid->installEventFilter(this);
    connect(grid, &QAbstractItemView::doubleClicked, this, &MenuRightsDialog::toggleCurrentUser);
}

void MenuRightsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every showing starts with an empty search and the full list.
    txtSearch->clear();
    reload(QString());
}

void MenuRightsDialog::reload(const QString &text)
{
    FormHelper::runGuarded([&] {
        Connection &db = Database::connection(ConnectionName::Main);
        // The SQL follows the connection's dialect and the search text; :menuid is bound from
        // m_menuId.
        grid->load(ConnectionName::Main, RightsRoutines::allUsersSql(db.dialect(), text),
                   [this](Query &q) { q.bind(QStringLiteral("menuid"), m_menuId); });
    });
}

void MenuRightsDialog::toggleCurrentUser()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int userId = grid->current(QStringLiteral("userid")).toInt();
    // Only a Rights value of exactly "Yes" counts as granted; any other value leads to a grant.
    const bool granted = grid->current(QStringLiteral("Rights")).toString() == QLatin1String("Yes");
    if (!FormHelper::runTransaction([&] {
            if (granted)
                RightsRoutines::revoke(userId, m_menuId);
            else
                RightsRoutines::grant(userId, m_menuId);
        }))
        return;
    // Reloading unfiltered keeps the toggled user in the list so locate can find him again.
    txtSearch->clear();
    reload(QString());
    grid->locate(QStringLiteral("userid"), userId);
}

bool MenuRightsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == txtSearch && key == Qt::Key_Down) {
            grid->setFocus();
            // Returning true consumes the key, so the search box and grid never see it.
            return true;
        }
        if (watched == grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            toggleCurrentUser();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
