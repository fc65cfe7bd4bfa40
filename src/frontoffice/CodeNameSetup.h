#pragma once
// The add/edit dialog of a master whose rows are a drawn number and a name: room groups,
// business sources, item groups. The number is drawn when the dialog opens to add a row
// and drawn again under the write lock when it saves, so two workstations never store the
// same one; its box only shows it. A description says the rest: caption, boxes, texts,
// how the number is drawn and how a row is written.

#include "frame/GridColumns.h"
#include "frontoffice/MasterSetup.h"

#include <functional>

class CodeNameSetup : public MasterSetup {
    Q_OBJECT
public:
    struct Description {
        QString caption;
        Question question;
        QString saveText = QStringLiteral("&Save && Exit");
        QString cancelText = QStringLiteral("&Cancel &&Exit");
        GridColumn code; // the list's column; its title labels the box
        QString codeBox; // the boxes' object names
        GridColumn name;
        QString nameBox;
        int nameLength;
        int nameWidth;       // the name box's least width
        QString nameMissing; // the message for an empty name
        QString rowName;     // "Room group": the row in messages, with its number
        std::function<int()> drawCode;
        RowReader readRow; // the row of a number as stored
        // The writes of one save, inside its transaction.
        std::function<void(SaveMode mode, int code, const QString &name)> write;
    };

    explicit CodeNameSetup(const Description &description, QWidget *parent = nullptr);

    QLineEdit *txtCode;
    QLineEdit *txtName;
    int code = 0; // the number being edited or drawn

    QString nameText() const override;

protected:
    void showRow(const RowValues &row) override;
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return code; }

private:
    Description m_description;
};
