#pragma once
// A small built-in block font (capitals and digits drawn as strokes on a
// 4 x 6 grid) so titles never depend on the fonts of the build machine.
#include <QPainterPath>
#include <QString>

namespace stroke_font {

// The filled outline of `text` with glyphs `height` pixels tall, the top-left
// of the first glyph at `origin`. Unknown characters advance like a space.
QPainterPath textPath(const QString& text, double height, QPointF origin);

// The width textPath() gives the same text, pen included.
double textWidth(const QString& text, double height);

}  // namespace stroke_font
