/*
 * Declares the nationality lookup; natId and nationality hold the row in the grid when it closed.
 */
#pragma once
// The nationality lookup; F6 adds a nationality.

#include "frontoffice/MasterSeek.h"

class NationalitySeek : public MasterSeek {
    Q_OBJECT
public:
    explicit NationalitySeek(QWidget *parent = nullptr);

    QString natId;
    QString nationality;

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
    MasterSetup *createSetup() override;
};
