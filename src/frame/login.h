#pragma once
// Unit login: the logged-in user's state and the one-value lookups every form uses
// (the two calendars, the configuration table, the firms and the fiscal-period check).

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <optional>

class Query;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The logged-in user's state. The login form (TLoginfrm) carries these public fields;
// routines and tests reach them through Loginfrm, which also works before any form exists.
class LoginFields {
public:
    virtual ~LoginFields() = default;

    int UserId = 0;
    QDate LoginDate;
    int LogSno = 0;
    QString ServerType = QStringLiteral("SQL");
    QString BasedOn;
    QString DirectSettle;
    QString RateEdit;
    QString PaperSize;
    QString PassCheck;
    QString BackupPath;
    QString Website;
    QString Email;
    QString FourDigit;
    int ActiveFirmCount = 0;
    QColor NormalColor = QColor(255, 255, 255);
    QColor FocusColor = QColor(255, 255, 0);

    // The texts of the login form's boxes that other forms read: the alias in use
    // (ComboBox1), the user name (edtUserName), the password (Edit1) and the business
    // date shown in "Today" (DateTimePicker1). The form overrides these with its controls.
    virtual QString aliasText() const { return m_alias; }
    virtual void setAliasText(const QString &alias) { m_alias = alias; }
    virtual QString userNameText() const { return m_userName; }
    virtual void setUserNameText(const QString &name) { m_userName = name; }
    virtual QString passwordText() const { return m_password; }
    virtual QDate todayDate() const { return m_today; }
    virtual void setTodayDate(const QDate &date) { m_today = date; }

protected:
    QString m_alias;
    QString m_userName;
    QString m_password;
    QDate m_today;
};

extern LoginFields *Loginfrm;

// The login form "Security Check": the alias, the business date, the user and the password.
// Leaving the alias box connects the data module to the alias; the login records the
// login in userlog, loads the configuration and shows the main window modally. The form
// closing (finished) ends the program. While it exists, Loginfrm is this form.
class TLoginfrm : public QDialog, public LoginFields {
    Q_OBJECT
public:
    explicit TLoginfrm(QWidget *parent = nullptr);
    ~TLoginfrm() override;

    QString aliasText() const override;
    void setAliasText(const QString &alias) override;
    QString userNameText() const override;
    void setUserNameText(const QString &name) override;
    QString passwordText() const override;
    QDate todayDate() const override;
    void setTodayDate(const QDate &date) override;

    QComboBox *ComboBox1;
    QDateEdit *DateTimePicker1;
    QLineEdit *edtUserName;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;

public slots:
    void ComboBox1Exit();
    void edtUserNameExit();
    void Button1Click();
    void Button2Click();

protected:
    // Shows the main window modally and returns when it closes.
    virtual void ShowMainWindow();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void logIn();
    void wrongPassword();
    void endProgram();
};

// A row of userlist as the login finds it by name.
struct LoginUser {
    int userId = 0;
    QString userName;
    QString password; // as stored: scrambled character codes
};

// The user a typed name stands for: the name equal to it ignoring case, otherwise the
// first name in table order that begins with it; nothing for an empty name.
std::optional<LoginUser> FindLoginUser(const QString &typedName);

// Stored user and master passwords: XOR with the key byte 0xB7, then character codes.
QString ScramblePassword(const QString &text);
QString UnscramblePassword(const QString &codes); // throws on a damaged value

// The login's comparison: only the letters a to z count as their capitals.
bool LoginPasswordMatches(const QString &typed, const QString &storedCodes); // throws on a damaged value

// Process-wide values of unit login.
extern int CurrentFirm;
extern QString FirmName;
extern QString FirmType;
extern QString FiscalPrefix;
extern QDate FiscalStart;
extern QDate FiscalEnd;
extern QDate FirstFiscalStart;
extern QString CompanyAddress;
extern QString CompanyPhone;
extern double VatPercent;
extern double ItemServiceChargePercent;
extern QDate FromDate;
extern QDate ToDate;
extern QDate CutoffDate;
extern QString DateType;
extern int LoginAttempts;
extern int CopiesToPrint;
extern int MasterPwOk;
extern Query *LookupQuery; // the lookups' scratch query, alive only during a call

// The zero date-time of the lookups: what BsToAdDate gives for a BS date without a row.
QDate ZeroDate();

QString AdToBsDate(const QDate &ad);
QString AdToBsDate(const QDateTime &ad); // a time part finds no row: empty text
QDate BsToAdDate(const QString &bs);
bool IsValidBsDate(const QString &bs);
QString BsMonthName(const QDate &ad);
QDate DateOnly(const QDateTime &d);
QString GetConfigValue(const QString &item); // exactly as stored, blanks included
QString GetFirmName(int firm);               // also sets FirmName
QString LookupFirmName(int firm);
QString GetFirmType(int firm);               // also sets FirmType
QString GetFirmRegNo(int firm);
bool CheckFiscalPeriod(const QDateTime &d);   // warns "The Date Is Beyond Fiscal Period"
bool CheckFiscalPeriod(const QDate &d);

// The state the login loads after a good password: the fiscal-year bounds from FiscalYr
// and the configuration items into the fields and globals (steps after the login log).
void LoadFiscalYear();
void LoadLoginConfig();
// The report period of a business date: FromDate = first day of its BS month,
// ToDate = CutoffDate = the business date. False when the date has no calendar row.
bool SetReportPeriod(const QDate &loginDate);
