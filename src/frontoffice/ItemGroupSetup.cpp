/*
 * Edits one item group in a dialog with a read-only key box and a required name. loadRow copies an
 * existing group from the list's current row. prepare shows a freshly drawn key for a new group.
 * saveRecord writes through the insert or update stored procedure, depending on mode.
 */
#include "frontoffice/ItemGroupSetup.h"

#include "frame/FormHelper.h"
#include "frame/MasterGrid.h"
#include "frame/SqlRoutines.h"
#include "frontoffice/SaveRoutines.h"
#include "platform/Database.h"

#include <QLineEdit>

namespace {

int nextGroupKey()
{
    // The next grpid of the itemgroup table on the main connection, drawn by NextCode with no
    // extra condition.
    return NextCode(ConnectionName::Main, QStringLiteral("itemgroup"), QStringLiteral("grpid"), QString());
}

} // namespace

ItemGroupSetup::ItemGroupSetup(QWidget *parent)
    : MasterSetup(QStringLiteral("Item Group Setup"),
                  {QStringLiteral("All Information Correct"), QStringLiteral("Item Group Setup")}, parent,
                  QStringLiteral("&Save"), QStringLiteral("&Close"))
{
    txtGroupId = addLineEdit(QStringLiteral("txtGroupId"), QStringLiteral("Group Id"));
    FormHelper::makeReadOnly(txtGroupId);
    txtGroupName = addLineEdit(QStringLiteral("txtGroupName"), QStringLiteral("Group Name"), true);
    txtGroupName->setMaxLength(100);
    txtGroupName->setMinimumWidth(300);
    // The name may not be left empty; the message shown is the one given here.
    requireText(txtGroupName, QStringLiteral("Enter the group name."));
}

void ItemGroupSetup::loadRow(const MasterGrid &grid)
{
    // The key is kept in groupId as well, because saveRecord and savedKey use it rather than the
    // box text.
    groupId = grid.current(QStringLiteral("grpid")).toInt();
    txtGroupId->setText(QString::number(groupId));
    txtGroupName->setText(grid.current(QStringLiteral("groupname")).toString());
}

QString ItemGroupSetup::nameText() const
{
    return txtGroupName->text();
}

void ItemGroupSetup::prepare()
{
    if (mode == Mode::Insert) {
        // Only a new group gets a drawn key; an edited group keeps the one loadRow read.
        groupId = nextGroupKey();
        txtGroupId->setText(QString::number(groupId));
    }
    txtGroupName->setFocus();
}

void ItemGroupSetup::saveRecord()
{
    ServerAdapter &server = Database::connection(ConnectionName::Main).server();
    if (mode == Mode::Insert) {
        // The key is drawn again at save time, so the number prepare displayed is only a preview
        // and can change if another group was added meanwhile; savedKey reports the key actually
        // stored.
        groupId = nextGroupKey();
        server.sp_ItemGroupInsert(groupId, txtGroupName->text());
    } else {
        // The update procedure's result goes to checkEdited, which judges whether the edit took
        // effect.
        checkEdited(server.sp_ItemGroupUpdate(groupId, txtGroupName->text()));
    }
}
