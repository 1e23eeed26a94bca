#include "PaintBands.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace {

// Fewer than the 96 at which the engine starts cutting.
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

} // namespace

bool DrawInBands(QPainter& painter, const QRect& target, const std::function<void(const QRect&)>& drawBand) {
    const QTransform& device = painter.deviceTransform();
    const qreal scale = device.m22();
    if (device.type() > QTransform::TxScale || scale <= 0)
        return false;
    QRect reach = target;
    int pieces = 1;
    if (const QPaintEngine* engine = painter.paintEngine(); engine != nullptr && !engine->systemClip().isEmpty()) {
        const QRegion clip = engine->systemClip() & device.mapRect(QRectF(target)).toAlignedRect();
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
    if (std::ceil(reach.height() * scale) * pieces <= BandPieces)
        return false;
    // Band edges under a scale that is not whole fall between device rows; the engine rounds
    // each edge the same way wherever it meets it, so neighbouring bands neither overlap nor
    // leave a row out.
    const qreal rowsPerBand = std::min<qreal>(BandPieces / pieces / scale, reach.height());
    const int bandRows = std::max(1, static_cast<int>(rowsPerBand) - 1);
    for (int top = reach.top(); top <= reach.bottom(); top += bandRows)
        drawBand(QRect(reach.left(), top, reach.width(), std::min(bandRows, reach.bottom() + 1 - top)));
    return true;
}

void FillInBands(QPainter& painter, const QRect& target, const QBrush& brush) {
    if (!DrawInBands(painter, target, [&](const QRect& band) { painter.fillRect(band, brush); }))
        painter.fillRect(target, brush);
}
