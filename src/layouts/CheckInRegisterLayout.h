#pragma once
// The printed check-in register: one line per stay with its arrival, stay and guest
// numbers, guest, payment mode, persons, departure, check-out flag, source and room. The
// caller gives the statement (the list on screen) and the title line under the header.

#include "platform/drawing/report/ReportLayout.h"

class CheckInRegisterLayout : public ReportLayout {
public:
    CheckInRegisterLayout();
};
