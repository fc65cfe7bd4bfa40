#include "admin/UserGroupsDialog.h"

#include "admin/AdminGrid.h"
#include "frame/FormHelper.h"
#include "frame/SqlRoutines.h"
#include "platform/Database.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

UserGroupsDialog::UserGroupsDialog(int userId, QWidget *parent) : QDialog(parent), m_userId(userId)
{
    setObjectName(QStringLiteral("UserGroupsDialog"));
    setWindowTitle(QStringLiteral("UserDepart_frm"));
    resize(420, 420);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grid = new AdminGrid({{QStringLiteral("grpid"), QStringLiteral("Grpid")},
                          {QStringLiteral("groupname"), QStringLiteral("GroupName")},
                          {QStringLiteral("RIGHTS"), QStringLiteral("Rights ")}},
                         this);
    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar, this, QStringLiteral("Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtSearch);
    layout->addWidget(grid, 1);
    connect(txtSearch, &QLineEdit::textEdited, this, &UserGroupsDialog::reload);
    connect(grid, &QAbstractItemView::doubleClicked, this, &UserGroupsDialog::toggleCurrentGroup);
}

void UserGroupsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reload(txtSearch->text());
}

void UserGroupsDialog::reload(const QString &text)
{
    const QString like = QStringLiteral("  and groupname like '%") + EscapeQuotes(text) + QStringLiteral("%'");
    FormHelper::runGuarded([&] {
        grid->load(ConnectionName::Main,
                   QStringLiteral(" SELECT grpid, groupname,'YES' AS RIGHTS FROM servgroup WHERE GRPID IN (SELECT "
                                  "GRPID FROM USERDEPART where userid=:userid)") +
                       like + QStringLiteral("\n UNION \n") +
                       QStringLiteral(" SELECT grpid, groupname,'NO' AS RIGHTS FROM servgroup WHERE GRPID NOT IN "
                                      "(SELECT GRPID FROM USERDEPART  where userid=:userid) ") +
                       like + QStringLiteral(" order by groupname "),
                   [this](Query &q) { q.bind(QStringLiteral("userid"), m_userId); });
    });
}

void UserGroupsDialog::toggleCurrentGroup()
{
    if (grid->currentRowIndex() < 0)
        return;
    const int group = grid->current(QStringLiteral("grpid")).toInt();
    const QString member = grid->current(QStringLiteral("RIGHTS")).toString();
    if (!FormHelper::runTransaction([&] { SetUserDepartment(group, m_userId, ConnectionName::Main, member); }))
        return;
    txtSearch->clear();
    reload(QString());
    grid->locate(QStringLiteral("grpid"), group);
}
