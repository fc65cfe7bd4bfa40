#pragma once
// The small bill for a narrow roll of paper: the company block, number, date, time,
// table, guest, first KOT, server and covers, one line per check line without its
// discount, and the stored header's figures. Its labels company1, address, phone, pan and
// invoice (the title) are set by the print routine; the VAT line can be left out.

#include "platform/drawing/report/ReportLayout.h"

class SmallBillLayout : public ReportLayout {
public:
    SmallBillLayout();

    // Leaves the VAT caption, its colon and its value out of the bill (set before prepare).
    void hideVat();

private:
    bool m_showVat = true;
};
