/*
 * Builds the layout the user and rights forms share, from top to bottom: an optional menu bar with
 * Exit, a top row holding the optional search box, the grid taking the stretch, and the button
 * row. Subclasses add their buttons through addButton and implement reload, which the search box
 * calls.
 */
#include "admin/AdminGridDialog.h"

#include "frame/FormHelper.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

AdminGridDialog::AdminGridDialog(const QString &name, const QString &caption, const QList<GridColumn> &columns,
                                 QWidget *parent, Shape shape)
    : QDialog(parent), grid(new MasterGrid(columns, this)), m_column(new QVBoxLayout(this)), m_topRow(new QHBoxLayout),
      m_buttons(new QHBoxLayout)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(460, 460);
    if (shape.exitItem) {
        m_menuBar = new QMenuBar(this);
        FormHelper::addExitItem(m_menuBar, this, QStringLiteral("Exit"));
        m_column->setMenuBar(m_menuBar);
    }
    if (shape.search) {
        txtSearch = new QLineEdit(this);
        txtSearch->setObjectName(QStringLiteral("txtSearch"));
        m_topRow->addWidget(txtSearch, 1);
        // textEdited fires only on the user's typing, not on setText, so filling the box from code
        // does not reload the grid.
        connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &text) { reload(text); });
    }
    m_column->addLayout(m_topRow);
    m_column->addWidget(grid, 1);
    m_column->addLayout(m_buttons);
}

QPushButton *AdminGridDialog::addButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    return button;
}

void AdminGridDialog::addButtonStretch()
{
    m_buttons->addStretch();
}

int AdminGridDialog::execHidden(QDialog &form)
{
    // QDialog's own hide would also end this form's exec(): hide only the window.
    const bool shown = isVisible();
    QWidget::setVisible(false);
    const int result = form.exec();
    // The form is shown again only if it was visible before, so a form that had not been shown yet
    // stays hidden.
    if (shown)
        QWidget::setVisible(true);
    return result;
}
