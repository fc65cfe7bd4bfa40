/*
 * Lists check-ins through RegisterForm, supplying stay columns with arrival and departure dates
 * and the register and export statements. F2 from the grid opens the current stay in
 * CheckInEditForm behind the master password.
 */
#include "frontoffice/CheckInRegister.h"

#include "admin/MasterPasswordDialog.h"
#include "core/RegisterStatements.h"
#include "frame/FormHelper.h"
#include "frontoffice/CheckInEditForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

CheckInRegister::CheckInRegister(DateRangeDialog *dateRange, QWidget *parent)
    : RegisterForm(QStringLiteral("CheckIn Report"), QStringLiteral("CheckIn Register"), dateRange, parent)
{
    setObjectName(QStringLiteral("CheckInRegister"));
    setColumns(stayColumns({QStringLiteral("Arr Date"), QStringLiteral("bs_arrdate"), QStringLiteral("arrdate")},
                           {QStringLiteral("Dep Date"), QStringLiteral("bs_depdate"), QStringLiteral("depdate")}),
               {});
    actNationalitywise = menuReport->addAction(QStringLiteral("Nationalitywise"));
    actNationalitywise->setObjectName(QStringLiteral("actNationalitywise"));
    actNationalitywise->setEnabled(false);
}

QString CheckInRegister::registerSql(const QString &search) const
{
    return CheckInRegisterSql(search);
}

QString CheckInRegister::exportSql() const
{
    return CheckInRegisterExportSql();
}

bool CheckInRegister::gridKeyPressed(QKeyEvent *event)
{
    // Any other key goes back to the register's own handling; F2 is consumed.
    if (event->key() != Qt::Key_F2)
        return false;
    editStay();
    return true;
}

void CheckInRegister::editStay()
{
    const QVariant chkinid = current(QStringLiteral("chkinid"));
    if (chkinid.isNull() || !AskMasterPassword(this))
        return;
    CheckInEditForm form(this);
    bool found = false;
    // The form opens only if loading raised no error and found the stay.
    if (FormHelper::runGuarded([&] { found = form.loadStay(chkinid.toInt()); }) && found)
        form.exec();
    // The search is cleared before reloading because the edit can change the name the search
    // matched, and locate needs the row listed.
    txtSearch->clear();
    reload();
    locate(QStringLiteral("chkinid"), chkinid);
}
