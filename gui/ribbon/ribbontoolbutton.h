#pragma once

#include <QPoint>
#include <QRect>
#include <QToolButton>

namespace Gui {

// A button of the ribbon tool bar; it remembers which of its parts is hovered and which was pressed
// so that its style can light that part, and measures itself for its text position.
class RibbonToolButton : public QToolButton
{
    Q_OBJECT
public:
    enum TextPositions {
        TextUnderIcon = 1,
        TextBesideIcon = 2,
    };

    explicit RibbonToolButton(QWidget* parent = nullptr);

    TextPositions GetTextPosition() const { return m_textPosition; }
    void SetTextPosition(TextPositions position);
    bool IsUnited() const { return m_united; }
    void SetIsUnited(bool united);
    QRect GetHoveredRect() const { return m_hoveredRect; }
    QRect GetPressedRect() const { return m_pressedRect; }

    void GetPartRects(QRect& buttonPart, QRect& menuPart) const;
    // The part that holds the point; `rect` stays as it is when neither does.
    void GetActivePartRect(const QPoint& point, QRect& rect) const;
    QSize GetMaximalIconSize() const;

    // The text's bounding box moved to the origin, one pixel wider than the font reports.
    static QRect GetTextBoudingRect(const QString& text, const QFont& font);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint m_lastCursorPos;
    QRect m_pressedRect;
    QRect m_hoveredRect;
    bool m_united = false;
    TextPositions m_textPosition = TextUnderIcon;
};

} // namespace Gui
