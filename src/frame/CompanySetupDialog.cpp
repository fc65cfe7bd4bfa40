#include "frame/CompanySetupDialog.h"

#include "core/ConfigItems.h"
#include "core/Lookups.h"
#include "core/MainMenu.h"
#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/ConfigItemEditor.h"
#include "frame/FormHelper.h"
#include "frame/MainWindow.h"
#include "frame/NumberBox.h"
#include "platform/Database.h"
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

constexpr int TextLimit = 150;

QLineEdit *lineEdit(const QString &name, QWidget *parent, int maxLength = 0)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QString numbered(const char *name, int n)
{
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
    QWidget *companyPage = buildFirmPage(1, 3, grpBulk, btnSave);
    static_cast<QVBoxLayout *>(companyPage->layout())->insertWidget(1, buildAddressBlock());
    tabPages->addTab(companyPage, QStringLiteral("Company Setup"));
    tabPages->addTab(buildFirmPage(4, FirmCount, grpBulkMore, btnSaveMore), QStringLiteral("Addition Firm Setup"));
    grpBulk->setObjectName(QStringLiteral("grpBulk"));
    grpBulkMore->setObjectName(QStringLiteral("grpBulkMore"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSaveMore->setObjectName(QStringLiteral("btnSaveMore"));

    m_configBoxes = {{QStringLiteral("TELEPHONE1"), txtTelephone, {}},  {QStringLiteral("ADDRESS"), txtAddress, {}},
                     {QStringLiteral("VENUE"), txtVenue, {}},           {QStringLiteral("EMAIL"), txtEmail, {}},
                     {QStringLiteral("SUPERVISOR"), txtSupervisor, {}}, {QStringLiteral("WEBSITE"), txtWebSite, {}},
                     {QStringLiteral("BACKUP"), txtBackupName, {}}};

    itemEditor = new ConfigItemEditor(this);
    // An item stored by the item editor is the one the profile shows from now on, and its
    // box is no change of the profile's own; the address is the session's at once.
    connect(itemEditor, &ConfigItemEditor::valueStored, this, [this](const QString &item, const QString &value) {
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
    for (qsizetype i = 1; i < enterOrder.size(); ++i)
        setTabOrder(enterOrder[i - 1], enterOrder[i]);
    FormHelper::install(this);

    for (int n = 1; n <= 3; ++n)
        connect(m_firms[n - 1].txtName, &QLineEdit::textEdited, this, [this, n] { deriveNames(n); });
    connect(btnSave, &QPushButton::clicked, this, &CompanySetupDialog::save);
    connect(btnSaveMore, &QPushButton::clicked, this, &CompanySetupDialog::save);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(actChangeFirmName, &QAction::triggered, this, &CompanySetupDialog::unlockFirmNames);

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
        f.txtName = lineEdit(numbered("txtName", n), page, TextLimit);
        f.txtShortName = lineEdit(numbered("txtShortName", n), page);
        f.txtRegNo = lineEdit(numbered("txtRegNo", n), page, TextLimit);
        if (n > 3)
            FormHelper::keepUpperCase(f.txtRegNo);
        const int row = n - first + 1;
        firms->addWidget(f.chkActive, row, 0);
        firms->addWidget(f.txtName, row, 1);
        firms->addWidget(f.txtShortName, row, 2);
        firms->addWidget(new QLabel(QStringLiteral("Register ") + QString::number(n)), row, 3);
        firms->addWidget(f.txtRegNo, row, 4);

        f.chkStore = new QCheckBox(n <= 3 ? QStringLiteral("store") + QString::number(n)
                                          : QStringLiteral("store ") + QString::number(n));
        f.chkStore->setObjectName(numbered("chkStore", n));
        f.txtAccountCode = lineEdit(numbered("txtAccountCode", n), bulk);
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
    txtVenue = lineEdit(QStringLiteral("txtVenue"), block);
    txtSupervisor = lineEdit(QStringLiteral("txtSupervisor"), block, TextLimit);
    FormHelper::keepUpperCase(txtSupervisor);
    txtAddress = lineEdit(QStringLiteral("txtAddress"), block, TextLimit);
    txtTelephone = lineEdit(QStringLiteral("txtTelephone"), block, TextLimit);
    txtEmail = lineEdit(QStringLiteral("txtEmail"), block, TextLimit);
    txtWebSite = lineEdit(QStringLiteral("txtWebSite"), block, TextLimit);
    txtBackupName = lineEdit(QStringLiteral("txtBackupName"), block);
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
    const bool superUser = Session::current().userId == 1;
    grpBulk->setEnabled(superUser);
    grpBulkMore->setEnabled(superUser);

    Query q;
    q.add(QStringLiteral("select * from firms where firm<=10 order by firm "));
    for (q.open(); !q.eof(); q.next()) {
        const int n = q.integer(QStringLiteral("firm"));
        if (n < 1 || n > FirmCount)
            continue;
        m_firms[n - 1].chkStore->setChecked(q.boolean(QStringLiteral("store")));
        m_firms[n - 1].txtAccountCode->setText(SafeIntToStr(q.integer(QStringLiteral("ac_code"))));
    }
    for (int n = 1; n <= FirmCount; ++n) {
        FirmBoxes &f = m_firms[n - 1];
        f.chkActive->setChecked(FirmActive(n));
        FormHelper::makeReadOnly(f.chkActive);
        FormHelper::makeReadOnly(f.txtName);
        f.txtRegNo->setText(GetFirmRegNo(n));
        f.txtName->setText(LookupFirmName(n));
        f.txtShortName->setText(FirmShortName(n));
    }
    m_firmOneName = m_firms[0].txtName->text();
    FormHelper::makeReadOnly(txtAddress);
    // As stored now (the address too, not the one the login read): the save writes only the
    // boxes changed from these.
    for (ConfigBox &c : m_configBoxes) {
        c.shown = GetConfigValue(c.item);
        c.box->setText(c.shown);
    }
    itemEditor->load();
}

void CompanySetupDialog::deriveNames(int n)
{
    const QString name = m_firms[n - 1].txtName->text();
    m_firms[n - 1].txtShortName->setText(name.left(4));
    if (n == 1)
        txtBackupName->setText(QStringLiteral("BK-") + name.left(6) + QLatin1Char('-'));
}

void CompanySetupDialog::unlockFirmNames()
{
    if (!m_askMasterPassword || !m_askMasterPassword(this))
        return;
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
    for (int n = 2; n <= 3; ++n)
        if (m_firms[n - 1].chkActive->isChecked() && m_firms[n - 1].txtName->text().isEmpty()) {
            Prompts::current().inform(QStringLiteral("Firm") + QString::number(n) + QStringLiteral(" Empty"));
            return;
        }
    // An unticked firm saves account code 0 whatever its box holds.
    for (int n = 1; n <= FirmCount; ++n) {
        QLineEdit *code = m_firms[n - 1].txtAccountCode;
        if (!m_firms[n - 1].chkActive->isChecked() || NumberBox::value(code))
            continue;
        tabPages->setCurrentIndex(n <= 3 ? 0 : 1);
        NumberBox::check(code);
        return;
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Change Company Setup")))
        return;

    const QString firmOneName = m_firms[0].txtName->text();
    QList<ConfigEdit> edits;
    for (const ConfigBox &c : m_configBoxes)
        if (c.box->text() != c.shown)
            edits.append({c.item, c.shown, c.box->text()});
    std::optional<ConfigChangedMeanwhile> changed;
    QString storedAddress;
    const bool saved = FormHelper::runTransaction([&] {
        changed = StoreConfigEdits(edits);
        if (changed)
            return;
        if (firmOneName != m_firmOneName)
            SetConfigValue(QStringLiteral("COMPANY1"), firmOneName);
        for (int n = 1; n <= FirmCount; ++n) {
            const FirmBoxes &f = m_firms[n - 1];
            if (f.chkActive->isChecked())
                UpdateFirm({.firm = n,
                            .name = f.txtName->text(),
                            .active = true,
                            .regNo = f.txtRegNo->text(),
                            .shortName = f.txtShortName->text(),
                            .store = f.chkStore->isChecked(),
                            .acCode = SafeStrToInt(f.txtAccountCode->text())});
            else
                // A firm switched off keeps a placeholder name and loses its other details.
                UpdateFirm(
                    {.firm = n, .name = n == 1 ? firmOneName : QStringLiteral("PROVISION ") + QString::number(n)});
        }
        storedAddress = GetConfigValue(QStringLiteral("ADDRESS"));
    });
    if (!saved)
        return;
    if (changed) {
        // The box keeps what was typed; saving again stores it over the other workstation's.
        for (ConfigBox &c : m_configBoxes)
            if (c.item == changed->item) {
                c.shown = changed->stored;
                tabPages->setCurrentIndex(0);
                c.box->setFocus();
            }
        Prompts::current().inform(QStringLiteral("The item %1 was changed at another workstation since the profile was "
                                                 "opened: it is \"%2\" now. Nothing was saved. Save again to store "
                                                 "what you typed.")
                                      .arg(changed->item, changed->stored));
        return;
    }

    Session &session = Session::current();
    if (session.currentFirm >= 1 && session.currentFirm <= 3)
        session.firmName = m_firms[session.currentFirm - 1].txtName->text();
    session.companyAddress = storedAddress;
    FormHelper::runGuarded([this, &session] {
        if (auto *window = qobject_cast<MainWindow *>(parentWidget()))
            window->showFirmMenu(); // counts the active firms as well
        else
            session.activeFirmCount = ReadFirmMenu().activeFirms;
    });
    accept();
}
