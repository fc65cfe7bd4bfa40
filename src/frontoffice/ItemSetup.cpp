/*
 * Edits one sale item. showRow fills the boxes from a row's values, and prepare sets defaults and
 * a drawn key for a new item. canSave checks the three number boxes, and saveRecord hands every
 * box to SaveItem. The group is picked with chooseGroup, which sets the group id and name boxes
 * together. When a row is shown, the group name is read afresh from itemgroup by its key.
 */
#include "frontoffice/ItemSetup.h"

#include "core/NumberRoutines.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "frontoffice/CodeNameMasters.h"
#include "platform/Database.h"
#include "platform/Money.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Percents and rates as plain decimal text, never in exponent form: 450, 12.5.
QString plain(const QVariant &value)
{
    // Six fixed decimals, then trailing zeros and a bare point are cut: 12.5 gives 12.500000 and
    // then 12.5; 450 gives 450. and then 450. Values finer than six decimals are rounded.
    QString text = QString::number(value.toDouble(), 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

ItemSetup::ItemSetup(QWidget *parent)
    : MasterSetup(QStringLiteral("Item Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtItemId = addLineEdit(QStringLiteral("txtItemId"), QStringLiteral("Item Id"));
    // The key is shown but never typed; it comes from the row or from nextMasterKey.
    FormHelper::makeReadOnly(txtItemId);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->addItems({QStringLiteral("FOOD"), QStringLiteral("BEVERAGE"), QStringLiteral("TOBACCO"),
                           QStringLiteral("LAUNDRY"), QStringLiteral("TELEPHONE"), QStringLiteral("OTHER")});
    // Added straight to the form layout because addLineEdit only makes line edits.
    fields()->addRow(QStringLiteral("Category"), cboCategory);
    txtParticular = addLineEdit(QStringLiteral("txtParticular"), QStringLiteral("Particular"), true);
    txtParticular->setMaxLength(40);
    txtParticular->setMinimumWidth(300);
    // The particular may not be left empty; this message names the missing field.
    requireText(txtParticular, QStringLiteral("Enter the item name."));
    editsRow(QStringLiteral("Item"), tableRow(QStringLiteral("pitem"), QStringLiteral("itemid")));
    txtRate = addLineEdit(QStringLiteral("txtRate"), QStringLiteral("Rate"));
    txtAccount = addLineEdit(QStringLiteral("txtAccount"), QStringLiteral("Account"));
    txtAccount->setMaxLength(50);
    txtVat = addLineEdit(QStringLiteral("txtVat"), QStringLiteral("Vat %"));
    txtServiceCharge = addLineEdit(QStringLiteral("txtServiceCharge"), QStringLiteral("S Charge %"));
    txtGroupName = addLineEdit(QStringLiteral("txtGroupName"), QStringLiteral("Group Name"));
    txtGroupId = addLineEdit(QStringLiteral("txtGroupId"), QStringLiteral("Group Id"));
    txtRefCode = addLineEdit(QStringLiteral("txtRefCode"), QStringLiteral("Ref Code"), true);
    txtRefCode->setMaxLength(10);
    // These rules govern typing in the three boxes; canSave checks the finished text against them
    // again.
    NumberBox::install(txtRate, NumberRule::rate());
    NumberBox::install(txtVat, NumberRule::percent(QStringLiteral("a VAT percent")));
    NumberBox::install(txtServiceCharge, NumberRule::percent(QStringLiteral("a service charge percent")));

    // Enter moves focus from each first widget to the second. Together the pairs make the path
    // category, group id, ref code, particular, rate, account, Save. VAT and service charge lead
    // back to account.
    enterMoves(cboCategory, txtGroupId);
    enterMoves(txtParticular, txtRate);
    enterMoves(txtRate, txtAccount);
    enterMoves(txtVat, txtServiceCharge);
    enterMoves(txtServiceCharge, txtAccount);
    enterMoves(txtAccount, btnSave);
    enterMoves(txtRefCode, txtParticular);
    // The group id box is tied to chooseGroup, with the ref code box named as the next stop.
    lookupOnEntry(
        txtGroupId, [this] { chooseGroup(); }, txtRefCode);
}

void ItemSetup::showRow(const RowValues &row)
{
    itemId = row.value(QStringLiteral("itemid")).toInt();
    txtItemId->setText(QString::number(itemId));
    // MatchFixedString compares ignoring case, so "food" selects FOOD; a category not in the list
    // gives index -1 and leaves the box blank.
    cboCategory->setCurrentIndex(
        cboCategory->findText(row.value(QStringLiteral("ittype")).toString(), Qt::MatchFixedString));
    txtParticular->setText(row.value(QStringLiteral("particular")).toString());
    txtRate->setText(plain(row.value(QStringLiteral("rate"))));
    txtVat->setText(plain(row.value(QStringLiteral("vat"))));
    txtServiceCharge->setText(plain(row.value(QStringLiteral("scharge"))));
    txtRefCode->setText(row.value(QStringLiteral("ref_code")).toString());
    const int group = row.value(QStringLiteral("grpid")).toInt();
    // The group name is looked up by key in itemgroup on the main connection, rather than taken
    // from the row.
    txtGroupName->setText(readRow(ConnectionName::Main, QStringLiteral("itemgroup"), QStringLiteral("grpid"), group)
                              .value(QStringLiteral("groupname"))
                              .toString());
    txtGroupId->setText(QString::number(group));
    txtAccount->setText(row.value(QStringLiteral("account")).toString());
}

QString ItemSetup::nameText() const
{
    return txtParticular->text();
}

void ItemSetup::prepare()
{
    // An edited item keeps its loaded values; only focus is set.
    if (mode != SaveMode::Insert) {
        txtParticular->setFocus();
        return;
    }
    cboCategory->setCurrentIndex(0);
    // A new item starts with the session's VAT and service charge percents, the first category and
    // a zero rate.
    txtVat->setText(FormatAmount(Session::current().vatPercent));
    txtServiceCharge->setText(FormatAmount(Session::current().serviceChargePercent));
    txtRate->setText(QStringLiteral("0.00"));
    // A preview key; saveRecord draws it again.
    itemId = nextMasterKey(QStringLiteral("pitem"), QStringLiteral("itemid"));
    txtItemId->setText(QString::number(itemId));
    cboCategory->setFocus();
}

void ItemSetup::chooseGroup()
{
    CodeNameSeek seek(ItemGroups::seek(), this);
    // The dialog's result is not checked, so the boxes take the lookup's result fields whether or
    // not a group was chosen.
    seek.exec();
    txtGroupId->setText(QString::number(seek.code));
    txtGroupName->setText(seek.name);
}

// The checks run in order and stop at the first box that fails.
bool ItemSetup::canSave()
{
    // Before the question: a pasted text, an exponent or a number out of range.
    return NumberBox::check(txtRate) && NumberBox::check(txtVat) && NumberBox::check(txtServiceCharge);
}

void ItemSetup::saveRecord()
{
    // Drawn again at save time, so the stored key can differ from the one prepare showed if
    // another item was added meanwhile.
    if (mode == SaveMode::Insert)
        itemId = nextMasterKey(QStringLiteral("pitem"), QStringLiteral("itemid"));
    // The rate is parsed as money and the percents as amounts; the group id box text goes through
    // SafeStrToInt.
    SaveItem(mode, {.itemId = itemId,
                    .itemType = cboCategory->currentText(),
                    .particular = txtParticular->text(),
                    .rate = Money::parse(txtRate->text()),
                    .account = txtAccount->text(),
                    .vat = ParseAmount(txtVat->text()),
                    .scharge = ParseAmount(txtServiceCharge->text()),
                    .groupId = SafeStrToInt(txtGroupId->text()),
                    .refCode = txtRefCode->text()});
}
