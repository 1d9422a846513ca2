#pragma once

#include "modules/messages/windows/abstractdrawer.h"

class QFont;

namespace MsgGui {

// The tips' frame and number badge; the corner pieces come from the drawer of each pointer side.
class TooltipDrawer : public AbstractDrawer
{
public:
    TooltipDrawer();

    void DrawBorder(const QRect& rect, QPainter& painter) const override;
    // The pointers of the top and bottom kinds are drawn into a corner piece.
    void DrawPointer(const QRect& rect, QPainter& painter) const override;
    virtual void DrawNumber(unsigned number, const QFont& font, const QRect& rect, QPainter& painter) const;

protected:
    void LoadCorners(
        const char* topLeft, const char* topRight, const char* bottomRight, const char* bottomLeft);
};

} // namespace MsgGui
