#pragma once
// The sale items the tools put on their checks, read once from the item master.

#include <QString>
#include <vector>

struct SaleItem {
    int itemId = 0;
    QString particular;
    double rate = 0;
};

// Every item in item order; throws DbError when the master holds none.
std::vector<SaleItem> LoadSaleItems();
