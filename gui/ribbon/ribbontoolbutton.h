#pragma once

#include <QRect>
#include <QToolButton>

namespace Gui {

// A button of the ribbon tool bar; it remembers which of its parts is hovered and which was pressed
// so that its style can light that part.
class RibbonToolButton : public QToolButton
{
    Q_OBJECT
public:
    enum TextPosition {
        TextUnderIcon = 1,
        TextBesideIcon = 2,
    };

    explicit RibbonToolButton(QWidget* parent = nullptr);

    int GetTextPosition() const { return m_textPosition; }
    void SetTextPosition(int position);
    bool IsUnited() const { return m_united; }
    void SetIsUnited(bool united);
    QRect GetHoveredRect() const { return m_hoveredRect; }
    QRect GetPressedRect() const { return m_pressedRect; }

    // The text's bounding box moved to the origin, one pixel wider than the font reports.
    static QRect GetTextBoudingRect(const QString& text, const QFont& font);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect PartAt(const QPoint& pos) const;

    int m_textPosition = TextUnderIcon;
    bool m_united = false;
    QRect m_hoveredRect;
    QRect m_pressedRect;
};

} // namespace Gui
