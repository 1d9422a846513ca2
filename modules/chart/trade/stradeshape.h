#pragma once

#include <QRgb>

#include <cstring>

// The attributes of a trade object's line.
struct sTradeShape
{
    char text[100]; // the line's price as text; kept, not drawn
    int first;
    int second;
    QRgb colour;
    int pen; // Qt pen style 1-5
    int width;
    bool showAccount;
    bool showInstrument;
    bool showLot;
    bool showPrice;

    void Clear() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
    void SetAttr(long rgb, int lineWidth, int penStyle, bool account, bool instrument, bool lot, bool price)
    {
        colour = QRgb(rgb);
        width = lineWidth;
        pen = penStyle;
        showAccount = account;
        showInstrument = instrument;
        showLot = lot;
        showPrice = price;
    }
};
