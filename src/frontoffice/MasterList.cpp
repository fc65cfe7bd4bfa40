#include "frontoffice/MasterList.h"

#include "frame/FormHelper.h"
#include "frame/MyFunction.h"
#include "frontoffice/MasterSetup.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

QToolButton *navigatorButton(QWidget *parent, const QString &name, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

MasterList::MasterList(const QString &caption, const QList<GridColumn> &columns, const QString &keyField,
                       QWidget *parent)
    : QDialog(parent), m_keyField(keyField)
{
    setWindowTitle(caption);
    resize(720, 480);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(tr("Search"));
    DBGrid1 = new MasterGrid(columns, this);
    DBGrid1->makeSortable();

    auto *top = new QHBoxLayout;
    QToolButton *first = navigatorButton(this, QStringLiteral("navFirst"), QStyle::SP_MediaSkipBackward);
    QToolButton *prior = navigatorButton(this, QStringLiteral("navPrior"), QStyle::SP_MediaSeekBackward);
    QToolButton *next = navigatorButton(this, QStringLiteral("navNext"), QStyle::SP_MediaSeekForward);
    QToolButton *last = navigatorButton(this, QStringLiteral("navLast"), QStyle::SP_MediaSkipForward);
    connect(first, &QToolButton::clicked, this, [this] { DBGrid1->moveTo(false); });
    connect(prior, &QToolButton::clicked, this, [this] { DBGrid1->moveBy(-1); });
    connect(next, &QToolButton::clicked, this, [this] { DBGrid1->moveBy(1); });
    connect(last, &QToolButton::clicked, this, [this] { DBGrid1->moveTo(true); });
    for (QToolButton *b : {first, prior, next, last})
        top->addWidget(b);
    top->addSpacing(12);
    top->addWidget(Edit1, 1);

    auto *buttons = new QHBoxLayout;
    const auto addButton = [&](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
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
            if (DBGrid1->currentRowIndex() >= 0)
                deleteRecord();
        });
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *menuBar = new QMenuBar(this);
    Function1 = menuBar->addMenu(tr("Function"));
    QAction *exit = Function1->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    exit->setObjectName(QStringLiteral("Exit1"));
    exit->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);

    FormHelper::install(this);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString &text) { FormHelper::runGuarded([&] { refreshqry(text); }); });
}

void MasterList::refreshqry(const QString &Text)
{
    loadRows(Text);
}

void MasterList::loadRows(const QString &Text)
{
    DBGrid1->load(QStringLiteral("aCorvane"), listSql(Text));
}

void MasterList::showSaved(const QVariant &key)
{
    refreshqry(reloadTextAfterSave());
    DBGrid1->locate(m_keyField, key);
}

void MasterList::addRecord()
{
    openSetup(QStringLiteral("Insert"));
}

void MasterList::editRecord()
{
    if (DBGrid1->currentRowIndex() >= 0)
        openSetup(QStringLiteral("Edit"));
}

void MasterList::openSetup(const QString &mode)
{
    std::unique_ptr<MasterSetup> setup(createSetup());
    setup->Mode = mode;
    setup->FromList = 1;
    setup->list = this;
    if (mode == QLatin1String("Edit"))
        setup->loadRow(*DBGrid1);
    setup->exec();
}

void MasterList::deleteGuarded(const QString &table, const QString &condition, const QStringList &dependents,
                               const QString &caption)
{
    const QString db = QStringLiteral("dCorvane");
    for (const QString &dependent : dependents) {
        if (RowExists(db, dependent.section(QLatin1Char('.'), 0, 0), dependent.section(QLatin1Char('.'), 1),
                      condition)) {
            Prompts::current().inform(QStringLiteral("Record Found"));
            return;
        }
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), caption))
        return;
    if (FormHelper::runTransaction([&] { DeleteRows(table, db, condition); }))
        refreshqry(QString());
}

void MasterList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Edit1->clear();
    Edit1->setFocus();
}

bool MasterList::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the search box goes to the grid.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid1->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
