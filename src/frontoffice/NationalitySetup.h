#pragma once
// The nationality dialog "National Add/Edit". The code is typed when a
// nationality is added and cannot change afterwards.

#include "frontoffice/MasterSetup.h"

class QLineEdit;

class NationalitySetup : public MasterSetup {
    Q_OBJECT
public:
    explicit NationalitySetup(QWidget *parent = nullptr);

    QLineEdit *txtNatId;
    QLineEdit *txtNationality;

    QString nameText() const override;

protected:
    void showRow(const RowValues &row) override;
    void prepare() override;
    bool canSave() override;
    void saveRecord() override;
    QVariant savedKey() const override;

private:
    QString m_storedNatId; // the code of the row being edited
};
