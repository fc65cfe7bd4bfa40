/*
 * The shared master-list dialog: a sortable grid under navigator buttons and a search box, with
 * List, Add, Edit, Delete and Close buttons and a Function menu. Each keystroke in the search box
 * reloads through reload and loadRows. Subclasses supply listSql or their own loadRows, along with
 * createSetup and deleteRecord. Add and Edit open the setup dialog through openSetup, and
 * showSaved reloads and moves to the saved key.
 */
#include "frontoffice/MasterList.h"

#include "core/MasterRows.h"
#include "frame/FormHelper.h"
#include "frontoffice/MasterSetup.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

MasterList::MasterList(const QString &caption, const QList<GridColumn> &columns, const QString &keyField,
                       QWidget *parent)
    : QDialog(parent), m_keyField(keyField)
{
    setWindowTitle(caption);
    resize(720, 480);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Search"));
    grid = new MasterGrid(columns, this);
    // Title clicks sort the list, flipping direction on a repeated click.
    grid->makeSortable();

    auto *top = new QHBoxLayout;
    for (QToolButton *b : grid->navigatorButtons(this))
        top->addWidget(b);
    top->addSpacing(12);
    top->addWidget(txtSearch, 1);

    auto *buttons = new QHBoxLayout;
    const auto addButton = [&](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        // With auto-default off, Enter in the search box does not press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btnList = addButton(QStringLiteral("btnList"), QStringLiteral("&List"));
    btnAdd = addButton(QStringLiteral("btnAdd"), QStringLiteral("&Add"));
    btnEdit = addButton(QStringLiteral("btnEdit"), QStringLiteral("&Edit"));
    btnDelete = addButton(QStringLiteral("btnDelete"), QStringLiteral("&Delete"));
    buttons->addStretch();
    btnClose = addButton(QStringLiteral("btnClose"), QStringLiteral("&Close"));
    connect(btnList, &QPushButton::clicked, this, [this] { FormHelper::runGuarded([this] { printList(); }); });
    // A database error of a command is shown and the list stays open.
    connect(btnAdd, &QPushButton::clicked, this, [this] { FormHelper::runGuarded([this] { addRecord(); }); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { FormHelper::runGuarded([this] { editRecord(); }); });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        FormHelper::runGuarded([this] {
            // Delete is ignored on an empty grid, so deleteRecord always has a current row.
            if (grid->currentRowIndex() >= 0)
                deleteRecord();
        });
    });
    // Close rejects the dialog.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *menuBar = new QMenuBar(this);
    menuFunction = menuBar->addMenu(tr("Function"));
    FormHelper::addExitItem(menuFunction, this, QStringLiteral("Exit"));

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);

    FormHelper::install(this);
    // Enter in the search box goes to the grid.
    FormHelper::onEnter(txtSearch, [this] { grid->setFocus(); });
    // textEdited fires only for the user's typing, so the clear in showEvent and any programmatic
    // text change do not trigger a reload.
    connect(txtSearch, &QLineEdit::textEdited, this,
            [this](const QString &text) { FormHelper::runGuarded([&] { reload(text); }); });
}

void MasterList::reload(const QString &text)
{
    // Every reload goes through loadRows, which subclasses can replace without touching the search
    // wiring.
    loadRows(text);
}

void MasterList::loadRows(const QString &text)
{
    // The default load runs the subclass's listSql on the grid connection.
    grid->load(ConnectionName::Grid, listSql(text));
}

void MasterList::showSaved(const QVariant &key)
{
    // The list is refilled with the text the subclass chooses, then the saved key is located; if
    // the filter hides that row, locate finds nothing.
    reload(reloadTextAfterSave());
    grid->locate(m_keyField, key);
}

void MasterList::addRecord()
{
    openSetup(SaveMode::Insert);
}

void MasterList::editRecord()
{
    // Edit with an empty grid does nothing.
    if (grid->currentRowIndex() >= 0)
        openSetup(SaveMode::Edit);
}

void MasterList::openSetup(SaveMode mode)
{
    // The setup dialog is owned here and destroyed when openSetup returns, whether it was shown or
    // not.
    std::unique_ptr<MasterSetup> setup(createSetup());
    setup->mode = mode;
    setup->list = this;
    // In edit mode the setup loads the current row's key first; if openRow fails, the dialog is
    // never shown.
    if (mode == SaveMode::Edit && !setup->openRow(grid->current(m_keyField)))
        return;
    setup->exec();
}

void MasterList::deleteGuarded(const QString &table, const QString &condition, const QStringList &dependents,
                               const QString &caption)
{
    // A row in use is refused before the question; the test is made again inside the
    // delete's transaction, for a row taken into use while the question was open.
    bool inUse = rowInUse(condition, dependents);
    if (!inUse) {
        if (!FormHelper::confirm(QStringLiteral("Are You Sure"), caption))
            return;
        // A failed transaction returns without a message or a reload; deleteUnlessUsed reporting
        // false marks the row as in use.
        if (!FormHelper::runTransaction([&] { inUse = !deleteUnlessUsed(table, condition, dependents); }))
            return;
    }
    // Told once the lock is released, so no other workstation waits on the message box.
    if (inUse)
        Prompts::current().inform(QStringLiteral("Record Found"));
    else
        reload(QString());
}

void MasterList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Column widths are fitted each time the dialog is shown.
    WidenToColumns(grid);
    // Clearing the box does not emit textEdited, so the rows from the last load stay on screen.
    txtSearch->clear();
    txtSearch->setFocus();
}
