/*
 * A sale-item lookup on the grid's aCorvane connection. seekSql matches the search text against
 * particular or ref code and adds a WithTax column. takeRow copies the chosen item's id,
 * particular and rate. The service charge and VAT percents are read from ItemServiceChargePercent
 * and VatPercent each time a query is built.
 */
#include "frontoffice/Itemseek.h"

#include "frame/MyFunction.h"
#include "frame/login.h"
#include "platform/GridModel.h"

TItemSeek_frm::TItemSeek_frm(QWidget *parent)
    : MasterSeek(QStringLiteral("Item Search"),
                 {{QStringLiteral("itemid"), QStringLiteral("Item Id")},
                  {QStringLiteral("ittype"), QStringLiteral("Category")},
                  {QStringLiteral("particular"), QStringLiteral("Particular")},
                  {QStringLiteral("rate"), QStringLiteral("Rate")},
                  {QStringLiteral("account"), QStringLiteral("Account")},
                  {QStringLiteral("vat"), QStringLiteral("Vat %")},
                  {QStringLiteral("scharge"), QStringLiteral("S Charge %")},
                  {QStringLiteral("WithTax"), QStringLiteral("With Tax")},
                  {QStringLiteral("REF_CODE"), QStringLiteral("Ref Code")}},
                 {QStringLiteral("Edit1"), QStringLiteral("particular"), true}, parent)
{
    resize(820, 460);
    // Rate and the taxed rate are displayed as money amounts.
    DBGrid1->rows()->setMoneyColumns({QStringLiteral("rate"), QStringLiteral("WithTax")});
}

QString TItemSeek_frm::seekSql(const QString &Text)
{
    // WithTax charges service first, then VAT on the charged amount. For example, rate 200 with 5
    // and 13 gives 200+10 = 210, then 210+27.3 = 237.3.
    const QString sc = FormatAmount(ItemServiceChargePercent);
    const QString vat = FormatAmount(VatPercent);
    return QStringLiteral("select *,  ((rate+(rate*") + sc + QStringLiteral("/100))+ ((rate+(rate*") + sc +
           QStringLiteral("/100))*") + vat + QStringLiteral("/100) ) as WithTax from  pItem ") +
           QStringLiteral(" where PARTICULAR LIKE ") + SqlQuoteLike(Text) + QStringLiteral(" OR REF_CODE LIKE ") +
           SqlQuoteLike(Text) + QStringLiteral(" order by particular");
}

void TItemSeek_frm::reload(const QString &Text)
{
    DBGrid1->load(QStringLiteral("aCorvane"), seekSql(Text));
}

void TItemSeek_frm::takeRow(int row)
{
    // A negative row leaves all three results at 0, empty and 0.
    ItemId = row < 0 ? 0 : DBGrid1->current(QStringLiteral("itemid")).toInt();
    Particular = row < 0 ? QString() : DBGrid1->current(QStringLiteral("particular")).toString();
    Rate = row < 0 ? 0 : DBGrid1->current(QStringLiteral("rate")).toDouble();
}
