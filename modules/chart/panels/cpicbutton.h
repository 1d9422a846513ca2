#pragma once

#include "modules/chart/panels/cbasewidget.h"
#include "modules/chart/skin/czqgraphfont.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QString>

class CRGraphWidget;
class QMouseEvent;
class QPainter;

// A picture button the chart window paints, with an optional caption before the picture; a press
// sends the window the event kPressEvent.
class CPicButton : public CBaseWidget
{
public:
    static constexpr int kPressEvent = 1005;
    // Style flags.
    static constexpr unsigned kShowCaption = 1;
    static constexpr unsigned kUnderline = 2;

    CPicButton(CRGraphWidget* widget, const QPixmap& picture, const QString& caption, const QString& text,
        unsigned int flags);

    // Hidden when the window's level policy has flag 1 set.
    bool IsVisible() const;
    void Draw(QPainter& painter);
    // Every pixel the last Draw touched; the whole plane before a Draw or when the button has
    // been shown or hidden since.
    QRect Bounds() const;
    // Sizes the button from its picture and caption; the height.
    int UpdateStyle(QPainter& painter);
    void mouseMoveEvent(QMouseEvent* event);
    void mousePressEvent(QMouseEvent* event);
    // A button with nothing to do: drawn grey, takes no press, and its tool tip says why.
    void SetUnavailable(const QString& reason) { m_unavailable = reason; }
    bool IsUnavailable() const { return !m_unavailable.isEmpty(); }
    // The tool tip at the point of the owner: why the button is unavailable, while it is shown
    // there.
    QString ToolTipAt(const QPoint& point) const;

private:
    bool IsActive() const { return IsEnabled() && IsVisible(); }

    QPixmap m_picture;
    QString m_caption;
    QString m_text;
    unsigned int m_flags;
    QColor m_textColor { 0x00, 0x33, 0xcc };
    QColor m_unavailableColor { 0x8a, 0x8a, 0x8a };
    QString m_unavailable;
    QColor m_background;
    CZqGraphFont m_font;
    QRect m_captionRect;
    QCursor m_buttonCursor { Qt::PointingHandCursor };
    QCursor m_savedCursor;
    CRGraphWidget* m_widget;
    QRect m_drawn;
    bool m_drawnActive = false;
    bool m_hasDrawn = false;
};
