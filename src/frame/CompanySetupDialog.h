#pragma once
// "Company Profile": names the ten firms that share the database and switches them on or
// off, keeps the company's address block, and edits the configuration items marked as
// editable. The firm names stay locked until the master password is given; the session
// and the main window take the new names only once the save has committed. The firms and
// the address block show what is stored when the profile opens, and the save writes only
// the items and the firms' fields changed in it, so what another workstation set meanwhile
// stays. Where a field changed here was also changed there, the save writes nothing at all
// and names every such field with its stored value; the boxes keep what was typed, and a
// second save stores it.

#include "core/ConfigItems.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class ConfigItemEditor;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class CompanySetupDialog : public QDialog {
    Q_OBJECT
public:
    // askMasterPassword answers whether the master password was given (it guards the names).
    using MasterPasswordQuestion = std::function<bool(QWidget *owner)>;
    CompanySetupDialog(QWidget *parent, MasterPasswordQuestion askMasterPassword);

    static constexpr int FirmCount = 10;
    // The boxes of one firm; their object names end in the firm number ("txtName2").
    struct FirmBoxes {
        QCheckBox *chkActive = nullptr;
        QLineEdit *txtName = nullptr;
        QLineEdit *txtShortName = nullptr;
        QLineEdit *txtRegNo = nullptr;
        QCheckBox *chkStore = nullptr;
        QLineEdit *txtAccountCode = nullptr;
    };
    const FirmBoxes &firm(int n) const { return m_firms.at(n - 1); }

    QTabWidget *tabPages;
    QGroupBox *grpBulk;
    QGroupBox *grpBulkMore;
    QLineEdit *txtVenue;
    QLineEdit *txtSupervisor;
    QLineEdit *txtAddress;
    QLineEdit *txtTelephone;
    QLineEdit *txtEmail;
    QLineEdit *txtWebSite;
    QLineEdit *txtBackupName;
    QPushButton *btnSave;
    QPushButton *btnSaveMore;
    QPushButton *btnClose;
    QAction *actChangeFirmName;
    ConfigItemEditor *itemEditor;

public slots:
    void save();
    void unlockFirmNames();

private:
    QWidget *buildFirmPage(int first, int last, QGroupBox *&bulk, QPushButton *&saveButton);
    QWidget *buildAddressBlock();
    void load();
    void deriveNames(int n);
    // The rows the save makes of the boxes, firm by firm.
    QList<FirmEdit> firmEdits() const;
    // Takes what another workstation stored into the values shown, and says what it was.
    void showChangedMeanwhile(const ProfileChangedMeanwhile &changed);

    // An item of the address block, its box and the value the box showed.
    struct ConfigBox {
        QString item;
        QLineEdit *box;
        QString shown;
    };
    std::vector<ConfigBox> m_configBoxes;
    std::array<FirmBoxes, FirmCount> m_firms;
    std::array<FirmRow, FirmCount> m_shownFirms; // as stored when shown; COMPANY1 takes a changed firm 1 name
    MasterPasswordQuestion m_askMasterPassword;
};
