#pragma once
// The sale-item lookup "Item Search". An empty search box on return means
// that no item was taken, whatever the result fields hold.

#include "frontoffice/MasterSeek.h"

class ItemSeek : public MasterSeek {
    Q_OBJECT
public:
    explicit ItemSeek(QWidget *parent = nullptr);

    int itemId = 0;
    QString particular;
    double rate = 0;

    // The lookup's statement: WithTax is the rate with the configured service charge and VAT.
    static QString seekSql(const QString &text);

protected:
    void reload(const QString &text) override;
    void takeRow(int row) override;
};
