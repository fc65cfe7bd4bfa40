#pragma once
// The business-source dialog "Source Setup". Its key is drawn, never typed.

#include "frontoffice/MasterSetup.h"

class QLineEdit;

class SourceSetup : public MasterSetup {
    Q_OBJECT
public:
    explicit SourceSetup(QWidget *parent = nullptr);

    QLineEdit *txtSourceId;
    QLineEdit *txtSourceName;
    int sourceId = 0; // the key being edited or drawn

    void loadRow(const MasterGrid &grid) override;
    QString nameText() const override;

protected:
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return sourceId; }
};
