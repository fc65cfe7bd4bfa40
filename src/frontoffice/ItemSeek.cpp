/*
 * A sale-item lookup. reload runs seekSql on the grid connection, matching the search text against
 * particular or ref code. takeRow copies the chosen item's id, particular and rate. Each query
 * reads the session's current service charge and VAT percents, so a change to them shows on the
 * next reload.
 */
#include "frontoffice/ItemSeek.h"

#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"

ItemSeek::ItemSeek(QWidget *parent)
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
                 {QStringLiteral("particular"), true}, parent)
{
    resize(820, 460);
    grid->rows()->setMoneyColumns({QStringLiteral("rate"), QStringLiteral("WithTax")});
}

QString ItemSeek::seekSql(const QString &text)
{
    // WithTax adds the service charge first, then VAT on the charged amount. For example, rate 100
    // with 10 and 13 gives 100+10 = 110, then 110+14.3 = 124.3.
    const QString sc = FormatAmount(Session::current().serviceChargePercent);
    const QString vat = FormatAmount(Session::current().vatPercent);
    return QStringLiteral("select *,  ((rate+(rate*") + sc + QStringLiteral("/100))+ ((rate+(rate*") + sc +
           QStringLiteral("/100))*") + vat + QStringLiteral("/100) ) as WithTax from  pItem ") +
           QStringLiteral(" where PARTICULAR LIKE ") + SqlQuoteLike(text) + QStringLiteral(" OR REF_CODE LIKE ") +
           SqlQuoteLike(text) + QStringLiteral(" order by particular");
}

void ItemSeek::reload(const QString &text)
{
    grid->load(ConnectionName::Grid, seekSql(text));
}

void ItemSeek::takeRow(int row)
{
    // With no row taken, all three results fall back to 0, empty and 0.
    itemId = row < 0 ? 0 : grid->current(QStringLiteral("itemid")).toInt();
    particular = row < 0 ? QString() : grid->current(QStringLiteral("particular")).toString();
    rate = row < 0 ? 0 : grid->current(QStringLiteral("rate")).toDouble();
}
