/*
 * Runs a lookup dialog. The description's load fills the grid for the search text, with an empty
 * text when the dialog is first shown and then after every edit the user types. Double-click and
 * Enter accept, and whatever closes the dialog, done records the grid's current row so that chosen
 * and taken can read it after exec returns. Key presses in the box and the grid pass through one
 * event filter that maps Enter, Esc, Down and F6 to the description's behaviour, and key releases
 * after grid moves copy the name field into the box.
 */
#include "frame/MasterSeek.h"

#include "frame/FormHelper.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

MasterSeek::MasterSeek(const Description &description, QWidget *parent) : QDialog(parent), m_description(description)
{
    setWindowTitle(description.caption);
    resize(description.size);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grid = new MasterGrid(description.columns, this);
    // Set before any load, so the first rows already show their money columns formatted.
    grid->rows()->setMoneyColumns(description.moneyColumns);
    if (description.sortable)
        grid->makeSortable();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtSearch);
    layout->addWidget(grid, 1);

    FormHelper::install(this);
    txtSearch->installEventFilter(this);
    grid->installEventFilter(this);
    // textEdited fires only on the user's typing, so copyName's setText fills the box without
    // reloading the grid.
    connect(txtSearch, &QLineEdit::textEdited, this, &MasterSeek::load);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
        // The name is copied before accepting because chosen needs a non-empty box.
        copyName();
        accept();
    });
}

void MasterSeek::done(int result)
{
    // Recorded before closing, for every way of closing; taken reads this row afterwards.
    m_takenRow = grid->currentRowIndex();
    QDialog::done(result);
}

bool MasterSeek::chosen() const
{
    // A row with an empty box counts as no choice, as when the user closes without typing or
    // copying a name.
    return m_takenRow >= 0 && !txtSearch->text().isEmpty();
}

QVariant MasterSeek::taken(const QString &field) const
{
    return grid->rows()->valueAt(m_takenRow, field);
}

void MasterSeek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show clears the box and loads; showing again keeps the search and the rows.
    if (m_shown)
        return;
    m_shown = true;
    txtSearch->clear();
    load(QString());
    // Widening follows the first load, so the grid's columns exist when it runs.
    WidenToColumns(grid);
    txtSearch->setFocus();
}

void MasterSeek::load(const QString &text)
{
    FormHelper::runGuarded([&] { m_description.load(grid, text); });
}

void MasterSeek::copyName()
{
    const QString &field = m_description.behaviour.nameField;
    // Without a name field or a row nothing is copied, and the box keeps the user's text.
    if (!field.isEmpty() && grid->currentRowIndex() >= 0)
        txtSearch->setText(grid->current(field).toString());
}

void MasterSeek::addThroughDialog()
{
    // The name returned by the add reloads the grid; the box itself is not changed.
    if (m_description.add)
        load(m_description.add(this));
}

bool MasterSeek::eventFilter(QObject *watched, QEvent *event)
{
    // On release the grid has already moved for the press, so the copy reads the new row;
    // returning false leaves the release to the grid.
    if (event->type() == QEvent::KeyRelease && watched == grid) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
            key == Qt::Key_Home || key == Qt::Key_End) {
            if (m_description.behaviour.copyOnMove)
                copyName();
        }
        return false;
    }
    // Presses of other widgets and every other event type go to the dialog's own filter.
    if (event->type() != QEvent::KeyPress || (watched != txtSearch && watched != grid))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == grid && m_description.behaviour.enterInGridCopies)
            copyName();
        // Enter accepts from either widget; in the box, the typed text stays as it is.
        accept();
        return true;
    case Qt::Key_Escape:
        switch (m_description.behaviour.escape) {
        case EscapeKey::Closes:
            // false leaves Esc to the widget, from where it can reach the dialog's own Esc
            // handling, which closes it.
            return false;
        case EscapeKey::Switches:
            (watched == txtSearch ? static_cast<QWidget *>(grid) : txtSearch)->setFocus();
            return true;
        case EscapeKey::LeavesGrid:
            if (watched == txtSearch)
                return false;
            txtSearch->setFocus();
            return true;
        }
        return false;
    case Qt::Key_Down:
        // Down inside the grid stays the grid's own move.
        if (watched != txtSearch)
            return false;
        grid->setFocus();
        return true;
    case Qt::Key_F6:
        // F6 adds only from the search box; in the grid it is left alone.
        if (watched != txtSearch)
            return false;
        addThroughDialog();
        return true;
    default:
        return false;
    }
}
