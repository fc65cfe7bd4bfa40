#pragma once
// Unit Nationseek: the nationality lookup; F6 adds a nationality.

#include "frontoffice/MasterSeek.h"

class TNationseek_frm : public MasterSeek {
    Q_OBJECT
public:
    explicit TNationseek_frm(QWidget *parent = nullptr);

    QString NatId;
    QString Nationality;

protected:
    void reload(const QString &Text) override;
    void takeRow(int row) override;
    MasterSetup *createSetup() override;
};
