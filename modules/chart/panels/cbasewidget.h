#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// A piece the owner paints itself: the owner places it and enables it, the piece sizes itself.
class CBaseWidget
{
public:
    explicit CBaseWidget(QWidget* owner)
        : m_owner(owner)
    {
    }
    CBaseWidget(const CBaseWidget&) = delete;
    CBaseWidget& operator=(const CBaseWidget&) = delete;
    virtual ~CBaseWidget() = default;

    QRect GetRect() const { return m_rect; }
    void SetPosition(const QPoint& topLeft) { m_rect.moveTopLeft(topLeft); }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

protected:
    QWidget* Owner() const { return m_owner; }
    void SetSize(int width, int height) { m_rect.setSize(QSize(width, height)); }

private:
    QRect m_rect;
    QWidget* m_owner;
    bool m_enabled = true;
};
