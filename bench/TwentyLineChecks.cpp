/*
 * Builds the benchmark's twenty-line orders from the database's sale items, giving each order a
 * new KOT number counted up from the highest one stored.
 */
#include "TwentyLineChecks.h"

#include "Figures.h"
#include "core/PosCheck.h"
#include "platform/Database.h"

TwentyLineOrders::TwentyLineOrders()
    : m_items(LoadSaleItems()), m_lastKot(scalar(QStringLiteral("select max(CAST(kot AS INTEGER)) from pdetail")))
{
}

void TwentyLineOrders::addTo(PosCheck &check)
{
    const QString number = QString::number(++m_lastKot);
    for (int i = 0; i < 20; ++i) {
        // Stepping by 7 spreads the lines over the list: with 10 items they take items 0, 7, 4, 1,
        // 8, 5, 2, 9, 6, 3 and repeat.
        const SaleItem &item = m_items[(i * 7) % m_items.size()];
        check.addLine({.itemNo = item.itemId,
                       .qty = 1 + i % 2,
                       .rate = item.rate,
                       .particular = item.particular,
                       .kot = number,
                       .type = QStringLiteral("KOT")});
    }
}
