/*
 * Turns text into a filled outline by scaling each known character's strokes, which are polylines
 * on a 4 x 6 grid, into one path of open lines, then widening that path with a round-capped pen
 * and merging the result. textWidth() follows the same advance rules without building a path: a
 * glyph advances kGlyphWidth + kGap and an unknown character advances kSpace. The two functions
 * must change together. The glyph table is built once, on first use, and shared by both.
 */
#include "stroke_font.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <map>
#include <vector>

namespace stroke_font {
namespace {

using Stroke = std::vector<QPointF>;
using Glyph = std::vector<Stroke>;

constexpr double kGlyphWidth = 4.0;
constexpr double kGlyphHeight = 6.0;
constexpr double kPen = 1.3;
constexpr double kGap = 1.9;
constexpr double kSpace = 3.0;

// Strokes on a grid 4 wide and 6 tall, y pointing down. Corners are cut so
// the letters look like arcade lettering.
const std::map<QChar, Glyph>& glyphs() {
    static const std::map<QChar, Glyph> table = {
        {'G',
         {{{3.9, 0.6},
           {3.3, 0},
           {0.7, 0},
           {0, 0.7},
           {0, 5.3},
           {0.7, 6},
           {3.3, 6},
           {4, 5.3},
           {4, 3.2},
           {2.2, 3.2}}}},
        {'O',
         {{{0.7, 0},
           {3.3, 0},
           {4, 0.7},
           {4, 5.3},
           {3.3, 6},
           {0.7, 6},
           {0, 5.3},
           {0, 0.7},
           {0.7, 0}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'U', {{{0, 0}, {0, 5.3}, {0.7, 6}, {3.3, 6}, {4, 5.3}, {4, 0}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {'0',
         {{{0.7, 0},
           {3.3, 0},
           {4, 0.7},
           {4, 5.3},
           {3.3, 6},
           {0.7, 6},
           {0, 5.3},
           {0, 0.7},
           {0.7, 0}},
          {{1.2, 4.3}, {2.8, 1.7}}}},
        {'2',
         {{{0, 0.9},
           {0.8, 0},
           {3.2, 0},
           {4, 0.8},
           {4, 2.3},
           {3.3, 3},
           {0.7, 3},
           {0, 3.7},
           {0, 6},
           {4, 6}}}},
        {'5', {{{4, 0}, {0, 0}, {0, 3}, {3.3, 3}, {4, 3.7}, {4, 5.3}, {3.3, 6}, {0, 6}}}},
    };
    return table;
}

}  // namespace

QPainterPath textPath(const QString& text, double height, QPointF origin) {
    // The grid height plus one pen width fills `height`, leaving half a pen above and below for
    // the round caps; e.g. height 14.6 gives unit 2, glyphs 12 px tall and a 2.6 px pen.
    const double unit = height / (kGlyphHeight + kPen);
    const double half = kPen / 2;
    QPainterPath strokes;
    double x = 0;
    for (const QChar ch : text) {
        const auto it = glyphs().find(ch);
        if (it == glyphs().end()) {
            x += kSpace;
            continue;
        }
        for (const Stroke& stroke : it->second) {
            for (size_t i = 0; i < stroke.size(); ++i) {
                // Shifting by half a pen puts the caps of points at x = 0 or y = 0 exactly at
                // `origin` instead of outside it.
                const QPointF pt(origin.x() + (x + half + stroke[i].x()) * unit,
                                 origin.y() + (half + stroke[i].y()) * unit);
                // Every stroke opens its own subpath, so separate strokes of a glyph (the bar and
                // stem of 'T') are never joined by a line.
                if (i == 0) {
                    strokes.moveTo(pt);
                } else {
                    strokes.lineTo(pt);
                }
            }
        }
        x += kGlyphWidth + kGap;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(kPen * unit);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroker turns the open polylines into an outline kPen * unit wide; simplified() merges
    // the overlaps where strokes cross or meet, such as the slash inside '0'.
    return stroker.createStroke(strokes).simplified();
}

double textWidth(const QString& text, double height) {
    const double unit = height / (kGlyphHeight + kPen);
    double x = 0;
    bool any = false;
    for (const QChar ch : text) {
        if (glyphs().count(ch) != 0) {
            x += kGlyphWidth + kGap;
            any = true;
        } else {
            x += kSpace;
        }
    }
    if (any) {
        // One trailing gap is dropped only when a glyph was seen; e.g. "GO" at height 7.3 (unit 1)
        // gives 2 * 5.9 - 1.9 + 1.3 = 11.2, the right edge of the second glyph's outline.
        x -= kGap;
    }
    return (x + kPen) * unit;
}

}  // namespace stroke_font
