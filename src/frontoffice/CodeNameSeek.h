#pragma once
// The lookup of a master whose rows are a number and a name: room groups, business
// sources, item groups. A description gives its caption, columns and keys, how it loads
// for the search text and, where F6 adds a row, the master's dialog.

#include "frame/MasterSeek.h"

class MasterSetup;

class CodeNameSeek : public MasterSeek {
    Q_OBJECT
public:
    struct Description {
        QString caption;
        GridColumn code;
        GridColumn name;
        Behaviour behaviour;
        bool sortable = false; // a click on a title sorts the grid
        std::function<void(MasterGrid *grid, const QString &text)> load;
        std::function<MasterSetup *(QWidget *parent)> createSetup; // none: F6 adds nothing
    };

    explicit CodeNameSeek(const Description &description, QWidget *parent = nullptr);

    // The row taken on closing: 0 and an empty name when the grid was empty.
    int code = 0;
    QString name;

    void done(int result) override;

private:
    QString m_codeField;
    QString m_nameField;
};
