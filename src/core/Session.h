#pragma once
// What the login, the company profile and the date dialogs establish for the run: the
// user, the alias and business date, the firm and fiscal period, the company's address
// block, the configuration read at login and the report period. Every form reads it
// through Session::current(); the login installs a fresh one, and so do the tests.

#include <QDate>
#include <QString>

class Session {
public:
    static Session &current();
    static void install(const Session &session);

    // The user and the database.
    int userId = 0; // 1 is the super user
    QString userName;
    int logSno = 0; // this login's userlog.sno
    QString alias;
    QDate loginDate; // the business date
    // CURRENT_DATE as the login read it; loginDate differs once "Change Effective Date" set it.
    QDate storedBusinessDate;
    QString serverType = QStringLiteral("SQL");

    // The firm and its fiscal period.
    int currentFirm = 1;
    QString firmName;
    QString firmType;
    QString fiscalPrefix;
    int activeFirmCount = 0;
    QDate fiscalStart;
    QDate fiscalEnd;
    QDate firstFiscalStart;

    // The company.
    QString companyAddress;
    QString companyPhone;
    QString email;
    QString website;

    // The configuration read at login.
    double vatPercent = 0;
    double serviceChargePercent = 0;
    QString backupPath;
    // The switches as stored, blanks included; read them through the typed values below,
    // which compare them exactly (FOUR-DIGIT "YES " is not "YES").
    struct StoredSwitches {
        QString fourDigit;    // FOUR-DIGIT
        QString basedOn;      // BASEDON
        QString directSettle; // DIRECTSETTLE
        QString rateEdit;     // RATEEDIT
        QString paperSize;    // PAPER_SIZE
        QString passCheck;    // PASS-CHECK
    };
    StoredSwitches config;

    enum class PaperSize { Full, Small }; // the bill on A4, or on the narrow roll ("SMALL")
    bool fourDigitAmounts() const { return config.fourDigit == QLatin1String("YES"); } // whole units
    bool checksByTable() const { return config.basedOn == QLatin1String("TABLE"); }    // check entry starts on a table
    bool directSettle() const { return config.directSettle == QLatin1String("YES"); }
    bool rateEdit() const { return config.rateEdit == QLatin1String("YES"); }   // every item's rate can change
    bool passCheck() const { return config.passCheck == QLatin1String("YES"); } // the letters-and-others rule
    PaperSize paperSize() const
    {
        return config.paperSize == QLatin1String("SMALL") ? PaperSize::Small : PaperSize::Full;
    }

    // The report period: fromDate, toDate and cutoffDate are AD dates whatever calendar
    // they were typed in; dateType ("BS" or "AD") is the calendar the reports show.
    QDate fromDate;
    QDate toDate;
    QDate cutoffDate;
    QString dateType = QStringLiteral("BS");

    // The fiscal-year bounds from FiscalYr for config PREFIX: fiscalPrefix, fiscalStart,
    // fiscalEnd and firstFiscalStart.
    void loadFiscalYear();
    // vatPercent and serviceChargePercent from config VAT and SERVICECHARGE; throws, with
    // both unchanged, when either is no number.
    void loadTaxPercents();
    // The company's address block and the other configuration items the login reads.
    void loadConfiguration();
    // The period of a business date: from the first day of its BS month to the date.
    // False, with the period unchanged, when the date has no calendar row.
    bool setReportPeriod(const QDate &businessDate);
    // currentFirm with its name and type from table firms.
    void selectFirm(int firm);
};
