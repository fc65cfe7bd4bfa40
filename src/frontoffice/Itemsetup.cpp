/*
 * Edits one sale item. loadRow copies every box, group name included, from the list's current row,
 * and prepare sets defaults and a drawn key for a new item. saveRecord rejects a rate that does
 * not parse before passing all boxes to SaveItem on dCorvane. The group is picked with
 * chooseGroup, which fills the group id and name boxes from TItemGroupSeek_frm.
 */
#include "frontoffice/Itemsetup.h"

#include "frame/MyFunction.h"
#include "frame/login.h"
#include "frontoffice/Hotel_function.h"
#include "frontoffice/ItemGroupSeek.h"
#include "frontoffice/MasterGrid.h"
#include "frontoffice/NumericEdit.h"
#include "platform/Database.h"
#include "platform/Money.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Percents and rates as plain decimal text: 450, 12.5.
QString plain(const QVariant &value)
{
    // Up to 15 significant digits in the shortest form, so 12.5 gives 12.5 and 450 gives 450.
    return QString::number(value.toDouble(), 'g', 15);
}

} // namespace

TItemsetup_frm::TItemsetup_frm(QWidget *parent)
    : MasterSetup(QStringLiteral("Item Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtitemid = addLineEdit(QStringLiteral("txtitemid"), QStringLiteral("Item Id"));
    txtitemid->setReadOnly(true);
    // The key can be neither typed nor focused; it comes from the grid row or from nextMasterKey.
    txtitemid->setFocusPolicy(Qt::NoFocus);
    cboittype = new QComboBox(this);
    cboittype->setObjectName(QStringLiteral("cboittype"));
    cboittype->addItems({QStringLiteral("FOOD"), QStringLiteral("BEVERAGE"), QStringLiteral("TOBACCO"),
                         QStringLiteral("LAUNDRY"), QStringLiteral("TELEPHONE"), QStringLiteral("OTHER")});
    // Added straight to the form layout because addLineEdit only makes line edits.
    fields()->addRow(QStringLiteral("Category"), cboittype);
    txtParticular = addLineEdit(QStringLiteral("txtParticular"), QStringLiteral("Particular"), true);
    txtParticular->setMaxLength(40);
    txtParticular->setMinimumWidth(300);
    txtrate = addLineEdit(QStringLiteral("txtrate"), QStringLiteral("Rate"));
    txtaccount = addLineEdit(QStringLiteral("txtaccount"), QStringLiteral("Account"));
    txtaccount->setMaxLength(50);
    txtvat = addLineEdit(QStringLiteral("txtvat"), QStringLiteral("Vat %"));
    txtscharge = addLineEdit(QStringLiteral("txtscharge"), QStringLiteral("S Charge %"));
    txtgroupname = addLineEdit(QStringLiteral("txtgroupname"), QStringLiteral("Group Name"));
    txtgrpid = addLineEdit(QStringLiteral("txtgrpid"), QStringLiteral("Group Id"));
    txtref_code = addLineEdit(QStringLiteral("txtref_code"), QStringLiteral("Ref Code"), true);
    txtref_code->setMaxLength(10);
    // The three number boxes are right-aligned and given the same numeric-edit setup.
    for (QLineEdit *box : {txtrate, txtvat, txtscharge}) {
        box->setAlignment(Qt::AlignRight);
        makeNumericEdit(box, QStringLiteral("Double"), QStringLiteral("NO"));
    }

    // Enter moves focus from each first widget to the second. Together the pairs make the path
    // category, group id, ref code, particular, rate, account, Save. VAT and service charge lead
    // back to account.
    enterMoves(cboittype, txtgrpid);
    enterMoves(txtParticular, txtrate);
    enterMoves(txtrate, txtaccount);
    enterMoves(txtvat, txtscharge);
    enterMoves(txtscharge, txtaccount);
    enterMoves(txtaccount, btnSave);
    enterMoves(txtref_code, txtParticular);
    // The group id box is tied to chooseGroup, with the ref code box named as the next stop.
    lookupOnEntry(
        txtgrpid, [this] { chooseGroup(); }, txtref_code);
}

void TItemsetup_frm::loadRow(const MasterGrid &grid)
{
    Itemid = grid.current(QStringLiteral("itemid")).toInt();
    txtitemid->setText(QString::number(Itemid));
    // MatchFixedString compares ignoring case; a category not in the list gives index -1 and
    // leaves the box blank.
    cboittype->setCurrentIndex(
        cboittype->findText(grid.current(QStringLiteral("ittype")).toString(), Qt::MatchFixedString));
    txtParticular->setText(grid.current(QStringLiteral("particular")).toString());
    txtrate->setText(plain(grid.current(QStringLiteral("rate"))));
    txtvat->setText(plain(grid.current(QStringLiteral("vat"))));
    txtscharge->setText(plain(grid.current(QStringLiteral("scharge"))));
    txtref_code->setText(grid.current(QStringLiteral("ref_code")).toString());
    // The group name comes from the list row's joined groupname column, so no extra query is made.
    txtgroupname->setText(grid.current(QStringLiteral("groupname")).toString());
    txtgrpid->setText(grid.current(QStringLiteral("grpid")).toString());
    txtaccount->setText(grid.current(QStringLiteral("account")).toString());
}

QString TItemsetup_frm::nameText() const
{
    return txtParticular->text();
}

void TItemsetup_frm::prepare()
{
    // Mode is compared as text; anything other than "Insert" keeps the loaded values and only sets
    // focus.
    if (Mode != QLatin1String("Insert")) {
        txtParticular->setFocus();
        return;
    }
    cboittype->setCurrentIndex(0);
    // A new item starts with the configured VAT and service charge percents, the first category
    // and a zero rate.
    txtvat->setText(FormatAmount(VatPercent));
    txtscharge->setText(FormatAmount(ItemServiceChargePercent));
    txtrate->setText(QStringLiteral("0.00"));
    // A preview key; saveRecord draws it again.
    Itemid = nextMasterKey(QStringLiteral("pitem"), QStringLiteral("itemid"));
    txtitemid->setText(QString::number(Itemid));
    cboittype->setFocus();
}

void TItemsetup_frm::chooseGroup()
{
    TItemGroupSeek_frm seek(this);
    // The lookup's result is not checked, so the boxes take GrpId and GroupName whether or not a
    // group was chosen.
    seek.exec();
    txtgrpid->setText(QString::number(seek.GrpId));
    txtgroupname->setText(seek.GroupName);
}

void TItemsetup_frm::saveRecord()
{
    bool isNumber = false;
    // The rate is checked before any key is drawn. Text that does not parse throws a DbError
    // naming it, and nothing is saved.
    const double rate = Money::parse(txtrate->text(), &isNumber);
    if (!isNumber)
        throw DbError(QStringLiteral("'%1' is not a valid floating point value").arg(txtrate->text()));
    // Drawn again at save time, so the stored key can differ from the one prepare showed if
    // another item was added meanwhile.
    if (Mode == QLatin1String("Insert"))
        Itemid = nextMasterKey(QStringLiteral("pitem"), QStringLiteral("itemid"));
    // The percents go through ParseAmount and the group id text through SafeStrToInt.
    SaveItem(QStringLiteral("dCorvane"), Mode, cboittype->currentText(), txtParticular->text(), Itemid, rate,
             txtaccount->text(), ParseAmount(txtvat->text()), ParseAmount(txtscharge->text()),
             SafeStrToInt(txtgrpid->text()), txtref_code->text());
}
