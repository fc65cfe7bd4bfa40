#include "admin/UserSeek.h"

#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QKeyEvent>
#include <QLineEdit>

UserSeek::UserSeek(QWidget *parent)
    : AdminGridDialog(QStringLiteral("UserSeek"), QStringLiteral("Application User Select"),
                      {{QStringLiteral("userid"), QStringLiteral("User Id")},
                       {QStringLiteral("username"), QStringLiteral("User Name")}},
                      parent, {.search = true, .exitItem = false})
{
    FormHelper::install(this);
    txtSearch->installEventFilter(this);
    grid->installEventFilter(this);
    connect(grid, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
}

void UserSeek::reload(const QString &text)
{
    FormHelper::runGuarded([&] {
        grid->load(ConnectionName::Main, QStringLiteral("select * from userlist where username like ") +
                                             SqlQuoteLike(text) + QStringLiteral(" Order by userid "));
    });
}

void UserSeek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reload(txtSearch->text());
    txtSearch->setFocus();
}

void UserSeek::done(int result)
{
    seekUserId = grid->currentRowIndex() < 0 ? 0 : grid->current(QStringLiteral("userid")).toInt();
    QDialog::done(result);
}

bool UserSeek::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        accept();
        return true;
    }
    if (watched == txtSearch && key == Qt::Key_Down) {
        grid->setFocus();
        return true;
    }
    if (watched == grid && key == Qt::Key_Escape) {
        txtSearch->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
