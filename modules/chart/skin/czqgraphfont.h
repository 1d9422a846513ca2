#pragma once

#include "common/fonts/czqfont.h"
#include "framework/module/cmodule.h"

// A chart font bound to the chart module, with the size asked for and the size drawn.
class CZqGraphFont : public CZqFont<CModule>
{
public:
    CZqGraphFont(const QString& family, CModule* module, int pointSize, int weight = -1, bool italic = false,
        bool flag = true);
    // A font that is already corrected: its size is the drawn one, the asked size is found back.
    CZqGraphFont(const QFont& corrected, CModule* module, bool flag = true);
    ~CZqGraphFont() override;
};
