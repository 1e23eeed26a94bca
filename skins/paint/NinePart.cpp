#include "NinePart.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace {

// Shrinks a pair of margins that do not fit into `length`, keeping their proportion.
void FitMargins(int& first, int& second, int length) {
    const int sum = first + second;
    if (sum <= length || sum <= 0)
        return;
    first = length * first / sum;
    second = length - first;
}

// Qt's raster engine cuts a fill from a picture (scaled or tiled) of more than 95 pieces of
// rows (a row the clip cuts in two counts twice) into parts for its global thread pool and waits
// for them. For a skin's parts the hand-offs cost more than the drawing, and the first of them
// starts the pool's threads in the middle of the window's first paint. Drawn in bands of fewer
// pieces, every band blends on this thread, and the pixels are those of one draw.
constexpr int BandPieces = 64;

// The most pieces a row of `region` falls into (its rectangles come in bands of one top).
int PiecesPerRow(const QRegion& region) {
    int most = 0, run = 0, top = 0;
    for (const QRect& rect : region) {
        run = run > 0 && rect.top() == top ? run + 1 : 1;
        top = rect.top();
        most = std::max(most, run);
    }
    return most;
}

// Calls `drawBand` for each band of the rows of `target` that the paint can reach (a repaint of
// one control crosses few of them), and says whether it did. It does not under a scale that is
// not whole, where band edges would fall between device rows, nor where one piece is few enough.
template <typename DrawBand>
bool DrawInBands(QPainter& painter, const QRect& target, DrawBand drawBand) {
    const QTransform& device = painter.deviceTransform();
    const qreal scale = device.m22();
    if (device.type() > QTransform::TxScale || scale < 1 || scale != std::floor(scale))
        return false;
    QRect reach = target;
    int pieces = 1;
    if (const QPaintEngine* engine = painter.paintEngine(); engine != nullptr && !engine->systemClip().isEmpty()) {
        const QRegion clip = engine->systemClip() & device.mapRect(target);
        reach &= device.inverted().mapRect(QRectF(clip.boundingRect())).toAlignedRect();
        pieces = std::max(1, PiecesPerRow(clip));
    }
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion() & target;
        reach &= clip.boundingRect();
        pieces += std::max(0, PiecesPerRow(clip) - 1); // two cut rows cross in at most this many
    }
    if (reach.isEmpty())
        return true; // nothing of it can show
    const int rows = static_cast<int>(scale);
    if (reach.height() * rows * pieces <= BandPieces)
        return false;
    const int bandRows = std::max(1, BandPieces / pieces / rows);
    for (int top = reach.top(); top <= reach.bottom(); top += bandRows)
        drawBand(QRect(reach.left(), top, reach.width(), std::min(bandRows, reach.bottom() + 1 - top)));
    return true;
}

void FillPart(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source,
              PartFill fill) {
    if (target.isEmpty() || source.isEmpty() || fill == PartFill::None)
        return;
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
    const int x = cell.x() == 2 ? from.right() + 1 - to.width() : from.left();
    const int y = cell.y() == 2 ? from.bottom() + 1 - to.height() : from.top();
    painter.drawImage(to.topLeft(), picture, QRect(QPoint(x, y), to.size()).intersected(from));
}

} // namespace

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
    QBrush brush(picture.copy(source));
    brush.setTransform(QTransform::fromTranslate(target.left(), target.top()));
    if (!DrawInBands(painter, target, [&](const QRect& band) { painter.fillRect(band, brush); }))
        painter.fillRect(target, brush);
}

void DrawNinePart(QPainter& painter, const NinePartSource& source, const QRect& target, NinePartStyle style) {
    if (target.isEmpty() || source.Rect.isEmpty())
        return;
    const QRect& s = source.Rect;
    // Source margins may not exceed the source either.
    int sl = source.Margins.left(), sr = source.Margins.right(), st = source.Margins.top(),
        sb = source.Margins.bottom();
    FitMargins(sl, sr, s.width());
    FitMargins(st, sb, s.height());
    int tl = sl, tr = sr, tt = st, tb = sb;
    FitMargins(tl, tr, target.width());
    FitMargins(tt, tb, target.height());

    const int sx[4] = {s.left(), s.left() + sl, s.right() + 1 - sr, s.right() + 1};
    const int sy[4] = {s.top(), s.top() + st, s.bottom() + 1 - sb, s.bottom() + 1};
    const int tx[4] = {target.left(), target.left() + tl, target.right() + 1 - tr, target.right() + 1};
    const int ty[4] = {target.top(), target.top() + tt, target.bottom() + 1 - tb, target.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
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
