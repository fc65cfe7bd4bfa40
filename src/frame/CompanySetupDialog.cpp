/*
 * Builds the profile's two tabs: the first holds firms 1 to 3 and the address block, the second
 * holds firms 4 to FirmCount. load fills every box from ProfileFirms and GetConfigValue and keeps
 * what it showed in m_shownFirms and in each ConfigBox's shown. save checks the ticked firms and
 * asks for confirmation. It then hands StoreProfileEdits, inside one transaction, the changed
 * address boxes and every firm row, each paired with its shown row. A non-empty result goes to
 * showChangedMeanwhile; after a clean commit the session and the main window's firm menu take the
 * new names.
 */
#include "frame/CompanySetupDialog.h"

#include "core/ConfigItems.h"
#include "core/Lookups.h"
#include "core/MainMenu.h"
#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "frame/ConfigItemEditor.h"
#include "frame/FormHelper.h"
#include "frame/MainWindow.h"
#include "frame/NumberBox.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A box whose text is stored in table.column.
QLineEdit *lineEdit(const QString &name, QWidget *parent, const QString &table, const QString &column)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    FormHelper::limitToColumn(box, table, column);
    return box;
}

QLineEdit *firmEdit(const QString &name, QWidget *parent, const QString &column)
{
    return lineEdit(name, parent, QStringLiteral("firms"), column);
}

// A configuration item's value.
QLineEdit *itemEdit(const QString &name, QWidget *parent)
{
    return lineEdit(name, parent, QStringLiteral("config"), QStringLiteral("value"));
}

QString numbered(const char *name, int n)
{
    // numbered("txtName", 2) gives "txtName2"; every firm box and tick is named this way.
    return QLatin1String(name) + QString::number(n);
}

} // namespace

CompanySetupDialog::CompanySetupDialog(QWidget *parent, MasterPasswordQuestion askMasterPassword)
    : QDialog(parent), m_askMasterPassword(std::move(askMasterPassword))
{
    setObjectName(QStringLiteral("CompanySetupDialog"));
    setWindowTitle(QStringLiteral("Company Profile"));
    FormHelper::removeCloseBox(this, false);

    auto *menu = new QMenuBar(this);
    QMenu *function = menu->addMenu(QStringLiteral("Function"));
    actChangeFirmName = function->addAction(QStringLiteral("Change Firm Name"));
    actChangeFirmName->setObjectName(QStringLiteral("actChangeFirmName"));
    FormHelper::addExitItem(menu, this, QStringLiteral("Exit"));

    tabPages = new QTabWidget(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    // grpBulk and btnSave are created inside buildFirmPage and handed back through its reference
    // parameters, so their object names can only be set after both pages are built.
    QWidget *companyPage = buildFirmPage(1, 3, grpBulk, btnSave);
    // buildFirmPage gives every page a QVBoxLayout, which makes the cast hold. Index 1 places the
    // address block between the firm grid and the Bulk System group, and it also creates the
    // address boxes that m_configBoxes needs below.
    static_cast<QVBoxLayout *>(companyPage->layout())->insertWidget(1, buildAddressBlock());
    tabPages->addTab(companyPage, QStringLiteral("Company Setup"));
    // Firms 4 to FirmCount (10) fill rows 1 to 7 of the second page.
    tabPages->addTab(buildFirmPage(4, FirmCount, grpBulkMore, btnSaveMore), QStringLiteral("Addition Firm Setup"));
    grpBulk->setObjectName(QStringLiteral("grpBulk"));
    grpBulkMore->setObjectName(QStringLiteral("grpBulkMore"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSaveMore->setObjectName(QStringLiteral("btnSaveMore"));

    // Pairs each of the seven address-block boxes with its configuration item; shown starts empty
    // and load fills it.
    m_configBoxes = {{QStringLiteral("TELEPHONE1"), txtTelephone, {}},  {QStringLiteral("ADDRESS"), txtAddress, {}},
                     {QStringLiteral("VENUE"), txtVenue, {}},           {QStringLiteral("EMAIL"), txtEmail, {}},
                     {QStringLiteral("SUPERVISOR"), txtSupervisor, {}}, {QStringLiteral("WEBSITE"), txtWebSite, {}},
                     {QStringLiteral("BACKUP"), txtBackupName, {}}};

    itemEditor = new ConfigItemEditor(this);
    // An item stored by the item editor is the one the profile shows from now on, and its
    // box is no change of the profile's own; the address is the session's at once.
    connect(itemEditor, &ConfigItemEditor::valueStored, this, [this](const QString &item, const QString &value) {
        // The item name is matched ignoring case, and every box with that item takes the value.
        for (ConfigBox &c : m_configBoxes)
            if (item.compare(c.item, Qt::CaseInsensitive) == 0) {
                c.box->setText(value);
                c.shown = value;
            }
        if (item.compare(QLatin1String("ADDRESS"), Qt::CaseInsensitive) == 0)
            Session::current().companyAddress = value;
    });
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(tabPages);
    layout->addWidget(itemEditor);
    layout->addWidget(btnClose, 0, Qt::AlignRight);

    // Enter walks the names, the registrations and the address block, then rests on "&Save".
    QList<QWidget *> enterOrder{m_firms[0].txtName,  m_firms[1].txtName,
                                m_firms[2].txtName,  m_firms[0].txtRegNo,
                                m_firms[1].txtRegNo, m_firms[2].txtRegNo,
                                txtSupervisor,       txtAddress,
                                txtTelephone,        txtEmail,
                                txtWebSite,          btnSave};
    // Each setTabOrder call places the next widget after the previous one, so twelve entries make
    // eleven links.
    for (qsizetype i = 1; i < enterOrder.size(); ++i)
        setTabOrder(enterOrder[i - 1], enterOrder[i]);
    FormHelper::install(this);

    // Only firms 1 to 3 derive names. textEdited fires for typing and not for setText, so load
    // never triggers deriveNames.
    for (int n = 1; n <= 3; ++n)
        connect(m_firms[n - 1].txtName, &QLineEdit::textEdited, this, [this, n] { deriveNames(n); });
    // Both Save buttons run the same save, which covers all FirmCount firms whichever page is
    // showing.
    connect(btnSave, &QPushButton::clicked, this, &CompanySetupDialog::save);
    connect(btnSaveMore, &QPushButton::clicked, this, &CompanySetupDialog::save);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(actChangeFirmName, &QAction::triggered, this, &CompanySetupDialog::unlockFirmNames);

    // load runs last, once every box exists and every signal is connected.
    FormHelper::runGuarded([this] { load(); });
}

QWidget *CompanySetupDialog::buildFirmPage(int first, int last, QGroupBox *&bulk, QPushButton *&saveButton)
{
    auto *page = new QWidget;
    auto *firms = new QGridLayout;
    firms->addWidget(new QLabel(QStringLiteral("Short Name")), 0, 2);
    bulk = new QGroupBox(QStringLiteral("Bulk System"));
    auto *bulkLayout = new QGridLayout(bulk);
    for (int n = first; n <= last; ++n) {
        FirmBoxes &f = m_firms[n - 1];
        f.chkActive = new QCheckBox(QStringLiteral("Company ") + QString::number(n));
        f.chkActive->setObjectName(numbered("chkActive", n));
        f.txtName = firmEdit(numbered("txtName", n), page, QStringLiteral("firmname"));
        f.txtShortName = firmEdit(numbered("txtShortName", n), page, QStringLiteral("shortfirm"));
        f.txtRegNo = firmEdit(numbered("txtRegNo", n), page, QStringLiteral("regno"));
        if (n > 3)
            FormHelper::keepUpperCase(f.txtRegNo);
        // Row 0 holds the header. On the second page firm 4 sits in row 1 and firm 10 in row 7.
        const int row = n - first + 1;
        firms->addWidget(f.chkActive, row, 0);
        firms->addWidget(f.txtName, row, 1);
        firms->addWidget(f.txtShortName, row, 2);
        firms->addWidget(new QLabel(QStringLiteral("Register ") + QString::number(n)), row, 3);
        firms->addWidget(f.txtRegNo, row, 4);

        // Firms 1 to 3 are labelled "store1" to "store3" with no space; from firm 4 on the label
        // reads "store 4".
        f.chkStore = new QCheckBox(n <= 3 ? QStringLiteral("store") + QString::number(n)
                                          : QStringLiteral("store ") + QString::number(n));
        f.chkStore->setObjectName(numbered("chkStore", n));
        f.txtAccountCode = new QLineEdit(bulk);
        f.txtAccountCode->setObjectName(numbered("txtAccountCode", n));
        NumberBox::install(f.txtAccountCode, NumberRule::whole(0, 999999999, QStringLiteral("an account code")));
        bulkLayout->addWidget(f.chkStore, row, 0);
        bulkLayout->addWidget(f.txtAccountCode, row, 1);
    }
    firms->setColumnStretch(1, 3);
    firms->setColumnStretch(4, 2);
    saveButton = new QPushButton(QStringLiteral("&Save"));
    saveButton->setAutoDefault(false);

    auto *column = new QVBoxLayout(page);
    column->addLayout(firms);
    column->addWidget(bulk);
    column->addWidget(saveButton, 0, Qt::AlignRight);
    return page;
}

QWidget *CompanySetupDialog::buildAddressBlock()
{
    auto *block = new QWidget;
    txtVenue = itemEdit(QStringLiteral("txtVenue"), block);
    txtSupervisor = itemEdit(QStringLiteral("txtSupervisor"), block);
    FormHelper::keepUpperCase(txtSupervisor);
    txtAddress = itemEdit(QStringLiteral("txtAddress"), block);
    txtTelephone = itemEdit(QStringLiteral("txtTelephone"), block);
    txtEmail = itemEdit(QStringLiteral("txtEmail"), block);
    txtWebSite = itemEdit(QStringLiteral("txtWebSite"), block);
    txtBackupName = itemEdit(QStringLiteral("txtBackupName"), block);
    auto *fields = new QFormLayout(block);
    fields->setContentsMargins(0, 8, 0, 0);
    fields->addRow(QStringLiteral("Venue"), txtVenue);
    fields->addRow(QStringLiteral("Supervisor"), txtSupervisor);
    fields->addRow(QStringLiteral("Address"), txtAddress);
    fields->addRow(QStringLiteral("Telephone"), txtTelephone);
    fields->addRow(QStringLiteral("E-mail"), txtEmail);
    fields->addRow(QStringLiteral("Web Site"), txtWebSite);
    fields->addRow(QStringLiteral("Backup Name"), txtBackupName);
    return block;
}

void CompanySetupDialog::load()
{
    tabPages->setCurrentIndex(0);
    // Only user id 1 can change the Bulk System groups on either page.
    const bool superUser = Session::current().userId == 1;
    grpBulk->setEnabled(superUser);
    grpBulkMore->setEnabled(superUser);

    // The loop below indexes this list up to FirmCount - 1, so ProfileFirms must give at least
    // FirmCount rows.
    const QList<FirmRow> stored = ProfileFirms();
    for (int n = 1; n <= FirmCount; ++n) {
        FirmBoxes &f = m_firms[n - 1];
        const FirmRow &row = m_shownFirms[n - 1] = stored[n - 1];
        f.chkActive->setChecked(row.active);
        // Every load locks the ticks and names again; only unlockFirmNames opens them.
        FormHelper::makeReadOnly(f.chkActive);
        FormHelper::makeReadOnly(f.txtName);
        f.txtRegNo->setText(row.regNo);
        f.txtName->setText(row.name);
        f.txtShortName->setText(row.shortName);
        f.chkStore->setChecked(row.store);
        f.txtAccountCode->setText(SafeIntToStr(row.acCode));
    }
    FormHelper::makeReadOnly(txtAddress);
    // As stored now (the address too, not the one the login read): the save writes only the
    // boxes changed from these.
    for (ConfigBox &c : m_configBoxes) {
        c.shown = GetConfigValue(c.item);
        c.box->setText(c.shown);
    }
    // The item editor reloads its own list of editable items.
    itemEditor->load();
}

void CompanySetupDialog::deriveNames(int n)
{
    const QString name = m_firms[n - 1].txtName->text();
    // Typing "GOLDEN LEAF" as firm 1 gives the short name "GOLD" and the backup name "BK-GOLDEN-".
    m_firms[n - 1].txtShortName->setText(name.left(4));
    if (n == 1)
        txtBackupName->setText(QStringLiteral("BK-") + name.left(6) + QLatin1Char('-'));
}

void CompanySetupDialog::unlockFirmNames()
{
    // Without a question function, or with a refused password, everything stays locked.
    if (!m_askMasterPassword || !m_askMasterPassword(this))
        return;
    // Firm 1's name opens, but its tick stays locked, so firm 1 cannot be switched off here.
    FormHelper::makeReadOnly(m_firms[0].txtName, false);
    // Firms 2 and 3 can be switched on or off; a name opens only where its firm is on now.
    for (int n = 2; n <= 3; ++n) {
        FirmBoxes &f = m_firms[n - 1];
        FormHelper::makeReadOnly(f.chkActive, false);
        if (f.chkActive->isChecked())
            FormHelper::makeReadOnly(f.txtName, false);
    }
}

void CompanySetupDialog::save()
{
    // Only firms 2 and 3 are checked for an empty name; firm 2 reports "Firm2 Empty".
    for (int n = 2; n <= 3; ++n)
        if (m_firms[n - 1].chkActive->isChecked() && m_firms[n - 1].txtName->text().isEmpty()) {
            Prompts::current().inform(QStringLiteral("Firm") + QString::number(n) + QStringLiteral(" Empty"));
            return;
        }
    // An unticked firm saves account code 0 whatever its box holds.
    for (int n = 1; n <= FirmCount; ++n) {
        QLineEdit *code = m_firms[n - 1].txtAccountCode;
        // The first ticked firm whose code box fails the NumberBox::value test stops the save. Its
        // page (0 for firms 1 to 3, 1 for the rest) comes to the front before NumberBox::check
        // reports the box.
        if (!m_firms[n - 1].chkActive->isChecked() || NumberBox::value(code))
            continue;
        tabPages->setCurrentIndex(n <= 3 ? 0 : 1);
        NumberBox::check(code);
        return;
    }
    // Confirmation is asked only after both checks have passed.
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Change Company Setup")))
        return;

    const QString firmOneName = m_firms[0].txtName->text();
    QList<ConfigEdit> edits;
    // Only boxes whose text differs from what load showed become edits, and each edit carries that
    // shown value as the one it expects to find stored.
    for (const ConfigBox &c : m_configBoxes)
        if (c.box->text() != c.shown)
            edits.append({c.item, c.shown, c.box->text()});
    ProfileChangedMeanwhile changed;
    QString storedAddress;
    // When StoreProfileEdits reports fields changed elsewhere, the lambda returns early, and
    // COMPANY1 and the address read are skipped.
    const bool saved = FormHelper::runTransaction([&] {
        changed = StoreProfileEdits(edits, firmEdits());
        if (!changed.isEmpty())
            return;
        // COMPANY1 is written only when firm 1's name differs from the name shown at load.
        if (firmOneName != m_shownFirms[0].name)
            SetConfigValue(QStringLiteral("COMPANY1"), firmOneName);
        // The address is read back inside the same transaction, so the session takes the stored
        // value even when this save did not touch it.
        storedAddress = GetConfigValue(QStringLiteral("ADDRESS"));
    });
    // A failed transaction returns here and leaves the dialog open with everything as typed.
    if (!saved)
        return;
    if (!changed.isEmpty()) {
        showChangedMeanwhile(changed);
        return;
    }

    Session &session = Session::current();
    // A current firm outside 1 to 3 keeps its session name unchanged.
    if (session.currentFirm >= 1 && session.currentFirm <= 3)
        session.firmName = m_firms[session.currentFirm - 1].txtName->text();
    session.companyAddress = storedAddress;
    FormHelper::runGuarded([this, &session] {
        // A MainWindow parent rebuilds its firm menu; any other parent gets only the active count
        // from ReadFirmMenu.
        if (auto *window = qobject_cast<MainWindow *>(parentWidget()))
            window->showFirmMenu(); // counts the active firms as well
        else
            session.activeFirmCount = ReadFirmMenu().activeFirms;
    });
    accept();
}

QList<FirmEdit> CompanySetupDialog::firmEdits() const
{
    QList<FirmEdit> edits;
    for (int n = 1; n <= FirmCount; ++n) {
        const FirmBoxes &f = m_firms[n - 1];
        // Starts from a row with only the firm number set; every other field keeps its default
        // unless the firm is ticked.
        FirmRow row{.firm = n};
        if (f.chkActive->isChecked())
            row = {.firm = n,
                   .name = f.txtName->text(),
                   .active = true,
                   .regNo = f.txtRegNo->text(),
                   .shortName = f.txtShortName->text(),
                   .store = f.chkStore->isChecked(),
                   .acCode = SafeStrToInt(f.txtAccountCode->text())};
        else
            // A firm switched off keeps a placeholder name and loses its other details.
            row.name = n == 1 ? f.txtName->text() : QStringLiteral("PROVISION ") + QString::number(n);
        // Every firm goes in, changed or not, paired with its shown row so the store can tell
        // which fields moved here.
        edits.append({m_shownFirms[n - 1], row});
    }
    return edits;
}

void CompanySetupDialog::showChangedMeanwhile(const ProfileChangedMeanwhile &changed)
{
    // The boxes keep what was typed, the first of them takes the focus, and saving again
    // stores them over the other workstation's values.
    QStringList what;
    // Only the first field reported brings its page to the front and takes the focus.
    bool focused = false;
    const auto report = [&](const QString &label, const QString &stored, QWidget *box, int page) {
        what << QStringLiteral("%1 was changed at another workstation since the profile was opened: it is %2 now.")
                    .arg(label, stored);
        if (focused)
            return;
        focused = true;
        tabPages->setCurrentIndex(page);
        box->setFocus();
    };
    const auto quoted = [](const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); };
    for (const ConfigChangedMeanwhile &item : changed.items)
        for (ConfigBox &c : m_configBoxes)
            if (c.item == item.item) {
                // With shown set to the value now stored, the box's typed text still differs from
                // it, so the next save sends it again and expects this newer value.
                c.shown = item.stored;
                report(QStringLiteral("The item ") + item.item, quoted(item.stored), c.box, 0);
            }
    for (const FirmChangedMeanwhile &field : changed.firms) {
        // Updating the shown row makes the next firmEdits pair this field with the newer stored
        // value.
        setFirmField(m_shownFirms[field.firm - 1], field.field, field.stored);
        const FirmBoxes &f = m_firms[field.firm - 1];
        const QString company = QStringLiteral("Company ") + QString::number(field.firm);
        const QString stored = quoted(field.stored.toString());
        // Firms 1 to 3 live on page 0; the rest live on page 1.
        const int page = field.firm <= 3 ? 0 : 1;
        switch (field.field) {
        case FirmField::Name:
            report(QStringLiteral("The name of ") + company, stored, f.txtName, page);
            break;
        case FirmField::RegNo:
            report(QStringLiteral("Register %1 of %2").arg(field.firm).arg(company), stored, f.txtRegNo, page);
            break;
        case FirmField::ShortName:
            report(QStringLiteral("The Short Name of ") + company, stored, f.txtShortName, page);
            break;
        case FirmField::AcCode:
            report(QStringLiteral("The account code of ") + company, stored, f.txtAccountCode, page);
            break;
        // A tick holds one of two values: changed here, no third one can be stored meanwhile.
        case FirmField::Active:
        case FirmField::Store:
            break;
        }
    }
    // The whole report goes out as one message, joined by spaces.
    what << QStringLiteral("Nothing was saved. Save again to store what you typed.");
    Prompts::current().inform(what.join(QLatin1Char(' ')));
}
