/*
 * A lookup dialog with a search box over a grid, whose rows come from the subclass's reload.
 * Typing in the box reloads the grid, and this dialog's key filter steers Enter, Esc, Down and F6
 * between box and grid. Every way of closing passes through done, which hands the current row to
 * takeRow before the dialog shuts, so the caller can always read the result fields. F6 adds a row
 * through the master's dialog and then searches for its name.
 */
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
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    grid = new MasterGrid(columns, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtSearch);
    layout->addWidget(grid, 1);

    FormHelper::install(this);
    txtSearch->installEventFilter(this);
    grid->installEventFilter(this);
    // textEdited is sent only for the user's own typing, not for setText, so copyName filling the
    // box never reloads the grid.
    connect(txtSearch, &QLineEdit::textEdited, this, &MasterSeek::load);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
        copyName();
        accept();
    });
}

void MasterSeek::done(int result)
{
    // Taken before takeRow and before the dialog closes; it is -1 when the grid is empty, and
    // m_hadRow keeps that fact for chosen().
    const int row = grid->currentRowIndex();
    m_hadRow = row >= 0;
    takeRow(row);
    QDialog::done(result);
}

bool MasterSeek::chosen() const
{
    // Both tests are needed: Esc with an empty box over a full grid, or a typed box over an empty
    // grid, is no choice.
    return m_hadRow && !txtSearch->text().isEmpty();
}

void MasterSeek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows, such as after a message box, keep the search text and the grid position.
    if (m_shown)
        return;
    m_shown = true;
    txtSearch->clear();
    // An empty text loads every row.
    load(QString());
    txtSearch->setFocus();
}

void MasterSeek::load(const QString &text)
{
    FormHelper::runGuarded([&] { reload(text); });
}

void MasterSeek::copyName()
{
    if (!m_behaviour.nameField.isEmpty() && grid->currentRowIndex() >= 0)
        txtSearch->setText(grid->current(m_behaviour.nameField).toString());
}

void MasterSeek::addThroughDialog()
{
    std::unique_ptr<MasterSetup> setup(createSetup());
    if (!setup)
        return;
    setup->mode = SaveMode::Insert;
    // The dialog's result is not read: the grid reloads with its name text whether it saved or was
    // cancelled.
    setup->exec();
    load(setup->nameText());
}

bool MasterSeek::eventFilter(QObject *watched, QEvent *event)
{
    // On release the grid has already moved to the new row, so copyName reads that row; false lets
    // the grid still see the key.
    if (event->type() == QEvent::KeyRelease && watched == grid) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
            key == Qt::Key_Home || key == Qt::Key_End) {
            if (m_behaviour.copyOnMove)
                copyName();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || (watched != txtSearch && watched != grid))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == grid && m_behaviour.enterInGridCopies)
            copyName();
        // Closing goes through done, which fills the result fields.
        accept();
        return true;
    case Qt::Key_Escape:
        // Returning false lets Esc go on to close the dialog.
        if (!m_behaviour.escapeSwitches)
            return false;
        if (watched == txtSearch)
            grid->setFocus();
        else
            txtSearch->setFocus();
        return true;
    case Qt::Key_Down:
        // In the grid, Down keeps its usual move to the next row.
        if (watched != txtSearch)
            return false;
        grid->setFocus();
        return true;
    // F6 works only from the search box.
    case Qt::Key_F6:
        if (watched != txtSearch)
            return false;
        addThroughDialog();
        return true;
    default:
        return false;
    }
}
