/*
 * An add/edit dialog that lays out its subclass's boxes above Save and Cancel buttons and runs a
 * fixed save sequence. Required boxes are checked first, then canSave, then the Yes/No question.
 * Only then one transaction writes the row: an edit re-reads its row and an insert with a typed
 * key checks that the key is still free. m_key and m_stored, set by openRow, are what the
 * transaction compares against; editsRow must have given the reader before openRow or save run.
 * prepare and the Enter moves take effect on the first show.
 */
#include "frontoffice/MasterSetup.h"

#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/MasterList.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

MasterSetup::MasterSetup(const QString &caption, const Question &question, QWidget *parent, const QString &saveText,
                         const QString &cancelText)
    : QDialog(parent), m_question(question), m_fields(new QFormLayout)
{
    setWindowTitle(caption);
    btnSave = new QPushButton(saveText, this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnCancel = new QPushButton(cancelText, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // With Save not the default, Enter typed in a box does not save; a button that has the focus
    // is pressed by Enter.
    btnSave->setDefault(false);
    btnSave->setAutoDefault(true);
    btnCancel->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    connect(btnSave, &QPushButton::clicked, this, &MasterSetup::save);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit *MasterSetup::addLineEdit(const QString &name, const QString &label, bool upperCase)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    if (upperCase)
        FormHelper::keepUpperCase(box);
    m_fields->addRow(label, box);
    return box;
}

std::function<QString(QWidget *parent)>
MasterSetup::lookupAdder(const std::function<MasterSetup *(QWidget *parent)> &createSetup)
{
    // An empty function lets a lookup tell that it has no F6 dialog.
    if (!createSetup)
        return {};
    return [createSetup](QWidget *parent) {
        // The dialog is deleted when the lambda returns, after its name text is read; the text
        // comes back whether the user saved or cancelled.
        std::unique_ptr<MasterSetup> setup(createSetup(parent));
        setup->mode = SaveMode::Insert;
        setup->exec();
        return setup->nameText();
    };
}

int MasterSetup::nextMasterKey(const QString &table, const QString &column)
{
    const int next = NextCode(ConnectionName::Main, table, column, QString());
    // The first drawn key is 101; after a stored highest key of 105 the next is 106.
    return next == 1 ? 101 : next;
}

void MasterSetup::requireText(QLineEdit *box, const QString &message)
{
    m_required.append({box, message});
}

bool MasterSetup::refuseEntry(QWidget *box, const QString &message)
{
    Prompts::current().inform(message);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool MasterSetup::requiredTextGiven()
{
    // Boxes are checked in the order requireText registered them, and the first empty one stops
    // the save.
    for (const auto &[box, message] : std::as_const(m_required)) {
        if (!box->isEnabled())
            continue;
        // The trimmed text is written back, so "  AB " is saved as "AB" and a box holding only
        // spaces is refused.
        box->setText(box->text().trimmed());
        if (box->text().isEmpty())
            return refuseEntry(box, message);
    }
    return true;
}

MasterSetup::RowReader MasterSetup::tableRow(const QString &table, const QString &keyColumn)
{
    // table and keyColumn are captured by value, so the reader outlives the arguments.
    return [=](const QVariant &key) { return readRow(ConnectionName::Main, table, keyColumn, key); };
}

void MasterSetup::editsRow(const QString &noun, RowReader read, Key key)
{
    m_noun = noun;
    m_read = std::move(read);
    m_keySource = key;
}

QString MasterSetup::rowTitle() const
{
    return m_noun + QLatin1Char(' ') + m_key.toString();
}

bool MasterSetup::openRow(const QVariant &key)
{
    m_key = key;
    // An empty row means the key is gone; otherwise the subclass may still refuse the row through
    // notEditable.
    const RowValues row = m_read(key);
    const QString refusal =
        row.isEmpty() ? rowTitle() + QStringLiteral(" no longer exists: it was deleted at another workstation.")
                      : notEditable(row);
    if (!refusal.isEmpty()) {
        Prompts::current().inform(refusal);
        return false;
    }
    // The row is recorded only once it is accepted; the save's transaction compares against it.
    m_stored = row;
    showRow(row);
    return true;
}

void MasterSetup::showStoredIfChanged()
{
    FormHelper::runGuarded([this] {
        // A row deleted meanwhile gives an empty read, and the boxes stay as the user left them.
        const RowValues now = m_read(m_key);
        if (now.isEmpty() || now == m_stored)
            return;
        m_stored = now;
        showRow(now);
    });
}

void MasterSetup::save()
{
    if (!requiredTextGiven())
        return;
    bool checked = false;
    // A database error in canSave is shown by runGuarded and leaves checked false, so the dialog
    // stays open.
    FormHelper::runGuarded([&] { checked = canSave(); });
    if (!checked || !FormHelper::confirm(m_question.text, m_question.caption))
        return;
    const bool saved = FormHelper::runTransaction([this] {
        if (mode == SaveMode::Edit) {
            const RowValues now = m_read(m_key);
            // An edit saves only if the row is still as the boxes show it, and is still editable.
            requireRowAsRead(m_stored, now, rowTitle());
            if (const QString refusal = notEditable(now); !refusal.isEmpty())
                throw DbError(refusal + QStringLiteral(" Nothing was saved."));
        } else if (m_keySource == Key::Typed && !m_read(savedKey()).isEmpty()) {
            throw DbError(m_noun + QLatin1Char(' ') + savedKey().toString() +
                          QStringLiteral(" already exists: it was added at another workstation. Nothing was saved."));
        }
        saveRecord();
    });
    // After a failed edit the boxes take on the row as stored now, if it changed; a failed insert
    // leaves them untouched.
    if (!saved) {
        if (mode == SaveMode::Edit)
            showStoredIfChanged();
        return;
    }
    // The row is saved: a list that cannot reload shows why, and the dialog closes all the same.
    if (list)
        FormHelper::runGuarded([this] { list->showSaved(savedKey()); });
    // The dialog closes after any committed save, whether or not the list reloaded.
    accept();
}

void MasterSetup::enterMoves(QWidget *from, QWidget *to)
{
    m_enterMoves.insert(from, to);
}

void MasterSetup::lookupOnEntry(QLineEdit *box, std::function<void()> open, QWidget *next)
{
    FormHelper::lookupOnEntry(box, [open = std::move(open), next] {
        open();
        next->setFocus(Qt::OtherFocusReason);
    });
}

void MasterSetup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_prepared)
        return;
    m_prepared = true;
    // Installed after the shared keys, so the moves of this dialog are seen first.
    FormHelper::install(this);
    // Filters go only to the widgets registered by the first show; an enterMoves call made later
    // gets no filter.
    for (QWidget *w : m_enterMoves.keys())
        w->installEventFilter(this);
    // prepare runs after the filters are in place, so its focus and defaults see the finished
    // dialog.
    FormHelper::runGuarded([this] { prepare(); });
}

bool MasterSetup::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::KeyPress && m_enterMoves.contains(w)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Both Return and keypad Enter move the focus; the event is consumed, so the box never
            // sees it.
            m_enterMoves.value(w)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
