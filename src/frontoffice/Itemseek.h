#pragma once
// Unit Itemseek: the sale-item lookup "Item Search". An empty search box on return means
// that no item was taken, whatever the result fields hold.

#include "frontoffice/MasterSeek.h"

class TItemSeek_frm : public MasterSeek {
    Q_OBJECT
public:
    explicit TItemSeek_frm(QWidget *parent = nullptr);

    int ItemId = 0;
    QString Particular;
    double Rate = 0;

    // The lookup's statement: WithTax is the rate with the configured service charge and VAT.
    static QString seekSql(const QString &Text);

protected:
    void reload(const QString &Text) override;
    void takeRow(int row) override;
};
