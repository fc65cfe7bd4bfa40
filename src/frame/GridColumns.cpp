#include "frame/GridColumns.h"

#include "platform/drawing/GridModel.h"
#include "platform/drawing/WindowFit.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtMath>
#include <utility>

namespace {

// The cells of the read-only grids hold one line of text each. Drawn as such, and each text
// laid out once for the repaints that follow (a grid is painted again when its columns are
// sized and when its window is activated), a screenful of a wide report paints in a fraction
// of the time of the general layout of several lines. Background, selection and focus are
// the style's.
class LineCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (cell.text.contains(QLatin1Char('\n')) || !cell.icon.isNull() ||
            cell.features.testFlag(QStyleOptionViewItem::HasCheckIndicator)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = std::exchange(cell.text, QString());
        const QWidget *view = cell.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        if (text.isEmpty())
            return;
        // The text inside the style's margins, cut short with its mark when it does not fit.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect box = cell.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText *shown = &laidOut(text, cell.font);
        if (shown->size().width() > box.width())
            shown = &laidOut(cell.fontMetrics.elidedText(text, cell.textElideMode, box.width()), cell.font);
        const int width = qCeil(shown->size().width());
        const Qt::Alignment align = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
        const int x = align & Qt::AlignRight     ? box.right() + 1 - width
                      : align & Qt::AlignHCenter ? box.left() + (box.width() - width) / 2
                                                 : box.left();
        const int y = box.top() + (box.height() - cell.fontMetrics.height()) / 2;
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : cell.state & QStyle::State_Active   ? QPalette::Active
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        painter->drawStaticText(QPoint(x, y), *shown);
        painter->restore();
    }

private:
    // A screenful of texts and more; beyond it the texts are laid out afresh.
    static constexpr qsizetype Kept = 2000;

    const QStaticText &laidOut(const QString &text, const QFont &font) const
    {
        if (font != m_font || m_texts.size() >= Kept) {
            m_texts.clear();
            m_font = font;
        }
        auto it = m_texts.find(text);
        if (it == m_texts.end()) {
            QStaticText line(text);
            line.setTextFormat(Qt::PlainText);
            line.setPerformanceHint(QStaticText::AggressiveCaching);
            line.prepare(QTransform(), font);
            it = m_texts.insert(text, line);
        }
        return *it;
    }

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};

} // namespace

void PrepareReadOnlyGrid(QTableView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    // Columns take the width of the first rows, two screens of them, not of a thousand: a
    // list of a year's rows is sized in the time of a screenful.
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->setItemDelegate(new LineCells(view));
}

void ArrangeGrid(QTableView *view, GridModel *model, const QList<GridColumn> &columns, const QString &fillField)
{
    QHeaderView *header = view->horizontalHeader();
    if (!columns.isEmpty()) {
        QStringList titles;
        for (int c = 0; c < model->columnCount(); ++c) {
            titles << model->fieldName(c);
            view->setColumnHidden(c, true);
        }
        int visual = 0;
        for (const GridColumn &column : columns) {
            const int logical = model->fieldIndex(column.field);
            if (logical < 0)
                continue;
            view->setColumnHidden(logical, false);
            header->moveSection(header->visualIndex(logical), visual++);
            titles[logical] = column.title;
        }
        model->setTitles(titles);
    }
    const int fill = model->fieldIndex(fillField);
    if (fill >= 0) {
        header->setStretchLastSection(false);
        view->resizeColumnsToContents();
        header->setSectionResizeMode(fill, QHeaderView::Stretch);
    } else {
        view->resizeColumnsToContents();
        // Sizing to the new rows leaves the last column at its content width: stretch it again.
        header->setStretchLastSection(false);
        header->setStretchLastSection(true);
    }
    if (model->rowCount() > 0)
        view->setCurrentIndex(model->index(0, header->logicalIndex(0)));
}

void WidenToColumns(QTableView *grid)
{
    const int overflow = grid->horizontalHeader()->length() - grid->viewport()->width();
    if (overflow <= 0)
        return;
    QWidget *window = grid->window();
    // With room for the scroll bar that more rows bring.
    const int grown = overflow + grid->verticalScrollBar()->sizeHint().width();
    if (!window->testAttribute(Qt::WA_Moved))
        window->move(window->x() - grown / 2, window->y());
    window->resize(window->width() + grown, window->height());
    WindowFit::fit(window);
}
