#include "admin/MenuRightsDialog.h"

#include "admin/AdminGrid.h"
#include "admin/RightsRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

MenuRightsDialog::MenuRightsDialog(int menuId, QWidget *parent) : QDialog(parent), m_menuId(menuId)
{
    setObjectName(QStringLiteral("MenuRightsDialog"));
    setWindowTitle(QStringLiteral("Menu Rights Control"));
    resize(420, 460);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grid = new AdminGrid({{QStringLiteral("userid"), QStringLiteral("Userid")},
                          {QStringLiteral("username"), QStringLiteral("UserName")},
                          {QStringLiteral("Rights"), QStringLiteral("Rights")}},
                         this);
    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar, this, QStringLiteral("Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtSearch);
    layout->addWidget(grid, 1);
    txtSearch->installEventFilter(this);
    grid->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textEdited, this, &MenuRightsDialog::reload);
    connect(grid, &QAbstractItemView::doubleClicked, this, &MenuRightsDialog::toggleCurrentUser);
}

void MenuRightsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtSearch->clear();
    reload(QString());
}

void MenuRightsDialog::reload(const QString &text)
{
    FormHelper::runGuarded([&] {
        Connection &db = Database::connection(ConnectionName::Main);
        grid->load(ConnectionName::Main, RightsRoutines::allUsersSql(db.dialect(), text),
                   [this](Query &q) { q.bind(QStringLiteral("menuid"), m_menuId); });
    });
}

void MenuRightsDialog::toggleCurrentUser()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int userId = grid->current(QStringLiteral("userid")).toInt();
    const bool granted = grid->current(QStringLiteral("Rights")).toString() == QLatin1String("Yes");
    if (!FormHelper::runTransaction([&] {
            if (granted)
                RightsRoutines::revoke(userId, m_menuId);
            else
                RightsRoutines::grant(userId, m_menuId);
        }))
        return;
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
            return true;
        }
        if (watched == grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            toggleCurrentUser();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
