#pragma once
// "Change Effective Date": moves the business date of this run. The date is taken in
// BS or picked in AD; Enter in the picker sets it and closes the dialog. The stored
// business date stays as it is, so the next start brings it back. There is no cancel.

#include <QDialog>

class QDateEdit;
class QLineEdit;

class ChangeDateDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChangeDateDialog(QWidget *parent = nullptr);

    QLineEdit *txtBsDate;
    QDateEdit *dateAd;

public slots:
    void convertBs();        // Enter in the BS box
    void setEffectiveDate(); // Enter in the picker

protected:
    void showEvent(QShowEvent *event) override;
};
