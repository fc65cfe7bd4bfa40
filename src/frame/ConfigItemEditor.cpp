#include "frame/ConfigItemEditor.h"

#include "frame/FormHelper.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

bool mustBeNumber(const QString &item)
{
    return item.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0 ||
           item.compare(QLatin1String("SERVICECHARGE"), Qt::CaseInsensitive) == 0;
}

// What the login's conversion accepts (blanks around the number are ignored there too).
bool isNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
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
    btnUpdateValue = new QPushButton(QStringLiteral("&Update Value"));
    btnUpdateValue->setObjectName(QStringLiteral("btnUpdateValue"));
    btnUpdateValue->setAutoDefault(false);
    txtDescription = new QPlainTextEdit;
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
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
    const QSignalBlocker quiet(cboItem);
    cboItem->clear();
    m_values.clear();
    m_descriptions.clear();
    Query q;
    q.add(QStringLiteral("select * from config where edited=1 order by sn"));
    for (q.open(); !q.eof(); q.next()) {
        cboItem->addItem(q.str(QStringLiteral("item")));
        m_values << q.str(QStringLiteral("value"));
        m_descriptions << q.str(QStringLiteral("description"));
    }
    // Nothing is picked until the user picks an item.
    cboItem->setCurrentIndex(-1);
    txtValue->clear();
    txtDescription->clear();
}

void ConfigItemEditor::showItem(int index)
{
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
    if (mustBeNumber(item) && !isNumber(value)) {
        Prompts::current().inform(item + QStringLiteral(" must be a number."));
        return;
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Update Value")))
        return;
    const bool stored = FormHelper::runTransaction([&] {
        Query q;
        q.add(QStringLiteral("update config set value=:value where item=:item"));
        q.bind(QStringLiteral("value"), value.trimmed()).bind(QStringLiteral("item"), item);
        q.exec();
    });
    if (!stored)
        return;
    m_values[index] = value;
    emit valueStored(item, value.trimmed());
}
