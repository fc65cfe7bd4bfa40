#pragma once
// The list form of a master whose rows are a code and a name: room groups, business
// sources, nationalities. A description gives its caption, table and columns, the rows
// that keep one from being deleted, its printed list and its dialog.

#include "frontoffice/MasterList.h"

#include <functional>

class CodeNameList : public MasterList {
    Q_OBJECT
public:
    struct Description {
        QString caption;
        QString table;
        GridColumn code;
        GridColumn name;
        bool typedCode = false; // the code is text (quoted), not a number
        QStringList dependents; // the "table.column"s whose rows keep a row from being deleted
        std::function<void()> printList;
        std::function<MasterSetup *(QWidget *parent)> createSetup;
    };

    explicit CodeNameList(const Description &description, QWidget *parent = nullptr);

    void deleteRecord() override;
    void printList() override;

protected:
    QString listSql(const QString &text) const override;
    MasterSetup *createSetup() override;

private:
    Description m_description;
};
