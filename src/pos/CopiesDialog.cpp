#include "pos/CopiesDialog.h"

#include "core/Lookups.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"

#include <QFormLayout>
#include <QLineEdit>

CopiesDialog::CopiesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopiesDialog"));
    setWindowTitle(QStringLiteral("No of Copies"));
    txtCopies = new QLineEdit;
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    NumberBox::install(txtCopies, NumberRule::copies());
    // The configured value is shown as stored, even when it is no whole number.
    txtCopies->setText(GetConfigValue(QStringLiteral("INVCOPY")));
    // The box says what it asks: the caption stands beside it.
    auto *layout = new QFormLayout(this);
    layout->addRow(windowTitle(), txtCopies);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormHelper::install(this);
    FormHelper::onEnter(txtCopies, [this] {
        if (NumberBox::check(txtCopies))
            accept();
    });
}

int CopiesDialog::copies() const
{
    return static_cast<int>(NumberBox::value(txtCopies).value_or(0));
}

int CopiesDialog::ask(QWidget *parent)
{
    CopiesDialog dialog(parent);
    dialog.exec();
    return dialog.copies();
}
