#pragma once

#include <QColor>
#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionHeader;

namespace GuiStyles {

// Tables: an image header with dividers, a lit selected row and a grid; cell contents are left
// to the view's delegate.
class TreeViewStyle : public QProxyStyle
{
public:
    TreeViewStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    void DrawHeaderText(const QStyleOptionHeader* option, QPainter* painter, const QWidget* widget) const;
    void DrawHeaderDividingline(const QRect& section, QPainter* painter) const;
    void DrawGrid(const QRect& rect, QPainter* painter) const;

private:
    QPixmap m_currentRowBackground;
    QPixmap m_headerBackground;
    QPixmap m_headerDivider;
    QColor m_gridColor;
};

} // namespace GuiStyles
