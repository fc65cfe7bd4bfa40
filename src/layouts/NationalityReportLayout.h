#pragma once
// "Nationality Report": the stays that arrived in a period counted by the guest's
// nationality.

#include "platform/drawing/report/ReportLayout.h"

class NationalityReportLayout : public ReportLayout {
public:
    NationalityReportLayout();
};
