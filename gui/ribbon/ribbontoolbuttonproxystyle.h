/*
 * Qt enters this style through the five overrides, and the public helpers below them split the
 * work into states, pictures, rectangles and painting. The class adds no data members, so what it
 * draws depends on the arguments, the widget and the cursor position, and one instance can serve
 * many buttons.
 */
#pragma once

#include <QProxyStyle>

class QStyleOptionToolButton;

namespace GuiStyles {

// Ribbon buttons: split into a button part and a menu part, each lit from image pieces by part and
// state, with the icon, the title and the drop-down arrow placed by the button's text position.
class RibbonToolButtonProxyStyle : public QProxyStyle
{
public:
    RibbonToolButtonProxyStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

    // Reads the option unchecked, so it must not be null.
    static bool HasMenuPart(const QStyleOptionToolButton* option);
    // Overwrites both outputs; the option must not be null.
    static void GetButtonStates(
        const QStyleOptionToolButton* option, QStyle::State& button, QStyle::State& menu);
    static QString GetBackgroundPixmapName(
        const QString& piece, const QString& state, const QString& part, const QString& highlight);
    // Null when the option does not fit or its icon is empty.
    static QPixmap GetIcon(const QStyleOptionComplex* option);
    static int GetIconWidth(const QStyleOptionComplex* option);

    QRect CorrectButtonTitleRect(
        const QStyleOptionComplex* option, const QWidget* widget, const QRect& area, const QRect& text) const;
    // For drawing only: it follows the text position, while subControlRect splits by height
    // whatever the position.
    QRect GetMenuPartDrawingRect(const QStyleOptionComplex* option, const QWidget* widget) const;
    QRect GetIconPartDrawingRect(const QStyleOptionComplex* option, const QWidget* widget) const;
    QRect GetButtonTitleRect(const QStyleOptionComplex* option, const QWidget* widget, const QFont& font,
        const QString& text) const;
    void DrawToolButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget, QStyle::State flags, const QRect& rect) const;
    // state is "Hover", "Pressed" or empty; part and highlight are "Top", "Bottom" or empty.
    // Together with the piece they select the pictures.
    void DrawBackground(QPainter* painter, const QRect& rect, const QString& state, const QString& part,
        const QString& highlight) const;
    void DrawIndicatorArrowDown(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawToolButton(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const;
};

} // namespace GuiStyles
