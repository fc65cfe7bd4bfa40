#include "platform/drawing/report/FieldPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

bool isFigure(const QString &text)
{
    for (const QChar c : text)
        if (!c.isDigit() && !QStringLiteral(",.-/: ").contains(c))
            return false;
    return !text.isEmpty();
}

// The longest start of text, in whole characters as the reader sees them, that is no wider
// than width.
QString cut(const QString &text, const QFontMetricsF &metrics, double width)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(end)) > width)
            break;
        fits = end;
    }
    return text.left(fits);
}

// The font set narrower until text is no wider than width; a face may come in a few widths
// only, so the width is measured again after each step.
QFont narrowed(QFont font, const QPaintDevice *device, const QString &text, double width)
{
    int stretch = 100;
    for (double wide = QFontMetricsF(font, device).horizontalAdvance(text); wide > width && stretch > 1;) {
        stretch = qMax(1, int(stretch * width / wide) - 1);
        font.setStretch(stretch);
        wide = QFontMetricsF(font, device).horizontalAdvance(text);
    }
    return font;
}

bool hasDevanagari(const QString &text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Devanagari)
            return true;
    return false;
}

// Where a text of this size starts inside box.
QPointF alignedOrigin(const QRectF &box, Qt::Alignment alignment, const QSizeF &size)
{
    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x = box.center().x() - size.width() / 2;
    double y = box.center().y() - size.height() / 2;
    if (alignment & Qt::AlignTop)
        y = box.top();
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() - size.height();
    return {x, y};
}

// The letters of text, one glyph each from the face that has it, in the order typed,
// spread over width from baseline; transparent, so that only the file's text holds them.
void paintLetters(QPainter &painter, const QPointF &baseline, double width, const QString &text)
{
    const QFont font(painter.font(), painter.device());
    const QRawFont faces[] = {QRawFont::fromFont(font, QFontDatabase::Latin),
                              QRawFont::fromFont(font, QFontDatabase::Devanagari)};
    std::vector<QGlyphRun> runs;
    double x = 0;
    for (const QChar c : text) {
        const QRawFont &face = faces[c.script() == QChar::Script_Devanagari ? 1 : 0];
        if (c.isSurrogate() || !face.supportsCharacter(c))
            continue;
        const QList<quint32> glyph = face.glyphIndexesForString(QString(c));
        if (runs.empty() || runs.back().rawFont() != face) {
            runs.emplace_back();
            runs.back().setRawFont(face);
        }
        QGlyphRun &run = runs.back();
        run.setGlyphIndexes(run.glyphIndexes() << glyph.first());
        run.setPositions(run.positions() << QPointF(x, 0));
        x += face.advancesForGlyphIndexes(glyph).first().x();
    }
    if (x <= 0)
        return;
    painter.save();
    painter.translate(baseline);
    painter.scale(width / x, 1);
    painter.setPen(Qt::transparent);
    for (const QGlyphRun &run : runs)
        painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
}

void paintAsOutlines(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text)
{
    QTextLayout layout(text, painter.font(), painter.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF origin = alignedOrigin(box, alignment, {line.naturalTextWidth(), line.height()});
    QPainterPath outlines;
    bool fakeBold = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(face.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
        fakeBold |= painter.font().bold() && face.weight() < QFont::DemiBold;
    }
    const QColor colour = painter.pen().color();
    painter.fillPath(outlines, colour);
    if (fakeBold) // a face without a bold cut, thickened as the screen thickens it
        painter.strokePath(outlines, QPen(colour, QFontMetricsF(painter.font(), painter.device()).lineWidth() / 2));
    paintLetters(painter, origin + QPointF(0, line.ascent()), line.naturalTextWidth(), text);
}

} // namespace

namespace FieldPainter {

void paint(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text)
{
    painter.save();
    QString shown = text;
    const QFontMetricsF metrics(painter.font(), painter.device());
    if (metrics.horizontalAdvance(text) > box.width()) {
        if (isFigure(text))
            painter.setFont(narrowed(painter.font(), painter.device(), text, box.width()));
        else
            shown = cut(text, metrics, box.width());
    }
    // Only across: a line of Devanagari may stand higher than its band's row.
    painter.setClipRect(QRectF(box.left(), box.top() - box.height(), box.width(), 3 * box.height()), Qt::IntersectClip);
    if (painter.paintEngine()->type() == QPaintEngine::Pdf && hasDevanagari(shown))
        paintAsOutlines(painter, box, alignment, shown);
    else
        painter.drawText(box, int(alignment) | Qt::TextDontClip | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace FieldPainter
