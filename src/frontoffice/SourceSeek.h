#pragma once
// The business-source lookup "Source Search"; F6 adds a source.

#include "frontoffice/MasterSeek.h"

class SourceSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit SourceSeek(QWidget *parent = nullptr);

    int sourceId = 0;
    QString sourceName;

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
    MasterSetup *createSetup() override;
};
