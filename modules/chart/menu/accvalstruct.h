#pragma once

#include <QString>

// One deal entry of a chart: what the chosen entry trades, and how.
struct AccValStruct
{
    // 0 deal, 1 order at the menu point's price, 2 close the position, 3 change the position.
    enum Type { Deal = 0, Order = 1, Close = 2, Change = 3 };

    QString account; // empty when the trade overlay knows no account
    QString instrument;
    int type = Deal;
};
