#include "frontoffice/ItemGroupSeek.h"

#include "frontoffice/ItemGroup.h"

TItemGroupSeek_frm::TItemGroupSeek_frm(QWidget *parent)
    : MasterSeek(QStringLiteral("Item Group Search"), itemGroupColumns(),
                 {QStringLiteral("txtsearch"), QString(), false}, parent)
{
}

void TItemGroupSeek_frm::reload(const QString &Text)
{
    loadItemGroups(DBGrid1, Text);
}

void TItemGroupSeek_frm::takeRow(int row)
{
    GrpId = row < 0 ? 0 : DBGrid1->current(QStringLiteral("grpid")).toInt();
    GroupName = row < 0 ? QString() : DBGrid1->current(QStringLiteral("groupname")).toString();
}
