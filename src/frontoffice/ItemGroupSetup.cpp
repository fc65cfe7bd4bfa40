#include "frontoffice/ItemGroupSetup.h"

#include "frame/MyFunction.h"
#include "frontoffice/Hotel_function.h"
#include "frontoffice/MasterGrid.h"
#include "platform/Database.h"

#include <QLineEdit>

namespace {

int nextGroupKey()
{
    return NextCode(QStringLiteral("dCorvane"), QStringLiteral("itemgroup"), QStringLiteral("grpid"), QString());
}

} // namespace

TItemGroupSetup_frm::TItemGroupSetup_frm(QWidget *parent)
    : MasterSetup(QStringLiteral("Item Group Setup"),
                  {QStringLiteral("All Information Correct"), QStringLiteral("Item Group Setup")}, parent,
                  QStringLiteral("&Save"), QStringLiteral("&Close"))
{
    txtgrpid = addLineEdit(QStringLiteral("txtgrpid"), QStringLiteral("Group Id"));
    txtgrpid->setReadOnly(true);
    txtgrpid->setFocusPolicy(Qt::NoFocus);
    txtgroupname = addLineEdit(QStringLiteral("txtgroupname"), QStringLiteral("Group Name"), true);
    txtgroupname->setMaxLength(100);
    txtgroupname->setMinimumWidth(300);
}

void TItemGroupSetup_frm::loadRow(const MasterGrid &grid)
{
    GrpId = grid.current(QStringLiteral("grpid")).toInt();
    txtgrpid->setText(QString::number(GrpId));
    txtgroupname->setText(grid.current(QStringLiteral("groupname")).toString());
}

QString TItemGroupSetup_frm::nameText() const
{
    return txtgroupname->text();
}

void TItemGroupSetup_frm::prepare()
{
    if (Mode == QLatin1String("Insert")) {
        GrpId = nextGroupKey();
        txtgrpid->setText(QString::number(GrpId));
    }
    txtgroupname->setFocus();
}

void TItemGroupSetup_frm::saveRecord()
{
    ServerAdapter &server = Database::connection(QStringLiteral("dCorvane")).server();
    if (isInsertMode(Mode)) {
        GrpId = nextGroupKey();
        server.sp_ItemGroupInsert(GrpId, txtgroupname->text());
    } else {
        server.sp_ItemGroupUpdate(GrpId, txtgroupname->text());
    }
}
