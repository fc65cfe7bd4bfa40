#pragma once
// The group "Configuration Setup": picks one of the configuration items flagged as
// editable, shows its value and description, and stores a new value. The items read as
// numbers take only a number in their range: VAT and SERVICECHARGE a percent from 0 to
// 100 (one bad value would stop every user from logging in, or propose a VAT of -5 % for
// new items), INVCOPY the copies the bill's prompt takes. A stored value takes effect
// where the item is read, most at the next login. "&Update Value" stores only over the
// value the editor knows as stored; when another workstation changed the item meanwhile it
// writes nothing and says what is stored, and a second update stores what was typed.

#include <QGroupBox>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ConfigItemEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit ConfigItemEditor(QWidget *parent = nullptr);

    // The editable items in their order, with their values and descriptions (the values
    // as last stored from this editor, untrimmed, or as found stored at another update).
    void load();
    const QStringList &itemValues() const { return m_values; }
    const QStringList &itemDescriptions() const { return m_descriptions; }

    QComboBox *cboItem;
    QLineEdit *txtValue;
    QPlainTextEdit *txtDescription;
    QPushButton *btnUpdateValue;

public slots:
    void updateValue();

signals:
    // A value was stored (trimmed, as the database now holds it).
    void valueStored(const QString &item, const QString &value);

private:
    void showItem(int index);

    QStringList m_values;
    QStringList m_stored; // the values as the database holds them, to store over
    QStringList m_descriptions;
};
