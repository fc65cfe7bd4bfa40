// Every report layout of the program: no two texts of a band share a place, and every
// text stands inside the page's printable width, so that no field overprints another.

#include "TestEnv.h"

#include "layouts/BillLayout.h"
#include "layouts/CashRegisterLayout.h"
#include "layouts/CheckInRegisterLayout.h"
#include "layouts/CheckOutRegisterLayout.h"
#include "layouts/GuestListLayout.h"
#include "layouts/GuestTrailLayout.h"
#include "layouts/IncomeSummaryLayout.h"
#include "layouts/InhouseLayout.h"
#include "layouts/InvoiceDetailLayout.h"
#include "layouts/ItemSummaryLayout.h"
#include "layouts/KotReportLayout.h"
#include "layouts/LineDetailLayout.h"
#include "layouts/NationalityListLayout.h"
#include "layouts/NationalityReportLayout.h"
#include "layouts/RackListLayout.h"
#include "layouts/RoomGroupListLayout.h"
#include "layouts/SalesBookLayout.h"
#include "layouts/SmallBillLayout.h"
#include "layouts/SourceListLayout.h"
#include "layouts/SourceSalesBookLayout.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

using MakeLayout = std::function<std::unique_ptr<ReportLayout>()>;

// Returns a factory rather than a layout, so each layout is built only when the loop reaches it
// and destroyed before the next one.
template <class Layout> MakeLayout make()
{
    return [] { return std::make_unique<Layout>(); };
}

// Names an element in failure messages by its caption, or by its name when the caption is empty.
QString describe(const ReportElement &e)
{
    return e.caption.isEmpty() ? e.name : e.caption;
}

// Lines and boxes are left out of both checks; every other kind counts as text.
bool isText(const ReportElement &e)
{
    return e.kind != ReportElement::Line && e.kind != ReportElement::Box;
}

// Rectangles that touch do not overlap; a hundredth of a millimetre is rounding.
bool overlap(double a1, double a2, double b1, double b2)
{
    // With the 0.01 margin, a=[0,10] and b=[10,20] give 10 < 9.99 false, so no overlap; b=[9,20]
    // gives 0 < 19.99 and 9 < 9.99, so an overlap.
    return a1 < b2 - 0.01 && b1 < a2 - 0.01;
}

} // namespace

class TestLayouts : public QObject {
    Q_OBJECT

private slots:
    void textsStayApartAndOnThePage()
    {
        TestEnv env;
        // The KOT layout takes a date in its constructor, so it gets its own lambda instead of
        // make.
        const std::vector<std::pair<QString, MakeLayout>> layouts = {
            {"bill", make<BillLayout>()},
            {"small bill", make<SmallBillLayout>()},
            {"cash register", make<CashRegisterLayout>()},
            {"check-in register", make<CheckInRegisterLayout>()},
            {"check-out register", make<CheckOutRegisterLayout>()},
            {"guest list", make<GuestListLayout>()},
            {"guest trail", make<GuestTrailLayout>()},
            {"income summary", make<IncomeSummaryLayout>()},
            {"in-house list", make<InhouseLayout>()},
            {"invoice detail", make<InvoiceDetailLayout>()},
            {"item summary", make<ItemSummaryLayout>()},
            {"KOT report", [] { return std::make_unique<KotReportLayout>(QDate(2026, 12, 12)); }},
            {"line detail", make<LineDetailLayout>()},
            {"nationality list", make<NationalityListLayout>()},
            {"nationality report", make<NationalityReportLayout>()},
            {"rack list", make<RackListLayout>()},
            {"room group list", make<RoomGroupListLayout>()},
            {"sales book", make<SalesBookLayout>()},
            {"source list", make<SourceListLayout>()},
            {"source sales book", make<SourceSalesBookLayout>()},
        };
        for (const auto &[name, makeLayout] : layouts) {
            const std::unique_ptr<ReportLayout> layout = makeLayout();
            Report &report = layout->report;
            // The printable width in millimetres; element rectangles are compared with it
            // directly, so they are taken to be in the same unit.
            const double width = report.pageLayout().paintRect(QPageLayout::Millimeter).width();
            for (const ReportBand *band : report.allBands()) {
                const auto &elements = band->elements();
                // Each pair within one band is checked once, with j running after i; texts of
                // different bands are never compared.
                for (size_t i = 0; i < elements.size(); ++i) {
                    const ReportElement &a = *elements[i];
                    if (!isText(a))
                        continue;
                    // The right edge may pass the width by the same 0.01 of rounding that overlap
                    // allows.
                    QVERIFY2(a.rect.left() >= 0 && a.rect.right() <= width + 0.01,
                             qPrintable(name + ": " + describe(a) + " leaves the page"));
                    for (size_t j = i + 1; j < elements.size(); ++j) {
                        const ReportElement &b = *elements[j];
                        if (isText(b) && overlap(a.rect.left(), a.rect.right(), b.rect.left(), b.rect.right()) &&
                            overlap(a.rect.top(), a.rect.bottom(), b.rect.top(), b.rect.bottom()))
                            QFAIL(qPrintable(name + ": " + describe(a) + " overlaps " + describe(b)));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
