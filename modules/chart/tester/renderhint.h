#pragma once

#include <QPainter>

namespace Strategy {

// Switches one painter hint around a piece of drawing.
class RenderHint
{
public:
    explicit RenderHint(QPainter::RenderHint hint)
        : m_hint(hint)
    {
    }
    virtual ~RenderHint() = default;

    virtual void SetHint(QPainter& painter, bool on) { painter.setRenderHint(m_hint, on); }

protected:
    QPainter::RenderHint m_hint;
};

} // namespace Strategy
