/*
 * Declares the item-group lookup, whose result fields are filled from the current grid row.
 */
#pragma once
// The item-group lookup.

#include "frontoffice/MasterSeek.h"

class ItemGroupSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit ItemGroupSeek(QWidget *parent = nullptr);

    int groupId = 0;
    QString groupName;

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
};
