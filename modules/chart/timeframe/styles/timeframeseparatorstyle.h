#pragma once

#include <QProxyStyle>

namespace GuiStyles {

// Paints a timeframe bar's separator; parented to its action, it is lit while that is checked.
class TimeframeSeparatorStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Over Fusion, as the buttons.
    explicit TimeframeSeparatorStyle(QObject* parent = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

} // namespace GuiStyles
