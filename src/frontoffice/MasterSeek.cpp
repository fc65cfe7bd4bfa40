#include "frontoffice/MasterSeek.h"

#include "frame/FormHelper.h"
#include "frontoffice/MasterSetup.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

MasterSeek::MasterSeek(const QString &caption, const QList<GridColumn> &columns, const Behaviour &behaviour,
                       QWidget *parent)
    : QDialog(parent), m_behaviour(behaviour)
{
    setWindowTitle(caption);
    resize(560, 420);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(behaviour.searchBoxName);
    DBGrid1 = new MasterGrid(columns, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(DBGrid1, 1);

    FormHelper::install(this);
    Edit1->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textEdited, this, &MasterSeek::load);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        copyName();
        accept();
    });
}

void MasterSeek::done(int result)
{
    takeRow(DBGrid1->currentRowIndex());
    QDialog::done(result);
}

void MasterSeek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    Edit1->clear();
    load(QString());
    Edit1->setFocus();
}

void MasterSeek::load(const QString &Text)
{
    FormHelper::runGuarded([&] { reload(Text); });
}

void MasterSeek::copyName()
{
    if (!m_behaviour.nameField.isEmpty() && DBGrid1->currentRowIndex() >= 0)
        Edit1->setText(DBGrid1->current(m_behaviour.nameField).toString());
}

void MasterSeek::addThroughDialog()
{
    std::unique_ptr<MasterSetup> setup(createSetup());
    if (!setup)
        return;
    setup->Mode = QStringLiteral("Insert");
    setup->FromList = 0;
    setup->exec();
    load(setup->nameText());
}

bool MasterSeek::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched == DBGrid1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
            key == Qt::Key_Home || key == Qt::Key_End)
            copyName();
        return false;
    }
    if (event->type() != QEvent::KeyPress || (watched != Edit1 && watched != DBGrid1))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        if (!m_behaviour.escapeSwitches)
            return false;
        if (watched == Edit1)
            DBGrid1->setFocus();
        else
            Edit1->setFocus();
        return true;
    case Qt::Key_Down:
        if (watched != Edit1)
            return false;
        DBGrid1->setFocus();
        return true;
    case Qt::Key_F6:
        if (watched != Edit1)
            return false;
        addThroughDialog();
        return true;
    default:
        return false;
    }
}
