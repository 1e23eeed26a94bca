/*
 * Draws a region of a picture into a target as a three-by-three grid of corners, edges and centre.
 * DrawNinePart clamps the margins first to the source and then to the target, works out the grid
 * lines for both, and sends each cell either to DrawCorner, which copies it unscaled, or to
 * FillPart, which stretches it, tiles it or skips it as the style says. StretchImage and TileImage
 * do the fills and hand tall scaled or tiled fills to the banding helpers. BorderStyleOf turns a
 * numeric stretch mode into the edge and centre fills.
 */
#include "NinePart.h"

#include "PaintBands.h"

#include <QPainter>
#include <algorithm>

namespace {

// Shrinks a pair of margins that do not fit into `length`, keeping their proportion.
void FitMargins(int& first, int& second, int length) {
    // Worked example: margins 2 and 2 into length 3 give sum 4, so first = 3 * 2 / 4 = 1 and
    // second = 2; the second takes the rounding remainder so the two always add up to length
    // exactly. A sum of zero or less returns early, which also keeps the division from dividing by
    // zero.
    const int sum = first + second;
    if (sum <= length || sum <= 0)
        return;
    first = length * first / sum;
    second = length - first;
}

void FillPart(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source,
              PartFill fill) {
    if (target.isEmpty() || source.isEmpty() || fill == PartFill::None)
        return;
    // Equal sizes mean a 1:1 copy, where tiling and stretching give the same pixels, so the plain
    // draw is used.
    if (fill == PartFill::Stretch || source.size() == target.size())
        StretchImage(painter, target, picture, source);
    else
        TileImage(painter, target, picture, source);
}

// Corners are never scaled: where the margins had to shrink, the corner keeps its outer edge
// and loses its inner part.
void DrawCorner(QPainter& painter, const QImage& picture, const QRect& from, const QRect& to, QPoint cell) {
    if (to.isEmpty() || from.isEmpty())
        return;
    // The right column takes the rightmost to.width() pixels of its source cell, the bottom row
    // the lowest ones, and the other cells the leftmost or topmost. With source margins 2 and a
    // target right margin of 2, the source starts at x = 4; a left corner shrunk to 1 pixel takes
    // x = 0 only.
    const int x = cell.x() == 2 ? from.right() + 1 - to.width() : from.left();
    const int y = cell.y() == 2 ? from.bottom() + 1 - to.height() : from.top();
    // Target margins never exceed source margins, so the intersection only keeps the source inside
    // the corner's own cell.
    painter.drawImage(to.topLeft(), picture, QRect(QPoint(x, y), to.size()).intersected(from));
}

} // namespace

// Only modes 0, 2, 3 and 5 differ; any other value, including 1 and 4, stretches both edges and
// centre.
NinePartStyle BorderStyleOf(int stretchMode) {
    switch (stretchMode) {
    case 0:
        return {PartFill::Tile, PartFill::Tile};
    case 2:
        return {PartFill::Tile, PartFill::Stretch};
    case 3:
        return {PartFill::Stretch, PartFill::Tile};
    case 5:
        return {PartFill::Stretch, PartFill::None};
    default:
        return {PartFill::Stretch, PartFill::Stretch};
    }
}

void StretchImage(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source) {
    if (target.isEmpty() || source.isEmpty())
        return;
    // Each band draws the whole image into the whole target, clipped to the band, so the scaling
    // matches one single draw; save/restore takes the band clip off again. A false return means no
    // banding happened and the image is drawn at once; a true return with no reachable rows draws
    // nothing.
    const bool banded = source.size() != target.size() && DrawInBands(painter, target, [&](const QRect& band) {
        painter.save();
        painter.setClipRect(band, Qt::IntersectClip);
        painter.drawImage(target, picture, source);
        painter.restore();
    });
    if (!banded)
        painter.drawImage(target, picture, source);
}

void TileImage(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source) {
    if (target.isEmpty() || source.isEmpty())
        return;
    // The brush holds only the source region, and its transform puts the tile origin at the
    // target's top-left, so the pattern starts there in every band.
    QBrush brush(picture.copy(source));
    brush.setTransform(QTransform::fromTranslate(target.left(), target.top()));
    FillInBands(painter, target, brush);
}

void DrawNinePart(QPainter& painter, const NinePartSource& source, const QRect& target, NinePartStyle style) {
    if (target.isEmpty() || source.Rect.isEmpty())
        return;
    const QRect& s = source.Rect;
    // Source margins may not exceed the source either.
    int sl = source.Margins.left(), sr = source.Margins.right(), st = source.Margins.top(),
        sb = source.Margins.bottom();
    // Source margins are clamped to the source first; the target margins start from those and can
    // only shrink, so corners lose pixels but are never enlarged.
    FitMargins(sl, sr, s.width());
    FitMargins(st, sb, s.height());
    int tl = sl, tr = sr, tt = st, tb = sb;
    FitMargins(tl, tr, target.width());
    FitMargins(tt, tb, target.height());

    // Grid lines: the outer edge, the end of the first margin, the start of the second margin, and
    // one past the far edge; a 6-wide source with margins 2 gives {0, 2, 4, 6}.
    const int sx[4] = {s.left(), s.left() + sl, s.right() + 1 - sr, s.right() + 1};
    const int sy[4] = {s.top(), s.top() + st, s.bottom() + 1 - sb, s.bottom() + 1};
    const int tx[4] = {target.left(), target.left() + tl, target.right() + 1 - tr, target.right() + 1};
    const int ty[4] = {target.top(), target.top() + tt, target.bottom() + 1 - tb, target.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The corner points are inclusive, hence the -1; a cell whose two lines coincide
            // becomes an empty rectangle, which both DrawCorner and FillPart skip.
            const QRect from(QPoint(sx[column], sy[row]), QPoint(sx[column + 1] - 1, sy[row + 1] - 1));
            const QRect to(QPoint(tx[column], ty[row]), QPoint(tx[column + 1] - 1, ty[row + 1] - 1));
            const bool corner = row != 1 && column != 1;
            const bool centre = row == 1 && column == 1;
            if (corner)
                DrawCorner(painter, source.Picture, from, to, QPoint(column, row));
            else
                FillPart(painter, to, source.Picture, from, centre ? style.Centre : style.Edges);
        }
    }
}
