#pragma once
// Tall fills drawn in bands on the painting thread. Qt's raster engine cuts a fill from a
// picture or a gradient of more than 95 pieces of rows (a row the clip cuts in two counts twice)
// into parts for its global thread pool and waits for them. For a skin's parts the hand-offs
// cost more than the drawing, and the first of them starts the pool's threads in the middle of
// the window's first paint. Drawn in bands of fewer pieces, every band blends on the painting
// thread, and the pixels are those of one draw.

#include <QRect>
#include <functional>

class QBrush;
class QPainter;

// Calls `drawBand` for each band of the rows of `target` that the paint can reach (a repaint of
// one control crosses few of them), and says whether it did. It does not under a rotation or a
// shear, nor where one piece is few enough: the caller then draws the whole target itself.
bool DrawInBands(QPainter& painter, const QRect& target, const std::function<void(const QRect&)>& drawBand);

// Fills `target` with `brush`, in bands where it takes them.
void FillInBands(QPainter& painter, const QRect& target, const QBrush& brush);
