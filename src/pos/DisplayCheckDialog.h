#pragma once
// "Display Check": every check not settled yet and not paid at its guest's check-out, of
// every firm, by table, the unprinted ones in yellow with blue text, and below them the lines
// of the selected check. From here an open check is printed (through the check entry form,
// which renumbers it into the bill series), a printed one settled, and the KOT report of one
// day printed.

#include "pos/CheckDialogs.h"

#include <QDialog>

class CutoffDateDialog;
class MasterGrid;
class QAction;

class DisplayCheckDialog : public QDialog {
    Q_OBJECT
public:
    // cutoffDate asks the day of the KOT report.
    explicit DisplayCheckDialog(CutoffDateDialog *cutoffDate, QWidget *parent = nullptr);

    // Also handed to the check entry form that prints a check.
    CheckDialogs dialogs = CheckDialogs::standard();

    MasterGrid *gridChecks;
    MasterGrid *gridLines;
    QAction *actKotDetail;
    QAction *actPrintCheck;
    QAction *actSettleCheck;

public slots:
    void reload();
    void printCheck();
    void settleCheck();
    void showKotReport();
    // The KOT report of the session's cut-off date, previewed (or printed: mode "Print").
    static void printKotReport(const QString &mode = QStringLiteral("Preview"));

private:
    void showLines();
    void reloadAt(const QString &invNo);

    CutoffDateDialog *m_cutoffDate;
};
