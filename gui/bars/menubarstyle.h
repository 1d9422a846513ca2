#pragma once

#include "gui/painters/menubarpainter.h"

#include <QProxyStyle>
#include <memory>

namespace GuiStyles {

// Menu-bar items of one fixed size with a three-piece background and a centred title.
class MenuBarStyle : public QProxyStyle
{
public:
    MenuBarStyle(const std::shared_ptr<MenuBarPainter>& painter, const QSize& itemSize);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget = nullptr) const override;

    static MenuBarPainter::StatesButtonMenuBar GetState(const QStyleOption* option);

private:
    std::shared_ptr<MenuBarPainter> m_painter;
    QSize m_itemSize;
};

} // namespace GuiStyles
