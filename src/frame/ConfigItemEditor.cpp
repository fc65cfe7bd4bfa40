/*
 * Lists the config rows flagged edited=1, keeping three lists that share the combo's indexes: the
 * value the editor shows, the value as stored, and the description. Picking an item copies its
 * value and description into the boxes. Update Value checks numeric items against ruleOf, asks for
 * confirmation, and gives StoreConfigEdits the item, the known stored value and the trimmed new
 * value inside a transaction. A conflict refreshes both lists and tells the user what is stored; a
 * clean store updates them and emits valueStored.
 */
#include "frame/ConfigItemEditor.h"

#include "core/ConfigItems.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The items the program reads as numbers: the percents the login converts and proposes
// for new items, and the copies the bill's prompt proposes.
std::optional<NumberRule> ruleOf(const QString &item)
{
    // Names match ignoring case; any other item has no rule and takes any text.
    if (item.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0)
        return NumberRule::percent(QStringLiteral("a VAT percent"));
    if (item.compare(QLatin1String("SERVICECHARGE"), Qt::CaseInsensitive) == 0)
        return NumberRule::percent(QStringLiteral("a service charge percent"));
    if (item.compare(QLatin1String("INVCOPY"), Qt::CaseInsensitive) == 0)
        return NumberRule::copies();
    return std::nullopt;
}

} // namespace

ConfigItemEditor::ConfigItemEditor(QWidget *parent) : QGroupBox(QStringLiteral("Configuration Setup"), parent)
{
    setObjectName(QStringLiteral("grpConfiguration"));
    cboItem = new QComboBox;
    cboItem->setObjectName(QStringLiteral("cboItem"));
    cboItem->setEditable(false);
    cboItem->setMinimumWidth(200);
    txtValue = new QLineEdit;
    txtValue->setObjectName(QStringLiteral("txtValue"));
    FormHelper::limitToColumn(txtValue, QStringLiteral("config"), QStringLiteral("value"));
    btnUpdateValue = new QPushButton(QStringLiteral("&Update Value"));
    btnUpdateValue->setObjectName(QStringLiteral("btnUpdateValue"));
    btnUpdateValue->setAutoDefault(false);
    txtDescription = new QPlainTextEdit;
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    FormHelper::makeReadOnly(txtDescription);
    txtDescription->setMaximumHeight(60);

    auto *description = new QGroupBox(QStringLiteral("Description"));
    description->setObjectName(QStringLiteral("grpDescription"));
    auto *descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->addWidget(txtDescription);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Item"), cboItem);
    fields->addRow(QStringLiteral("Values"), txtValue);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addWidget(btnUpdateValue);
    layout->addWidget(description, 1);

    connect(cboItem, &QComboBox::currentIndexChanged, this, &ConfigItemEditor::showItem);
    connect(btnUpdateValue, &QPushButton::clicked, this, &ConfigItemEditor::updateValue);
}

void ConfigItemEditor::load()
{
    // The blocker keeps currentIndexChanged quiet through the clearing, the filling and the reset
    // to -1, so showItem never runs against half-filled lists.
    const QSignalBlocker quiet(cboItem);
    cboItem->clear();
    m_values.clear();
    m_stored.clear();
    m_descriptions.clear();
    Query q;
    q.add(QStringLiteral("select * from config where edited=1 order by sn"));
    // The rows are appended in "sn" order, so combo entry i matches index i of all three lists.
    for (q.open(); !q.eof(); q.next()) {
        cboItem->addItem(q.str(QStringLiteral("item")));
        m_values << q.str(QStringLiteral("value"));
        m_stored << m_values.last();
        m_descriptions << q.str(QStringLiteral("description"));
    }
    // Nothing is picked until the user picks an item.
    cboItem->setCurrentIndex(-1);
    txtValue->clear();
    txtDescription->clear();
}

void ConfigItemEditor::showItem(int index)
{
    // Index -1 arrives when nothing is picked.
    if (index < 0 || index >= m_values.size())
        return;
    txtValue->setText(m_values[index]);
    txtDescription->setPlainText(m_descriptions[index]);
}

void ConfigItemEditor::updateValue()
{
    const int index = cboItem->currentIndex();
    if (cboItem->currentText().isEmpty() || index < 0)
        return;
    const QString item = cboItem->currentText().trimmed();
    const QString value = txtValue->text();
    // An empty value is no number either: the login could not read a percent.
    if (const std::optional<NumberRule> rule = ruleOf(item);
        rule && (value.trimmed().isEmpty() || !rule->read(value))) {
        Prompts::current().inform(rule->message());
        txtValue->setFocus();
        txtValue->selectAll();
        return;
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Update Value")))
        return;
    QList<ConfigChangedMeanwhile> changed;
    const bool stored = FormHelper::runTransaction([&] {
        // The value the editor knows as stored goes in as the expected one, and the new value goes
        // in trimmed.
        changed = StoreConfigEdits({{item, m_stored[index], value.trimmed()}});
    });
    if (!stored)
        return;
    if (!changed.isEmpty()) {
        // The box keeps what was typed; left as picked, it shows what is stored now.
        const QString now = changed.first().stored;
        // If the box still holds the value shown when the item was picked, it switches to the
        // stored value; any text typed since stays in the box.
        if (value == m_values[index])
            txtValue->setText(now);
        m_values[index] = now;
        m_stored[index] = now;
        Prompts::current().inform(QStringLiteral("The item %1 was changed at another workstation meanwhile: it is "
                                                 "\"%2\" now. Nothing was saved. Update again to store what you "
                                                 "typed.")
                                      .arg(item, now));
        txtValue->setFocus();
        return;
    }
    // The shown list keeps the text as typed and the stored list keeps it trimmed: " 13 " stays "
    // 13 " in the box but is stored and emitted as "13".
    m_values[index] = value;
    m_stored[index] = value.trimmed();
    emit valueStored(item, value.trimmed());
}
