#pragma once

// The x geometry of the bars on screen: the data rectangle's edges, the number of bars on
// screen (N) and the axis slot of the first one (F).
struct TimeAxisGeometry
{
    int left = 0;
    int right = -1;
    int count = 0;
    int first = 0;

    int Width() const { return right - left + 1; }
    // The width of one bar in pixels, (right - left + 1) / N.
    float BarWidth() const { return count > 0 ? float(Width()) / float(count) : 0.0f; }
    // The centre of the bar `i` places after the first, as the layers place it.
    int SlotToX(int i) const { return SlotToX(i, left); }
    int SlotToX(int i, int axisLeft) const
    {
        if (count <= 0)
            return axisLeft;
        return int(float((Width() * i) / count) + BarWidth() * 0.5f + float(axisLeft));
    }
    // The axis slot under widget x: F + trunc((x - left) / bar width).
    int XToSlot(int x) const
    {
        if (count <= 0 || Width() <= 0)
            return first;
        const float scaled = float(count) * (float(x - left) + -0.5f * BarWidth()) / float(Width());
        return int(double(scaled) + 0.5) + first;
    }
};
