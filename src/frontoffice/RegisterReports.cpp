/*
 * Prints the front-desk registers. The three public functions differ only in the layout type they
 * give one template, which fills a LayoutRun with the statement, mode and captions and runs it
 * inside FormHelper::runGuarded.
 */
#include "frontoffice/RegisterReports.h"

#include "frame/FormHelper.h"
#include "layouts/CheckInRegisterLayout.h"
#include "layouts/CheckOutRegisterLayout.h"
#include "layouts/InhouseLayout.h"
#include "layouts/ListHeader.h"

namespace {

template <class Layout>
void printRegister(const QString &sqlText, const QString &mode, const QString &title, const QString &subTitle)
{
    FormHelper::runGuarded([&] {
        Layout layout;
        LayoutRun run;
        run.sql = sqlText;
        run.mode = mode;
        // The list header's captions come first, built from the title, and the subtitle is
        // appended under the key "caption"; PrintInhouseList passes an empty title.
        run.captions = ListHeader::captions(title);
        run.captions.emplace_back(QStringLiteral("caption"), subTitle);
        RunLayout(layout, run);
    });
}

} // namespace

void PrintRegisterReport(const QString &sqlText, const QString &mode, const QString &title, const QString &subTitle)
{
    printRegister<CheckInRegisterLayout>(sqlText, mode, title, subTitle);
}

void PrintCheckOutRegister(const QString &sqlText, const QString &mode, const QString &title, const QString &subTitle)
{
    printRegister<CheckOutRegisterLayout>(sqlText, mode, title, subTitle);
}

void PrintInhouseList(const QString &sqlText, const QString &mode, const QString &caption)
{
    printRegister<InhouseLayout>(sqlText, mode, QString(), caption);
}
