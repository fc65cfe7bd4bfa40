#pragma once
// The orders the benchmark puts on its checks: twenty lines of the database's sale items
// under a KOT number that no saved check carries yet, as a KOT number is used once per
// fiscal year.

#include "SaleItems.h"

#include <vector>

class PosCheck;

class TwentyLineOrders {
public:
    // Reads the sale items (throws when there is none) and the highest KOT number stored.
    TwentyLineOrders();

    // One order of twenty lines under the next KOT number.
    void addTo(PosCheck &check);

private:
    std::vector<SaleItem> m_items;
    int m_lastKot = 0;
};
