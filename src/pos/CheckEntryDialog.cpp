/*
 * Runs the POS check entry form. It has a header (table or room, server, covers, check number), a
 * line panel that writes item lines into a PosCheck, a grid of those lines, and per-category
 * discount, service charge, tax and net boxes. The PosCheck holds the check and computes every
 * figure; its changed signal drives showBoxes, which refills all figure boxes and the grid. Enter
 * moves along the tab chain built in the constructor, and some boxes act on Enter: the table box
 * loads that table's open check, the KOT box writes the line, and the check box loads a printed or
 * settled check. The Mode fixed at construction decides which parts stay usable and what Save &
 * Print does. Lookups, copies and settlement go through the dialogs functions.
 */
#include "pos/CheckEntryDialog.h"

#include "core/Lookups.h"
#include "core/NumberRoutines.h"
#include "core/PosCheck.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/MasterGrid.h"
#include "frame/NumberBox.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "pos/InvoicePrinting.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Rate text of an empty line panel; clearLine restores it after each written line.
const QString Zero = QStringLiteral("0.00");

QLineEdit *lineEdit(const QString &name)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

// A box whose text the check stores in table.column.
QLineEdit *storedEdit(const QString &name, const QString &table, const QString &column)
{
    QLineEdit *box = lineEdit(name);
    FormHelper::limitToColumn(box, table, column);
    return box;
}

// A figure the form computes: shown right-aligned, never typed in, passed over by Enter.
QLineEdit *figureBox(const QString &name)
{
    QLineEdit *box = lineEdit(name);
    FormHelper::makeReadOnly(box);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(80);
    return box;
}

void disable(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->setEnabled(false);
}

QLabel *label(const QString &caption)
{
    return new QLabel(caption);
}

// Field order of each row that showBoxes hands to the grid. It must match the order of the
// QVariantList built there, sn first, even though sn is not a grid column.
const QStringList GridFields = {QStringLiteral("sn"),   QStringLiteral("ref_code"), QStringLiteral("itemno"),
                                QStringLiteral("qty"),  QStringLiteral("rate"),     QStringLiteral("particular"),
                                QStringLiteral("type"), QStringLiteral("kot"),      QStringLiteral("kot_date")};

} // namespace

CheckEntryDialog::CheckEntryDialog(Mode mode, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_check(new PosCheck(this))
{
    setObjectName(QStringLiteral("CheckEntryDialog"));
    setWindowTitle(QStringLiteral("POS Check Entry"));
    // True only when the VERSION setting is exactly the text RESTURANT. It later forces table
    // checks and hides the category panel.
    m_restaurant = ConfigItemValue(QStringLiteral("VERSION")) == QLatin1String("RESTURANT");

    auto *menuBar = new QMenuBar(this);
    QMenu *function = menuBar->addMenu(QStringLiteral("Function"));
    actEditLine = function->addAction(QStringLiteral("Edit"));
    actEditLine->setObjectName(QStringLiteral("actEditLine"));
    // F2 copies the grid's current line back into the line panel. editLine acts only while the
    // grid itself has focus.
    actEditLine->setShortcut(QKeySequence(Qt::Key_F2));
    FormHelper::addExitItem(function, this, QStringLiteral("E&xit"));

    auto *header = new QGridLayout;
    // The build order matters: these calls create the boxes that the layout, the tab chain and the
    // Enter handlers below refer to.
    buildHeader(header);
    buildLinePanel();
    gridLines = new MasterGrid({{QStringLiteral("ref_code"), QStringLiteral("Ref_Code")},
                                {QStringLiteral("itemno"), QStringLiteral("It Code")},
                                {QStringLiteral("qty"), QStringLiteral("Qty")},
                                {QStringLiteral("rate"), QStringLiteral("Rate")},
                                {QStringLiteral("particular"), QStringLiteral("Particular")},
                                {QStringLiteral("type"), QStringLiteral("Type")},
                                {QStringLiteral("kot"), QStringLiteral("KOT")},
                                {QStringLiteral("kot_date"), QStringLiteral("KOT Date")}},
                               this);
    gridLines->setObjectName(QStringLiteral("gridLines"));
    gridLines->rows()->setMoneyColumns({QStringLiteral("rate")});
    gridLines->setMinimumHeight(160);
    // Fills categoryBoxes and totalBoxes. The total row is needed just below.
    buildCategoryPanel();

    btnSave = new QPushButton(QStringLiteral("&Save"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSavePrint = new QPushButton(QStringLiteral("Save && &Print"));
    btnSavePrint->setObjectName(QStringLiteral("btnSavePrint"));
    btnClose = new QPushButton(QStringLiteral("&Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnSavePrint);
    buttons->addWidget(btnClose);

    auto *totals = new QGridLayout;
    totals->addWidget(label(QStringLiteral("Total")), 0, 0);
    // The total row is created with the category rows but laid out here, outside panelCategories.
    // It therefore stays visible when a restaurant version hides that panel.
    for (int c = 0; c < 6; ++c)
        totals->addWidget(totalBoxes.all()[c], 0, c + 1);
    totals->setColumnMinimumWidth(0, 90);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(header);
    layout->addWidget(panelLine);
    layout->addWidget(gridLines, 1);
    layout->addWidget(panelCategories);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(900, 680);

    // The Enter chain; the boxes that do more than move on are wired below.
    setTabOrder(cboTableRoom, txtTableNo);
    setTabOrder(txtTableNo, txtServer);
    setTabOrder(txtServer, txtCovers);
    setTabOrder(txtCovers, txtCheckNo);
    setTabOrder(txtCheckNo, txtItemNo);
    setTabOrder(txtItemNo, txtQty);
    setTabOrder(txtQty, txtRate);
    setTabOrder(txtRate, txtParticular);
    setTabOrder(txtParticular, cboKotType);
    setTabOrder(cboKotType, txtKot);
    setTabOrder(txtKot, gridLines);
    // Only the percent box of each category joins the chain after the grid. The other figure boxes
    // are read-only and are skipped.
    QWidget *previous = gridLines;
    for (const BoxRow &row : categoryBoxes) {
        setTabOrder(previous, row.percent);
        previous = row.percent;
    }
    setTabOrder(previous, totalBoxes.percent);
    setTabOrder(totalBoxes.percent, btnSave);
    setTabOrder(btnSave, btnSavePrint);
    setTabOrder(btnSavePrint, btnClose);
    // Lets eventFilter turn the Delete key on the grid into deleteLine.
    gridLines->installEventFilter(this);
    FormHelper::install(this);
    // Entering the table box of a room check opens the in-house lookup at once. The enabled test
    // stops it from reopening after showOpenCheck has locked the header.
    FormHelper::lookupOnEntry(txtTableNo, [this] {
        if (isRoom() && txtTableNo->isEnabled())
            chooseRoom();
    });
    FormHelper::lookupOnEntry(txtItemNo, [this] { chooseItem(); });

    // After the last percent box, Enter goes to Save. In EditPrinted, Allowance and PrintOpen
    // modes Save is disabled, so Enter goes to Save & Print instead.
    const auto focusSave = [this] { (btnSave->isEnabled() ? btnSave : btnSavePrint)->setFocus(); };
    FormHelper::onEnter(txtTableNo, [this] { tableEntered(); });
    // Covers jump straight to the item box, passing the check number box, which is disabled in
    // Entry mode anyway.
    FormHelper::onEnter(txtCovers, [this] { txtItemNo->setFocus(Qt::TabFocusReason); });
    FormHelper::onEnter(txtCheckNo, [this] { loadByNumber(); });
    FormHelper::onEnter(txtParticular, [this] { txtKot->setFocus(Qt::TabFocusReason); });
    FormHelper::onEnter(txtKot, [this] { writeLine(); });
    FormHelper::onEnter(categoryBoxes.back().percent, focusSave);
    FormHelper::onEnter(totalBoxes.percent, focusSave);

    for (int c = 0; c < PosCheck::CategoryCount; ++c) {
        QLineEdit *percent = categoryBoxes[c].percent;
        // A typed percent reaches the check only when NumberBox::value of the box tests true.
        // PosCheck then recomputes, and its changed signal rewrites every box. Text that fails its
        // rule is refused later by readyToSave.
        connect(percent, &QLineEdit::editingFinished, this, [this, c, percent] {
            if (NumberBox::value(percent))
                m_check->setCategoryPercent(c, percent->text());
        });
    }
    connect(totalBoxes.percent, &QLineEdit::editingFinished, this, [this] {
        if (NumberBox::value(totalBoxes.percent))
            m_check->setOverallPercent(totalBoxes.percent->text());
    });
    // Switching between table and room discards the check in progress, because tableRoomChanged
    // calls newCheck.
    connect(cboTableRoom, &QComboBox::currentIndexChanged, this, &CheckEntryDialog::tableRoomChanged);
    connect(actEditLine, &QAction::triggered, this, &CheckEntryDialog::editLine);
    connect(btnSave, &QPushButton::clicked, this, &CheckEntryDialog::save);
    connect(btnSavePrint, &QPushButton::clicked, this, &CheckEntryDialog::saveAndPrint);
    connect(btnClose, &QPushButton::clicked, this, &CheckEntryDialog::reject);
    // The single path by which check figures and lines reach the screen.
    connect(m_check, &PosCheck::changed, this, &CheckEntryDialog::showBoxes);

    // Mode restrictions come first, then the empty check's figures are shown.
    applyMode();
    showBoxes();
}

CheckEntryDialog::~CheckEntryDialog() = default;

void CheckEntryDialog::buildHeader(QGridLayout *grid)
{
    cboTableRoom = new QComboBox;
    cboTableRoom->setObjectName(QStringLiteral("cboTableRoom"));
    cboTableRoom->addItems({QStringLiteral("Table"), QStringLiteral("Room")});
    txtTableNo = storedEdit(QStringLiteral("txtTableNo"), QStringLiteral("posbook"), QStringLiteral("tblno"));
    txtGuestName = lineEdit(QStringLiteral("txtGuestName"));
    FormHelper::makeReadOnly(txtGuestName);
    txtServer = storedEdit(QStringLiteral("txtServer"), QStringLiteral("posbook"), QStringLiteral("server"));
    txtCovers = lineEdit(QStringLiteral("txtCovers"));
    // Covers take whole numbers from 0 to 999.
    NumberBox::install(txtCovers,
                       NumberRule(NumberRule::Kind::Whole, 0, 999, QStringLiteral("a number of covers"), true));
    txtCheckNo = storedEdit(QStringLiteral("txtCheckNo"), QStringLiteral("posbook"), QStringLiteral("inv_no"));
    FormHelper::keepUpperCase(txtCheckNo);

    grid->addWidget(label(QStringLiteral("Type")), 0, 0);
    grid->addWidget(cboTableRoom, 0, 1);
    grid->addWidget(label(QStringLiteral("Table")), 0, 2);
    grid->addWidget(txtTableNo, 0, 3);
    grid->addWidget(txtGuestName, 0, 4, 1, 3);
    grid->addWidget(label(QStringLiteral("Server")), 1, 0);
    grid->addWidget(txtServer, 1, 1);
    grid->addWidget(label(QStringLiteral("Cvr")), 1, 2);
    grid->addWidget(txtCovers, 1, 3);
    grid->addWidget(label(QStringLiteral("Check")), 1, 5);
    grid->addWidget(txtCheckNo, 1, 6);
    grid->setColumnStretch(4, 1);
}

void CheckEntryDialog::buildLinePanel()
{
    panelLine = new QWidget;
    panelLine->setObjectName(QStringLiteral("panelLine"));
    txtItemNo = lineEdit(QStringLiteral("txtItemNo"));
    txtQty = lineEdit(QStringLiteral("txtQty"));
    // A quantity is a whole number from 1 to 9999. clearLine starts each line at 1.
    NumberBox::install(txtQty, NumberRule::whole(1, 9999, QStringLiteral("a quantity")));
    txtRate = lineEdit(QStringLiteral("txtRate"));
    NumberBox::install(txtRate, NumberRule::rate());
    txtParticular =
        storedEdit(QStringLiteral("txtParticular"), QStringLiteral("pdetail"), QStringLiteral("particular"));
    // Only a "MISC." item (or any item under RATEEDIT "YES") lets these be changed.
    for (QLineEdit *fixed : {txtRate, txtParticular})
        FormHelper::makeReadOnly(fixed, true, FormHelper::Focus::Taken); // the Enter moves pass through
    cboKotType = new QComboBox;
    cboKotType->setObjectName(QStringLiteral("cboKotType"));
    cboKotType->addItems({QStringLiteral("KOT"), QStringLiteral("BOT")});
    // No type is selected at first, so currentText stays empty until KOT or BOT is picked.
    // writeLine stores that text as the line's type and uses it in the duplicate check.
    cboKotType->setCurrentIndex(-1);
    txtKot = storedEdit(QStringLiteral("txtKot"), QStringLiteral("pdetail"), QStringLiteral("kot"));

    auto *grid = new QGridLayout(panelLine);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList titles = {QStringLiteral("Item"),       QStringLiteral("Qty"),  QStringLiteral("Rate"),
                                QStringLiteral("Particular"), QStringLiteral("Type"), QStringLiteral("KOT")};
    // Must keep the same order as titles, since the loop pairs labels and boxes by index.
    QWidget *boxes[] = {txtItemNo, txtQty, txtRate, txtParticular, cboKotType, txtKot};
    for (int c = 0; c < titles.size(); ++c) {
        grid->addWidget(label(titles[c]), 0, c);
        grid->addWidget(boxes[c], 1, c);
    }
    grid->setColumnStretch(3, 1);
}

void CheckEntryDialog::buildCategoryPanel()
{
    panelCategories = new QWidget;
    panelCategories->setObjectName(QStringLiteral("panelCategories"));
    auto *grid = new QGridLayout(panelCategories);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(0, 90);
    const QStringList columns = {QStringLiteral("Amount"),   QStringLiteral("Disc %"), QStringLiteral("Discount"),
                                 QStringLiteral("S Charge"), QStringLiteral("Tax"),    QStringLiteral("Net")};
    const QStringList parts = {QStringLiteral("Amount"),  QStringLiteral("Percent"), QStringLiteral("Discount"),
                               QStringLiteral("Scharge"), QStringLiteral("Vat"),     QStringLiteral("Net")};
    for (int c = 0; c < columns.size(); ++c)
        grid->addWidget(label(columns[c]), 0, c + 1, Qt::AlignRight);
    const QStringList captions = {QStringLiteral("FOOD"),    QStringLiteral("BEVERAGE"),  QStringLiteral("TOBBACO"),
                                  QStringLiteral("LAUNDRY"), QStringLiteral("TEL.PHONE"), QStringLiteral("OTHER")};
    const QStringList names = {QStringLiteral("Food"),    QStringLiteral("Beverage"),  QStringLiteral("Tobacco"),
                               QStringLiteral("Laundry"), QStringLiteral("Telephone"), QStringLiteral("Other")};
    // Builds a row of six figure boxes named txt, then the row name, then the part. For example,
    // Food and Percent give txtFoodPercent. The boxes array must stay in the same order as parts.
    const auto makeRow = [&](const QString &name) {
        BoxRow row{};
        QLineEdit **boxes[] = {&row.amount, &row.percent, &row.discount, &row.scharge, &row.vat, &row.net};
        for (int c = 0; c < parts.size(); ++c)
            *boxes[c] = figureBox(QStringLiteral("txt") + name + parts[c]);
        // The percent is the one box of a row that is typed in.
        FormHelper::makeReadOnly(row.percent, false);
        NumberBox::install(row.percent, NumberRule::percent(QStringLiteral("a discount percent")));
        return row;
    };
    // Row r is PosCheck category r: row 0 is FOOD and row 5 is OTHER. names and captions must both
    // hold CategoryCount entries in that order.
    for (int r = 0; r < PosCheck::CategoryCount; ++r) {
        categoryBoxes[r] = makeRow(names[r]);
        grid->addWidget(label(captions[r]), r + 1, 0);
        for (int c = 0; c < 6; ++c)
            grid->addWidget(categoryBoxes[r].all()[c], r + 1, c + 1);
    }
    // Built with the same rules but not added to this grid; the constructor lays it out.
    totalBoxes = makeRow(QStringLiteral("Total"));
}

// Disables what each mode may not touch. In Entry the check number box is off, because a new check
// gets its number from post. Allowance relabels Save & Print as Unsettle, and saveAndPrint sends
// it to unsettle.
void CheckEntryDialog::applyMode()
{
    switch (m_mode) {
    case Mode::Entry:
        txtCheckNo->setEnabled(false);
        break;
    case Mode::EditPrinted:
        disable({txtTableNo, txtServer, cboTableRoom, txtCovers, btnSave});
        break;
    case Mode::Allowance:
        disable({txtTableNo, cboTableRoom, txtServer, txtCovers, btnSave, gridLines, panelCategories, panelLine});
        btnSavePrint->setText(QStringLiteral("&Unsettle"));
        break;
    case Mode::PrintOpen:
        disable({txtTableNo, txtServer, txtCovers, btnSave, cboTableRoom, panelLine, panelCategories, gridLines});
        // Saving replaces the rows of the number the check was loaded under.
        FormHelper::makeReadOnly(txtCheckNo, true, FormHelper::Focus::Taken);
        break;
    }
}

// Setup runs on the first show only, guarded by m_shown. Later shows keep the form as it was left.
void CheckEntryDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (m_mode != Mode::PrintOpen) {
        // The blocker stops tableRoomChanged while the session's default type is set; newCheck is
        // then called directly instead.
        const QSignalBlocker quiet(cboTableRoom);
        cboTableRoom->setCurrentIndex(Session::current().checksByTable() ? 0 : 1);
        newCheck();
        txtTableNo->clear();
        txtCheckNo->clear();
        txtGuestName->clear();
    }
    // Outside Entry mode the header stays locked, and the check number box is the only way in.
    if (m_mode != Mode::Entry) {
        disable({cboTableRoom, txtTableNo, txtServer, txtCovers, txtGuestName});
        txtCheckNo->setFocus();
    }
    // A restaurant version always uses tables and has no category breakdown on screen.
    if (m_restaurant) {
        const QSignalBlocker quiet(cboTableRoom);
        cboTableRoom->setCurrentIndex(0);
        cboTableRoom->setEnabled(false);
        panelCategories->hide();
    }
    // A room number is never typed: in a room check the table box is read-only and the in-house
    // lookup fills it.
    FormHelper::makeReadOnly(txtTableNo, isRoom(), FormHelper::Focus::Taken);
}

bool CheckEntryDialog::isRoom() const
{
    return cboTableRoom->currentIndex() == 1;
}

// Copies PosCheck's computed texts into each category row and the total row, then rebuilds the
// grid from the check's lines. A KOT date that is not valid shows as empty text.
void CheckEntryDialog::showBoxes()
{
    const auto fill = [](const BoxRow &row, const PosCheck::Boxes &b) {
        row.amount->setText(b.amount);
        row.percent->setText(b.percent);
        row.discount->setText(b.discount);
        row.scharge->setText(b.scharge);
        row.vat->setText(b.vat);
        row.net->setText(b.net);
    };
    for (int c = 0; c < PosCheck::CategoryCount; ++c)
        fill(categoryBoxes[c], m_check->category(c));
    fill(totalBoxes, m_check->totals());

    std::vector<QVariantList> rows;
    for (const PosCheck::Line &line : m_check->lines())
        rows.push_back({line.sn, line.refCode, line.itemNo, line.qty, line.rate, line.particular, line.type, line.kot,
                        line.kotDate.isValid() ? DbDate::toText(line.kotDate) : QString()});
    gridLines->rows()->setRows(GridFields, std::move(rows));
}

void CheckEntryDialog::showHeader()
{
    {
        const QSignalBlocker quiet(cboTableRoom);
        // Blocked so that setting the type to match a loaded check does not run tableRoomChanged,
        // which would clear the check just loaded.
        cboTableRoom->setCurrentIndex(m_check->room ? 1 : 0);
    }
    FormHelper::makeReadOnly(txtTableNo, isRoom(), FormHelper::Focus::Taken);
    txtTableNo->setText(m_check->tableNo);
    txtGuestName->setText(m_check->guestName);
    txtServer->setText(m_check->server);
    txtCovers->setText(m_check->cvr);
    txtCheckNo->setText(m_check->checkNo());
    // Remembers the loaded check's number; it is empty when nothing was found.
    m_checkNo = m_check->checkNo();
}

void CheckEntryDialog::clearLine()
{
    txtItemNo->clear();
    txtQty->setText(QStringLiteral("1"));
    txtRate->setText(Zero);
    txtParticular->clear();
}

// Empties the check and the line panel, returns line writing to insert mode and reopens the
// header. PrintOpen keeps its check number, because the loaded check is saved back under it. The
// grid is usable only in modes that may change lines.
void CheckEntryDialog::newCheck()
{
    m_check->clear();
    if (m_mode != Mode::PrintOpen)
        txtCheckNo->clear();
    m_lineMode = SaveMode::Insert;
    clearLine();
    txtKot->clear();
    txtServer->clear();
    txtCovers->clear();
    gridLines->setEnabled(m_mode != Mode::Allowance && m_mode != Mode::PrintOpen);
    openHeader();
}

void CheckEntryDialog::openHeader()
{
    // Entry mode reopens the table and type for a new check. The other modes, except PrintOpen,
    // start again at the check number.
    if (m_mode == Mode::Entry) {
        cboTableRoom->setEnabled(!m_restaurant);
        txtTableNo->setEnabled(true);
        cboTableRoom->setFocus();
    } else if (m_mode != Mode::PrintOpen) {
        txtCheckNo->setFocus();
    }
}

void CheckEntryDialog::tableRoomChanged()
{
    // The guest belongs to the room: a table check never carries one, and a room check
    // takes its guest only through the in-house lookup.
    txtTableNo->clear();
    txtGuestName->clear();
    newCheck();
    FormHelper::makeReadOnly(txtTableNo, isRoom(), FormHelper::Focus::Taken);
}

// Called by Enter in the table box. Room checks go to the in-house lookup instead of reading typed
// text.
void CheckEntryDialog::tableEntered()
{
    if (isRoom()) {
        chooseRoom();
        return;
    }
    const QString table = txtTableNo->text().trimmed();
    // The trimmed text is written back, so the table stored later by takeHeader matches the one
    // looked up.
    txtTableNo->setText(table);
    // Cleared before loading, so a failed or empty load leaves a blank check for this table.
    newCheck();
    bool loaded = false;
    // A false return from runGuarded stops here and leaves the focus where it is.
    if (!FormHelper::runGuarded([&] { loaded = m_check->loadOpenOf(table, false); }))
        return;
    // The table has no open check, so a new one starts and input continues at the server.
    if (!loaded) {
        txtServer->setFocus();
        return;
    }
    // A table has one open check at a time: its own lines are added to it.
    showOpenCheck();
}

void CheckEntryDialog::chooseRoom()
{
    // m_inLookup blocks a second in-house lookup from opening while one is already showing.
    if (m_inLookup)
        return;
    m_inLookup = true;
    const std::optional<StayChoice> stay = dialogs.chooseStay(this);
    m_inLookup = false;
    // Nothing taken: focus moves to the grid, and the header keeps what it had.
    if (!stay) {
        gridLines->setFocus();
        return;
    }
    const QString room = QString::number(stay->roomNo);
    newCheck();
    txtTableNo->setText(room);
    txtGuestName->setText(QString::number(stay->guestId) + QLatin1Char(' ') + stay->guestName);
    bool loaded = false;
    // Looks for the open check of this room under the chosen guest.
    if (!FormHelper::runGuarded([&] { loaded = m_check->loadOpenOf(room, true, stay->guestId); }))
        return;
    // No open check exists, so the chosen guest is kept on the new one. readyToSave then sees a
    // guestId and does not ask again.
    if (!loaded) {
        m_check->guestId = stay->guestId;
        m_check->guestName = stay->guestName;
        txtServer->setFocus();
        return;
    }
    showOpenCheck();
}

void CheckEntryDialog::showOpenCheck()
{
    showHeader();
    // The focus leaves first, so that locking the header does not pass it to the room box.
    gridLines->setFocus();
    // Once an open check is loaded, its table or room can no longer be changed.
    txtTableNo->setEnabled(false);
    cboTableRoom->setEnabled(false);
}

void CheckEntryDialog::chooseItem()
{
    if (m_inLookup)
        return;
    m_inLookup = true;
    const std::optional<ItemChoice> item = dialogs.chooseItem(this);
    m_inLookup = false;
    // Leaving the item lookup empty ends line entry: the focus goes to whichever save button is
    // usable.
    if (!item) {
        (btnSave->isEnabled() ? btnSave : btnSavePrint)->setFocus();
        return;
    }
    txtItemNo->setText(QString::number(item->itemId));
    txtParticular->setText(item->particular);
    // Only a particular starting with MISC. can be edited. The rate can be edited for MISC. items
    // or when the session allows rate editing. Example: an item named TEA with rate editing off
    // leaves both boxes read-only.
    const bool misc = item->particular.left(5) == QLatin1String("MISC.");
    FormHelper::makeReadOnly(txtParticular, !misc, FormHelper::Focus::Taken);
    FormHelper::makeReadOnly(txtRate, !misc && !Session::current().rateEdit(), FormHelper::Focus::Taken);
    txtRate->setText(FormatAmount(item->rate));
    txtQty->setFocus();
}

// Called by Enter in the KOT box. The checks run in order: KOT format, item present, quantity and
// rate valid, KOT unused for its type. Only then is the line added or changed.
void CheckEntryDialog::writeLine()
{
    const QString kotText = txtKot->text().trimmed();
    if (kotText.isEmpty())
        return;
    const auto refuse = [this](const QString &message) {
        txtKot->selectAll();
        txtKot->setFocus();
        Prompts::current().inform(message);
    };
    // Eight digits at most: the column holds eight characters.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\d{1,8}$"));
    if (!wholeNumber.match(kotText).hasMatch())
        return refuse(QStringLiteral("Enter a KOT/BOT number of one to eight digits."));

    const int itemNo = SafeStrToInt(txtItemNo->text());
    // With no item taken yet, Enter is ignored without a message.
    if (itemNo == 0 || txtParticular->text().isEmpty())
        return;
    if (!NumberBox::check(txtQty) || !NumberBox::check(txtRate))
        return;

    const QString type = cboKotType->currentText();
    bool exists = false;
    // Checks the KOT number against the stored data for the same type, so KOT 12 and BOT 12 are
    // distinct.
    const bool read = FormHelper::runGuarded([&] { exists = PosCheck::kotExists(kotText, type); });
    if (!read)
        return;
    if (exists)
        return refuse(QStringLiteral("KOT/BOT Already Exists"));

    const PosCheck::LineEntry entry{.itemNo = itemNo,
                                    .qty = SafeStrToInt(txtQty->text()),
                                    .rate = ParseAmount(txtRate->text()),
                                    .particular = txtParticular->text(),
                                    .kot = kotText,
                                    .type = type};
    // Insert keeps the new line's sn in m_lineSn. Edit rewrites the line whose sn editLine stored
    // there.
    const bool written = FormHelper::runGuarded([&] {
        if (m_lineMode == SaveMode::Insert)
            m_lineSn = m_check->addLine(entry);
        else
            m_check->changeLine(m_lineSn, entry);
    });
    if (!written)
        return;
    // Returns to insert mode and re-enables the grid that editLine disabled. locate then selects
    // the line just written.
    m_lineMode = SaveMode::Insert;
    clearLine();
    gridLines->setEnabled(true);
    gridLines->locate(QStringLiteral("sn"), m_lineSn);
    // On to the next line as Enter moves on: the item box asks for the next item.
    txtItemNo->setFocus(Qt::TabFocusReason);
}

// Works only with the grid focused on a row. It finds the line by sn in the check, copies it into
// the line panel and disables the grid until writeLine stores the change.
void CheckEntryDialog::editLine()
{
    if (!gridLines->hasFocus() || gridLines->currentRowIndex() < 0)
        return;
    const int sn = gridLines->current(QStringLiteral("sn")).toInt();
    for (const PosCheck::Line &line : m_check->lines()) {
        if (line.sn != sn)
            continue;
        m_lineMode = SaveMode::Edit;
        m_lineSn = sn;
        txtItemNo->setText(QString::number(line.itemNo));
        txtQty->setText(SafeIntToStr(line.qty));
        txtRate->setText(FormatAmount(line.rate));
        txtParticular->setText(line.particular);
        txtKot->setText(line.kot);
        txtQty->setFocus();
        gridLines->setEnabled(false);
        return;
    }
}

// Asks for confirmation, then removes the grid's current line by sn.
void CheckEntryDialog::deleteLine()
{
    if (gridLines->currentRowIndex() < 0 ||
        !FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Delete Record")))
        return;
    const int sn = gridLines->current(QStringLiteral("sn")).toInt();
    FormHelper::runGuarded([&] { m_check->deleteLine(sn); });
}

// Called by Enter in the check number box, and acts only in EditPrinted and Allowance modes.
void CheckEntryDialog::loadByNumber()
{
    if (m_mode != Mode::EditPrinted && m_mode != Mode::Allowance)
        return;
    const QString number = txtCheckNo->text().trimmed();
    bool loaded = false;
    FormHelper::runGuarded([&] {
        if (m_mode == Mode::EditPrinted)
            loaded = m_check->loadPrinted(number);
        else if (m_mode == Mode::Allowance)
            loaded = m_check->loadSettled(number);
    });
    // Nothing found empties the header, the number typed included.
    showHeader();
    // A printed check goes on to its lines. A settled check goes straight to the Unsettle button.
    if (loaded)
        (m_mode == Mode::EditPrinted ? static_cast<QWidget *>(gridLines) : btnSavePrint)->setFocus();
}

// Loads an open check by number and shows its header either way. The return value tells the caller
// whether anything was found.
bool CheckEntryDialog::loadOpenCheck(const QString &invNo)
{
    bool loaded = false;
    FormHelper::runGuarded([&] { loaded = m_check->loadOpen(invNo); });
    showHeader();
    return loaded;
}

// Copies the header boxes into the check just before posting. The guest fields are set by the
// lookups, not here.
void CheckEntryDialog::takeHeader()
{
    m_check->room = isRoom();
    m_check->tableNo = txtTableNo->text().trimmed();
    m_check->server = txtServer->text().trimmed();
    m_check->cvr = txtCovers->text().trimmed();
}

// An empty table stops silently. No lines, bad covers or a bad percent each stop with that box's
// own message. Only an Entry-mode room check with guestId 0 goes on to ask for the guest.
bool CheckEntryDialog::readyToSave()
{
    if (txtTableNo->text().trimmed().isEmpty())
        return false;
    if (m_check->lines().isEmpty()) {
        Prompts::current().inform(QStringLiteral("No Records Found"));
        return false;
    }
    if (!NumberBox::check(txtCovers))
        return false;
    for (const BoxRow &row : categoryBoxes)
        if (!NumberBox::check(row.percent))
            return false;
    if (!NumberBox::check(totalBoxes.percent))
        return false;
    if (m_mode != Mode::Entry || !isRoom() || m_check->guestId != 0)
        return true;
    // A room check without its guest would be collected by no check-out.
    const std::optional<StayChoice> stay = dialogs.chooseStay(this);
    if (!stay)
        return false;
    // The room chosen here replaces whatever the table box held.
    txtTableNo->setText(QString::number(stay->roomNo));
    txtGuestName->setText(QString::number(stay->guestId) + QLatin1Char(' ') + stay->guestName);
    m_check->guestId = stay->guestId;
    m_check->guestName = stay->guestName;
    return true;
}

void CheckEntryDialog::save()
{
    if (!readyToSave() || !FormHelper::confirm(QStringLiteral("All Information Correct"), QStringLiteral("Pos Entry")))
        return;
    takeHeader();
    QString number;
    // post(false) runs inside a transaction. On failure the form stays as it is, apart from
    // offerReload.
    if (!FormHelper::runTransaction([&] { number = m_check->post(false); })) {
        offerReload();
        return;
    }
    m_checkNo = number;
    Prompts::current().inform(QStringLiteral("Check: ") + number);
    // On success the form is cleared for the next check; the posted number stays in m_checkNo.
    txtTableNo->clear();
    txtGuestName->clear();
    newCheck();
}

void CheckEntryDialog::unsettle()
{
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Allownce Check")))
        return;
    if (!FormHelper::runTransaction([this] { m_check->unsettle(); })) {
        offerReload();
        return;
    }
    Prompts::current().inform(QStringLiteral("Unsettled Complete"));
    accept();
}

void CheckEntryDialog::saveAndPrint()
{
    // An empty check is refused before anything else, even in Allowance mode.
    if (m_check->lines().isEmpty()) {
        Prompts::current().inform(QStringLiteral("No Records Found"));
        return;
    }
    if (m_mode == Mode::Allowance) {
        unsettle();
        return;
    }
    if (!readyToSave() || !FormHelper::confirm(QStringLiteral("All Information Correct"), QStringLiteral("Pos Entry")))
        return;
    takeHeader();
    // Read before posting and resetting, because the choice to settle below depends on it.
    const bool room = isRoom();
    QString number;
    if (!FormHelper::runTransaction([&] { number = m_check->post(true); })) {
        offerReload();
        return;
    }
    m_checkNo = number;
    Prompts::current().inform(QStringLiteral("Check: ") + number);
    txtTableNo->clear();
    txtGuestName->clear();
    // PrintOpen keeps the form as it is, since the dialog is accepted at the end.
    if (m_mode != Mode::PrintOpen)
        newCheck();

    const int copies = dialogs.askCopies(this);
    // Prints the chosen number of copies, none when it is 0. It stops at the first copy whose
    // print run fails.
    for (int copy = 0; copy < copies; ++copy)
        if (!FormHelper::runGuarded([&] {
                PrintInvoice(number, QStringLiteral("Print"), Session::current().companyAddress, QStringLiteral("YES"));
            }))
            break;
    // Settlement is offered for every room check. For a table check it is offered only when the
    // session does not settle directly.
    if ((room || !Session::current().directSettle()) &&
        FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Bill Settle ?")))
        dialogs.settle(this, number);
    if (m_mode == Mode::PrintOpen)
        accept();
}

// Called only after a failed transaction. The header reopens only when m_check->mustReload() is
// true.
void CheckEntryDialog::offerReload()
{
    // The lines stay in sight until the check is loaded again.
    if (m_check->mustReload())
        openHeader();
}

// Close and Escape both end up here, and the dialog closes only after confirmation.
void CheckEntryDialog::reject()
{
    if (FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Abort Billing")))
        QDialog::reject();
}

bool CheckEntryDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the grid removes the current line, and the key press is consumed so the grid never
    // sees it.
    if (watched == gridLines && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        deleteLine();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
