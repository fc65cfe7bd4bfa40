/*
 * Builds the shared frame of the check-out and room-change dialogs: a menu bar with the exit item,
 * a form layout that subclasses fill with boxes, and a post and a close button. takeStay copies a
 * picker's stay into the boxes and chkInId, and a showing the program asks for calls the
 * subclass's prepareNew.
 */
#include "frontoffice/FrontDeskForm.h"

#include "frame/FormHelper.h"
#include "frame/MasterSeek.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QPushButton *button(QWidget *form, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, form);
    b->setObjectName(name);
    // With auto-default, Enter presses whichever button has the focus, so the keyboard path can
    // end on either one.
    b->setAutoDefault(true);
    return b;
}

} // namespace

FrontDeskForm::FrontDeskForm(const QString &caption, const QString &exitCaption, const Button &post,
                             const Button &close, QWidget *parent)
    : QDialog(parent), m_post(button(this, post.name, post.text)), m_close(button(this, close.name, close.text)),
      m_fields(new QFormLayout)
{
    setWindowTitle(caption);
    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar, this, exitCaption);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_post);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(m_fields);
    layout->addLayout(buttons);
    // Only closing is wired here; nothing in this class connects the post button.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit *FrontDeskForm::addBox(const QString &name, Entry entry)
{
    // The box is not put into any layout here; the caller adds it where its form wants it.
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    if (entry == Entry::Filled)
        FormHelper::makeReadOnly(box, true, FormHelper::Focus::Taken);
    return box;
}

void FrontDeskForm::takeStay(const MasterSeek &picker, QLineEdit *roomBox)
{
    // Room and guest id go through toInt, so a missing value shows as 0 rather than as an empty
    // box.
    roomBox->setText(QString::number(picker.taken(QStringLiteral("roomno")).toInt()));
    txtGuestId->setText(QString::number(picker.taken(QStringLiteral("guestid")).toInt()));
    txtGuestName->setText(picker.taken(QStringLiteral("guestname")).toString());
    chkInId = picker.taken(QStringLiteral("chkinid")).toString();
}

void FrontDeskForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // keeps what was already entered.
    if (!event->spontaneous())
        prepareNew();
}
