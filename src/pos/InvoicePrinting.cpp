/*
 * Prints one check as a bill, picking the small or the full layout by the session's paper size.
 * Both layouts are run for the bill number, and a callback sets the captions from the bill's first
 * row before output. The small bill hides its VAT when the bill has none. The full bill adds
 * email, website and the net in words.
 */
#include "pos/InvoicePrinting.h"

#include "core/AmountInWords.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "layouts/BillLayout.h"
#include "layouts/SmallBillLayout.h"
#include "platform/Prompts.h"

#include <stdexcept>

namespace {

// The captions both bills share, from the bill's first row and the session.
void setCommonCaptions(ReportLayout &layout, const QString &address)
{
    // `layout.query` supplies the values of the bill's first row; the phone comes from the
    // session, not from the bill.
    Report &r = layout.report;
    const Query &row = layout.query;
    r.label(QStringLiteral("pan")).setCaption(row.str(QStringLiteral("regno")));
    r.label(QStringLiteral("company1")).setCaption(row.str(QStringLiteral("firmname")));
    r.label(QStringLiteral("address")).setCaption(address);
    r.label(QStringLiteral("phone")).setCaption(Session::current().companyPhone);
}

// The net in words; an amount too large to spell is told and printed without its words.
QString netInWords(double net)
{
    // Only `out_of_range` is caught; any other exception from AmountInWords passes to the caller.
    try {
        return AmountInWords(net);
    } catch (const std::out_of_range &e) {
        Prompts::current().inform(QString::fromUtf8(e.what()));
        return QString();
    }
}

} // namespace

void PrintInvoice(const QString &invNo, const QString &mode, const QString &address, const QString &original)
{
    // Only the exact text "YES" prints the original heading; anything else, including an empty
    // string, prints "INVOICE COPY".
    const bool isOriginal = original == QLatin1String("YES");
    LayoutRun run;
    run.params = {{QStringLiteral("inv_no"), invNo}};
    run.mode = mode;

    if (Session::current().paperSize() == Session::PaperSize::Small) {
        run.captions = {
            {QStringLiteral("invoice"), isOriginal ? QStringLiteral("INVOICE") : QStringLiteral("INVOICE COPY")}};
        RunLayout<SmallBillLayout>(run, [&](SmallBillLayout &layout) {
            setCommonCaptions(layout, address);
            // The VAT part is hidden only when the bill's VAT is exactly zero.
            if (layout.query.number(QStringLiteral("vat")) == 0)
                layout.hideVat();
        });
        return;
    }
    run.captions = {
        {QStringLiteral("invoice"), isOriginal ? QStringLiteral("TAX INVOICE") : QStringLiteral("INVOICE COPY")}};
    RunLayout<BillLayout>(run, [&](BillLayout &layout) {
        setCommonCaptions(layout, address);
        const Session &session = Session::current();
        Report &r = layout.report;
        r.label(QStringLiteral("email")).setCaption(session.email);
        r.label(QStringLiteral("website")).setCaption(session.website);
        // When the amount is too large to spell, the label shows "Inwords Rs.: " with nothing
        // after it.
        r.label(QStringLiteral("inwords"))
            .setCaption(QStringLiteral("Inwords Rs.: ") +
                        ProperCase(netInWords(layout.query.number(QStringLiteral("net")))));
    });
}
