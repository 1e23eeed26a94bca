/*
 * Splits a rectangle into consecutive bands along one axis, one band per gradient step, across
 * when the first step's Mode is 1 and down otherwise. Each band gets a linear gradient from Color1
 * to Color2, filled through FillInBands. Whatever length the shares leave uncovered is filled flat
 * with the last step's Color2.
 */
#include "SkinGradient.h"

#include "PaintBands.h"
#include "SkinColor.h"

#include <QLinearGradient>
#include <QPainter>

void DrawGradient(QPainter& painter, const TsGradArray& steps, const QRect& rect) {
    if (steps.empty() || rect.isEmpty())
        return;
    const bool across = steps.front().Mode == 1;
    const int length = across ? rect.width() : rect.height();
    int start = 0;
    for (const TsGradPie& step : steps) {
        // The running sum keeps the bands' edges exact however the shares round.
        const int end = std::min(length, start + (length * step.Percent + 50) / 100);
        // A share that rounds to zero, or a step after the end has been reached, draws nothing.
        if (end <= start)
            continue;
        const QRect band = across ? QRect(rect.left() + start, rect.top(), end - start, rect.height())
                                  : QRect(rect.left(), rect.top() + start, rect.width(), end - start);
        // The gradient runs to one past the band's last pixel, so Color2 is reached at the band's
        // far edge.
        QLinearGradient gradient(band.topLeft(), across ? QPointF(band.right() + 1, band.top())
                                                        : QPointF(band.left(), band.bottom() + 1));
        gradient.setColorAt(0, SkinColor(step.Color1));
        gradient.setColorAt(1, SkinColor(step.Color2));
        FillInBands(painter, band, gradient);
        start = end;
    }
    // Shares totalling less than 100% leave this rest.
    if (start < length) {
        const QRect rest = across ? QRect(rect.left() + start, rect.top(), length - start, rect.height())
                                  : QRect(rect.left(), rect.top() + start, rect.width(), length - start);
        painter.fillRect(rest, SkinColor(steps.back().Color2));
    }
}
