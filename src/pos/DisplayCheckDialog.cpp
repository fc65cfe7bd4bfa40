/*
 * Lists every check that is neither settled nor paid at its guest's check-out, with the lines of
 * the selected check below it. Moving the current row in the upper grid reloads the lower one.
 * Printing hands the open check to a CheckEntryDialog in PrintOpen mode that shares this dialog's
 * `dialogs`. Settling goes straight to `dialogs.settle`, and only for a printed check. After
 * either action the list is read again and the cursor is put back on the affected check by its
 * number. The KOT report asks its day first when a cut-off dialog was given.
 */
#include "pos/DisplayCheckDialog.h"

#include "core/CheckNet.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/CutoffDateDialog.h"
#include "frame/FormHelper.h"
#include "frame/MasterGrid.h"
#include "layouts/KotReportLayout.h"
#include "layouts/ListHeader.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "pos/CheckEntryDialog.h"

#include <QAction>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A check not printed yet stands out: yellow with blue text.
class UnprintedRows : public QStyledItemDelegate {
public:
    // The delegate is parented to the grid, so it is deleted with it. It keeps the grid so it can
    // read any field of a row, not only the painted column.
    explicit UnprintedRows(MasterGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option first, so an unprinted row changes only its background
        // and text colour.
        QStyledItemDelegate::initStyleOption(option, index);
        // "printed" is looked up by field name in the row, so every cell of a row gets the same
        // colour. A value that `toInt` turns into 0, including a null, counts as unprinted.
        if (m_grid->rows()->valueAt(index.row(), QStringLiteral("printed")).toInt() != 0)
            return;
        option->backgroundBrush = QColor(Qt::yellow);
        option->palette.setColor(QPalette::Text, QColor(Qt::blue));
    }

private:
    MasterGrid *m_grid;
};

// The object name lets the action be found by name, as the named members of other forms are.
QAction *menuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

DisplayCheckDialog::DisplayCheckDialog(CutoffDateDialog *cutoffDate, QWidget *parent)
    : QDialog(parent), m_cutoffDate(cutoffDate)
{
    setObjectName(QStringLiteral("DisplayCheckDialog"));
    setWindowTitle(QStringLiteral("Display Check"));

    auto *menuBar = new QMenuBar(this);
    QMenu *report = menuBar->addMenu(QStringLiteral("Report"));
    actKotDetail = menuItem(report, QStringLiteral("actKotDetail"), QStringLiteral("KOT Detail"));
    QMenu *function = menuBar->addMenu(QStringLiteral("Function"));
    actPrintCheck = menuItem(function, QStringLiteral("actPrintCheck"), QStringLiteral("Print Check"));
    actSettleCheck = menuItem(function, QStringLiteral("actSettleCheck"), QStringLiteral("Settle Check"));
    FormHelper::addExitItem(function, this, QStringLiteral("E&xit"));

    // Each pair is a field and its caption. "username" comes from the user list joined in
    // `reload`, not from the check itself.
    gridChecks = new MasterGrid({{QStringLiteral("inv_no"), QStringLiteral("Check No")},
                                 {QStringLiteral("server"), QStringLiteral("Server ")},
                                 {QStringLiteral("printed"), QStringLiteral("PRINTED ")},
                                 {QStringLiteral("tblno"), QStringLiteral("Table No")},
                                 {QStringLiteral("username"), QStringLiteral("User")},
                                 {QStringLiteral("ddate"), QStringLiteral("Date")},
                                 {QStringLiteral("net"), QStringLiteral("Amount")}},
                                this);
    gridChecks->setObjectName(QStringLiteral("gridChecks"));
    gridChecks->rows()->setMoneyColumns({QStringLiteral("net")});
    gridChecks->setItemDelegate(new UnprintedRows(gridChecks));
    gridLines = new MasterGrid({{QStringLiteral("orddate"), QStringLiteral("Date")},
                                {QStringLiteral("tblno"), QStringLiteral("Table No")},
                                {QStringLiteral("kot"), QStringLiteral("KOT")},
                                {QStringLiteral("itemid"), QStringLiteral("Item Id")},
                                {QStringLiteral("particular"), QStringLiteral("Particular")},
                                {QStringLiteral("qty"), QStringLiteral("Qty")},
                                {QStringLiteral("rate"), QStringLiteral("Rate")},
                                {QStringLiteral("discount"), QStringLiteral("Discount")},
                                {QStringLiteral("scharge"), QStringLiteral("S.Charge")},
                                {QStringLiteral("vat"), QStringLiteral("VAT")}},
                               this);
    gridLines->setObjectName(QStringLiteral("gridLines"));
    gridLines->rows()->setMoneyColumns({QStringLiteral("qty"), QStringLiteral("rate"), QStringLiteral("discount"),
                                        QStringLiteral("scharge"), QStringLiteral("vat")});

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    // The stretch factors 3 and 2 give the check list three fifths of the height.
    layout->addWidget(gridChecks, 3);
    layout->addWidget(gridLines, 2);
    resize(860, 560);

    // The lines grid follows the current check from here, after the first load.
    connect(gridChecks->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DisplayCheckDialog::showLines);
    connect(actKotDetail, &QAction::triggered, this, &DisplayCheckDialog::showKotReport);
    connect(actPrintCheck, &QAction::triggered, this, &DisplayCheckDialog::printCheck);
    connect(actSettleCheck, &QAction::triggered, this, &DisplayCheckDialog::settleCheck);
    // The list is filled in the constructor, so the dialog opens already showing it.
    reload();
}

void DisplayCheckDialog::reload()
{
    // A room check still unsettled at its guest's check-out was paid by the check-out's
    // receipt: it waits for nothing, and settling it is refused.
    FormHelper::runGuarded([&] {
        // The left join keeps a check whose user is missing from userlist; its User cell is then
        // empty. The net of each check comes from the shared CheckNetSql expression over alias
        // "a", so the Amount column matches other net figures.
        gridChecks->load(ConnectionName::Main,
                         QStringLiteral(" select a.inv_no, a.server, a.printed, a.tblno, a.userid, b.username, "
                                        " a.ddate, ") +
                             CheckNetSql(QStringLiteral("a")) +
                             QStringLiteral(" as net "
                                            " from posbook a  left join userlist b on a.userid=b.userid "
                                            " where a.settled=0 and not ") +
                             PaidAtCheckoutSql(QStringLiteral("a")) + QStringLiteral(" order by a.tblno "));
    });
    // The lines are refreshed even when the current row did not change, because the check under it
    // may have changed.
    showLines();
}

void DisplayCheckDialog::showLines()
{
    const QString invNo = gridChecks->current(QStringLiteral("inv_no")).toString();
    FormHelper::runGuarded([&] {
        // Lines are ordered by sn, the order in which they were entered on the check.
        gridLines->rows()->load(ConnectionName::Main,
                                QStringLiteral(" select * from pdetail where inv_no=:inv_no order by sn "),
                                [&](Query &q) { q.bind(QStringLiteral("inv_no"), invNo); });
    });
}

// After a reload the cursor is put back on `invNo` when that check is still listed. A check that
// was just settled drops out under the `settled=0` filter, so `locate` fails and the position
// stays where `reload` left it.
void DisplayCheckDialog::reloadAt(const QString &invNo)
{
    reload();
    if (gridChecks->locate(QStringLiteral("inv_no"), invNo))
        showLines();
}

void DisplayCheckDialog::printCheck()
{
    // An already printed check is refused before anything else, even when no row is current.
    if (gridChecks->current(QStringLiteral("printed")).toInt() != 0) {
        Prompts::current().inform(QStringLiteral("Alredy Printed"));
        return;
    }
    const QString invNo = gridChecks->current(QStringLiteral("inv_no")).toString();
    if (invNo.isEmpty())
        return;
    // The entry form gets this dialog's `dialogs`, so its settle and other sub-dialogs are the
    // same ones used here.
    CheckEntryDialog entry(CheckEntryDialog::Mode::PrintOpen, this);
    entry.dialogs = dialogs;
    // Printed or settled at another workstation since the list was read: show it anew.
    if (entry.loadOpenCheck(invNo))
        entry.exec();
    // The list is reloaded even when the form never opened. `checkNo()` is the bill's new number
    // after printing, so the cursor follows the renumbered check.
    reloadAt(entry.checkNo());
}

void DisplayCheckDialog::settleCheck()
{
    const QString invNo = gridChecks->current(QStringLiteral("inv_no")).toString();
    if (invNo.isEmpty())
        return;
    // Only a printed check can be settled; an empty number returns silently before this message.
    if (gridChecks->current(QStringLiteral("printed")).toInt() == 0) {
        Prompts::current().inform(QStringLiteral("Print Incomplete"));
        return;
    }
    dialogs.settle(this, invNo);
    reloadAt(invNo);
}

void DisplayCheckDialog::showKotReport()
{
    // Without a cut-off dialog the report runs at once for the session's current day. With one,
    // cancelling it stops the report.
    if (m_cutoffDate && m_cutoffDate->exec() != QDialog::Accepted)
        return;
    // This uses the default mode, so the report is previewed.
    FormHelper::runGuarded([] { printKotReport(); });
}

void DisplayCheckDialog::printKotReport(const QString &mode)
{
    // The day is read from the session, not from the dialog's boxes.
    const QDate day = Session::current().cutoffDate;
    const QString bsDay = AdToBsDate(day);
    LayoutRun run;
    run.mode = mode;
    run.captions =
        ListHeader::captions(QStringLiteral("Tran. Date: ") + DbDate::toText(day) + QStringLiteral(" (") + bsDay + ')');
    // The list header has a "bdate" caption, which gets the converted date alone in place of its
    // default text.
    for (auto &[name, caption] : run.captions)
        if (name == QLatin1String("bdate"))
            caption = bsDay;
    // The layout takes the day itself, so its query covers that one day.
    KotReportLayout layout(day);
    RunLayout(layout, run);
}
