#pragma once
// The full bill of one check on A4: the company block, the bill's date, number and
// table or room with the guest, one line per check line with its discount, and the
// amount, discount, service charge, VAT and total of the stored header with the total in
// words. Its labels company1, address, phone, email, website, pan, inwords and invoice
// (the title) are set by the print routine; the query takes :inv_no.

#include "platform/drawing/report/ReportLayout.h"

#include <utility>
#include <vector>

class BillLayout : public ReportLayout {
public:
    BillLayout();

    // The bill's statement, one row per line ordered by KOT and line number, with the
    // header's figures on every row; extraColumns are added to the select list.
    static QString statement(const QString &extraColumns);
    // The summary's rows in their order: caption and field.
    static const std::vector<std::pair<QString, QString>> &totalRows();
};
