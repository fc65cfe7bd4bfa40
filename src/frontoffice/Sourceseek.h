#pragma once
// Unit Sourceseek: the business-source lookup "Source Search"; F6 adds a source.

#include "frontoffice/MasterSeek.h"

class TSourceseek_frm : public MasterSeek {
    Q_OBJECT
public:
    explicit TSourceseek_frm(QWidget *parent = nullptr);

    int SourceId = 0;
    QString SourceName;

protected:
    void reload(const QString &Text) override;
    void takeRow(int row) override;
    MasterSetup *createSetup() override;
};
