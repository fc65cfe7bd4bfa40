#pragma once
// The printed guest trail: the room-charged checks of the guests still in house up to a
// day, one line per check with its net amount, and their total. It reads through the
// grids' read-only connection.

#include "platform/drawing/report/ReportLayout.h"

class GuestTrailLayout : public ReportLayout {
public:
    GuestTrailLayout();
};
