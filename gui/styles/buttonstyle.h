/*
 * Separates what varies between buttons from what does not: the painter passed in supplies the
 * background for a state, while the style works out that state and places icon and title.
 */
#pragma once

#include "gui/painters/buttonpainter.h"

#include <QProxyStyle>
#include <memory>

class QStyleOptionButton;

namespace GuiStyles {

// Push buttons painted by a button painter, with a centred icon and title.
class ButtonStyle : public QProxyStyle
{
public:
    explicit ButtonStyle(const std::shared_ptr<ButtonPainter>& painter);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    // Takes effect at the next paint; no repaint is requested here.
    void SetTopMarginText(int margin);
    static ButtonPainter::StatesButton GetState(const QStyleOption* option);
    void SetTitle(const QStyleOptionButton* button, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const;
    void SetIcon(const QStyleOptionButton* button, QPainter* painter, bool disabled) const;

private:
    // Shared, so it lives at least as long as this style.
    std::shared_ptr<ButtonPainter> m_painter;
    int m_topMarginText = 0;
};

} // namespace GuiStyles
