#include "pos/CopiesDialog.h"

#include "frame/FormHelper.h"
#include "frame/Lookups.h"
#include "frame/NumberRoutines.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

CopiesDialog::CopiesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopiesDialog"));
    setWindowTitle(QStringLiteral("No of Copies"));
    txtCopies = new QLineEdit;
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    txtCopies->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtCopies));
    // The configured value is shown as stored, even when it is no whole number.
    txtCopies->setText(GetConfigValue(QStringLiteral("INVCOPY")));
    // The box says what it asks: the caption stands beside it.
    auto *layout = new QFormLayout(this);
    layout->addRow(windowTitle(), txtCopies);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FormHelper::install(this);
    FormHelper::onEnter(txtCopies, [this] { accept(); });
}

int CopiesDialog::copies() const
{
    return SafeStrToInt(txtCopies->text());
}

int CopiesDialog::ask(QWidget *parent)
{
    CopiesDialog dialog(parent);
    dialog.exec();
    return dialog.copies();
}
