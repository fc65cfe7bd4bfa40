#pragma once
// Paints the text of one report element inside its rectangle, so that no field runs into
// its neighbour: the painting is clipped to the rectangle's width, a figure (an amount, a
// date, a number) too wide for it is set narrower so that it still shows whole, and any
// other text too wide for it is cut at its edge.
//
// Devanagari joins letters into glyphs that a PDF file cannot map back to the letters (a
// reader of the file would find "शमा" for "शर्मा"). On a PDF file or a printer such a text is
// drawn as outlines, with its letters laid under them invisibly in the order typed, so that
// the text read from the file is the text as typed.

#include <QRectF>
#include <QString>

class QPainter;

namespace FieldPainter {
// In the painter's font and pen; box in device coordinates.
void paint(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text);
} // namespace FieldPainter
