#pragma once

// Pixel shapes of the last-value labels: small radii are drawn pixel by pixel, so a label looks
// the same with and without anti-aliasing.

#include <QRect>

#include <memory>

class QPainter;

namespace Lvi {

class Item;

namespace Private {

// The list order: greatest value first.
bool ItemGreater(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b);
// A disc of vertical lines in the painter's pen; answers its widest half width.
int DrawCircle(QPainter& painter, int cx, int cy, int r);
int DrawCircle(QPainter& painter, const QRect& rect);
void DrawRoundedRect(QPainter& painter, const QRect& rect, double radius);

} // namespace Private
} // namespace Lvi
