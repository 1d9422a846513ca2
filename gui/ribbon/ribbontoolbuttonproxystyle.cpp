/*
 * Paints a tool button in layers and computes the rectangles behind them. drawComplexControl
 * passes CC_ToolButton to DrawToolButton, which works out one state for the button part and one
 * for the menu part, then sends the backgrounds, the icon and the title with its arrow through
 * proxy(), so that they come back into drawPrimitive and drawControl. The backgrounds go first
 * because the icon and title lie over them. Whether the parts are united, where the text goes and
 * which area is lit are asked of the Gui::RibbonToolButton at each paint; the style stores none of
 * it.
 */
#include "gui/ribbon/ribbontoolbuttonproxystyle.h"

#include "gui/ribbon/ribbontoolbutton.h"
#include "gui/styles/basestyle.h"

#include <QCursor>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace GuiStyles {

namespace {

const char* const MenuArrow = ":/ToolButtonMenuArrow.png";

bool IsValid(const QStyleOption* option)
{
    return IsOption(option, QStyleOption::SO_ToolButton);
}

const Gui::RibbonToolButton* Ribbon(const QWidget* widget)
{
    return qobject_cast<const Gui::RibbonToolButton*>(widget);
}

// Another widget, or null, counts as having its text under the icon, so the rectangle helpers also
// work without a ribbon button.
int TextPosition(const QWidget* widget)
{
    const Gui::RibbonToolButton* button = Ribbon(widget);
    return button ? button->GetTextPosition() : Gui::RibbonToolButton::TextUnderIcon;
}

bool HasIcon(const QStyleOptionComplex* option)
{
    return IsValid(option) && !static_cast<const QStyleOptionToolButton*>(option)->icon.isNull();
}

QIcon::Mode IconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    if ((state & QStyle::State_MouseOver) && (state & QStyle::State_AutoRaise))
        return QIcon::Active;
    return QIcon::Normal;
}

QIcon::State IconState(QStyle::State state)
{
    return (state & QStyle::State_On) ? QIcon::On : QIcon::Off;
}

// Rows 0-1 and the last two rows keep their height; the rows between stretch to fill the target.
void DrawPiece(QPainter* painter, const QRect& target, const QPixmap& piece)
{
    if (piece.isNull() || target.width() <= 0 || target.height() <= 0)
        return;
    const int pw = piece.width();
    const int ph = piece.height();
    painter->drawPixmap(QRect(target.left(), target.top(), target.width(), 2), piece, QRect(0, 0, pw, 2));
    painter->drawPixmap(QRect(target.left(), target.top() + 2, target.width(), target.height() - 4), piece,
        QRect(0, 2, pw, ph - 4));
    // bottom() is the last row inside the target, so this strip starts one row above it: a target
    // 66 high from row 0 gets rows 0-1, then 2-63, then 64-65.
    painter->drawPixmap(
        QRect(target.left(), target.bottom() - 1, target.width(), 2), piece, QRect(0, ph - 2, pw, 2));
}

} // namespace

RibbonToolButtonProxyStyle::RibbonToolButtonProxyStyle()
    : QProxyStyle(CreateBaseStyle())
{
}

int RibbonToolButtonProxyStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // Serves as a height here: the rows at the bottom that belong to the menu part. subControlRect
    // and both drawing rectangles read it through proxy(), so they stay in step when it changes.
    case PM_MenuButtonIndicator:
        return 20;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_DefaultFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// A delayed popup has no strip of its own, so only Menu without PopupDelay counts.
bool RibbonToolButtonProxyStyle::HasMenuPart(const QStyleOptionToolButton* option)
{
    return (option->features & QStyleOptionToolButton::Menu)
        && !(option->features & QStyleOptionToolButton::PopupDelay);
}

// Splits the option's single state in two. Sunken is taken out first and handed back by part: with
// the menu pressed, activeSubControls lacks SC_ToolButton, so menu gets Sunken and button does
// not; with the button part pressed, both get it.
void RibbonToolButtonProxyStyle::GetButtonStates(
    const QStyleOptionToolButton* option, QStyle::State& button, QStyle::State& menu)
{
    button = option->state & ~State_Sunken;
    const bool lit = (option->state & State_MouseOver) && (option->state & State_Enabled);
    // An auto-raise button stays flat until it is hovered while enabled. Raised is cleared before
    // menu is copied from button, so both parts go flat together, and DrawToolButton then skips a
    // split button's backgrounds unless Sunken or On is set.
    if ((option->state & State_AutoRaise) && !lit)
        button &= ~State_Raised;
    menu = button;
    if (option->state & State_Sunken) {
        menu |= State_Sunken;
        if (option->activeSubControls & SC_ToolButton)
            button |= State_Sunken;
    }
}

// The order in the name differs from the order of the parameters: piece Left, state Hover, part
// Bottom and highlight Top give ":/ToolButtonBottomLeftTopHover.png". Empty strings simply drop
// out of the name.
QString RibbonToolButtonProxyStyle::GetBackgroundPixmapName(
    const QString& piece, const QString& state, const QString& part, const QString& highlight)
{
    return QStringLiteral(":/ToolButton") + part + piece + highlight + state + QStringLiteral(".png");
}

QPixmap RibbonToolButtonProxyStyle::GetIcon(const QStyleOptionComplex* option)
{
    if (!HasIcon(option))
        return QPixmap();
    const auto* button = static_cast<const QStyleOptionToolButton*>(option);
    const QSize size(qMin(button->rect.width(), button->iconSize.width()),
        qMin(button->rect.height(), button->iconSize.height()));
    return button->icon.pixmap(size, IconMode(button->state), IconState(button->state));
}

int RibbonToolButtonProxyStyle::GetIconWidth(const QStyleOptionComplex* option)
{
    const QPixmap icon = GetIcon(option);
    // Layout works in logical pixels: a pixmap 32 pixels wide with a device pixel ratio of 2
    // counts as 16.
    return icon.isNull() ? 0 : qRound(icon.deviceIndependentSize().width());
}

// For a rectangle over rows 0-65 and an indicator of 20, the menu gets rows 46-65 and the button
// rows 0-45, with no shared row and no gap. A united button, or one without a menu part, reports
// the whole rectangle for either sub-control.
QRect RibbonToolButtonProxyStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl subControl, const QWidget* widget) const
{
    const Gui::RibbonToolButton* button = Ribbon(widget);
    if (control != CC_ToolButton || !IsValid(option) || !button)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto* tool = static_cast<const QStyleOptionToolButton*>(option);
    QRect r = option->rect;
    if (HasMenuPart(tool) && !button->IsUnited()) {
        const int mbi = proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget);
        if (subControl == SC_ToolButtonMenu)
            r.setTop(r.bottom() - mbi + 1);
        else if (subControl == SC_ToolButton)
            r.setBottom(r.bottom() - mbi);
    }
    // The rectangles are worked out left to right; visualRect mirrors them inside option->rect for
    // a right-to-left layout.
    return visualRect(option->direction, option->rect, r);
}

// The area for the title and the arrow. Beside an icon 16 wide, with a left edge of 0, the icon
// part covers columns 0-27 and this one starts at 28. The 12 here and the 11 in
// GetIconPartDrawingRect must change together, since right() is inclusive. With text beside but no
// icon, the area is the whole button.
QRect RibbonToolButtonProxyStyle::GetMenuPartDrawingRect(
    const QStyleOptionComplex* option, const QWidget* widget) const
{
    QRect r = option->rect;
    if (TextPosition(widget) == Gui::RibbonToolButton::TextBesideIcon) {
        if (HasIcon(option))
            r.setLeft(r.left() + GetIconWidth(option) + 12);
    } else {
        r.setTop(r.bottom() - proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget) + 1);
    }
    return visualRect(option->direction, option->rect, r);
}

QRect RibbonToolButtonProxyStyle::GetIconPartDrawingRect(
    const QStyleOptionComplex* option, const QWidget* widget) const
{
    QRect r = option->rect;
    if (TextPosition(widget) == Gui::RibbonToolButton::TextBesideIcon)
        r.setRight(r.left() + GetIconWidth(option) + 11);
    else
        r.setBottom(r.bottom() - proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget));
    return visualRect(option->direction, option->rect, r);
}

// Only the sizes of area and text matter, not where text lies. Area columns 0-99 and a text 40
// wide give dx = (99 - 39) / 2 = 30, so the result covers columns 30-69.
QRect RibbonToolButtonProxyStyle::CorrectButtonTitleRect(
    const QStyleOptionComplex* option, const QWidget* widget, const QRect& area, const QRect& text) const
{
    // Integer halves that round toward zero; negative when the text is larger than the area.
    int dx = ((area.right() - area.left()) - (text.right() - text.left())) / 2;
    const int dy = ((area.bottom() - area.top()) - (text.bottom() - text.top())) / 2;
    const bool beside = TextPosition(widget) == Gui::RibbonToolButton::TextBesideIcon;
    // Next to an icon the title is not centred: the result keeps the area's full width, so the
    // text starts at its left edge and the arrow sits at its right edge.
    if (beside && HasIcon(option))
        dx = 0;
    QRect result(QPoint(area.left() + dx, area.top() + dy), QPoint(area.right() - dx, area.bottom() - dy));
    if (!beside)
        result.translate(0, -1);
    return result;
}

QRect RibbonToolButtonProxyStyle::GetButtonTitleRect(
    const QStyleOptionComplex* option, const QWidget* widget, const QFont& font, const QString& text) const
{
    const int fw = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
    const QRect area = GetMenuPartDrawingRect(option, widget).adjusted(fw, fw, -fw, -fw);
    QRect t = Gui::RibbonToolButton::GetTextBoudingRect(text, font);
    // Widens the box by the arrow and a gap of 4, so that the title drawn at its left and the
    // arrow at its right do not overlap once the box is centred.
    if (IsValid(option) && HasMenuPart(static_cast<const QStyleOptionToolButton*>(option)))
        t.setRight(t.right() + QPixmap(QString::fromLatin1(MenuArrow)).width() + 4);
    return CorrectButtonTitleRect(option, widget, area, t);
}

// The end pieces keep their own width and the middle one stretches: with ends 4 wide, columns 0-59
// are cut into 0-3, 4-55 and 56-59. When the ends leave no room, the middle's width is zero or
// less and DrawPiece skips it.
void RibbonToolButtonProxyStyle::DrawBackground(QPainter* painter, const QRect& rect, const QString& state,
    const QString& part, const QString& highlight) const
{
    const QPixmap left(GetBackgroundPixmapName(QStringLiteral("Left"), state, part, highlight));
    const QPixmap middle(GetBackgroundPixmapName(QStringLiteral("Middle"), state, part, highlight));
    const QPixmap right(GetBackgroundPixmapName(QStringLiteral("Right"), state, part, highlight));
    const int lw = left.width();
    const int rw = right.width();
    DrawPiece(
        painter, QRect(QPoint(rect.left(), rect.top()), QPoint(rect.left() + lw - 1, rect.bottom())), left);
    DrawPiece(painter, QRect(QPoint(rect.left() + lw, rect.top()), QPoint(rect.right() - rw, rect.bottom())),
        middle);
    DrawPiece(painter, QRect(QPoint(rect.right() - rw + 1, rect.top()), QPoint(rect.right(), rect.bottom())),
        right);
}

// Works on a copy because the option is const and each part needs its own state and area. The
// caller must have checked the option, as the cast here is not tested; a null rect keeps the
// option's own.
void RibbonToolButtonProxyStyle::DrawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget, QStyle::State flags, const QRect& rect) const
{
    QStyleOptionToolButton copy(*static_cast<const QStyleOptionToolButton*>(option));
    copy.state = flags;
    if (!rect.isNull())
        copy.rect = rect;
    proxy()->drawPrimitive(element, &copy, painter, widget);
}

void RibbonToolButtonProxyStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != PE_PanelButtonTool && element != PE_IndicatorButtonDropDown
        && element != PE_IndicatorArrowDown) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Gui::RibbonToolButton* button = Ribbon(widget);
    // When the option or widget does not fit, these elements draw nothing; they are not passed on
    // to the base style.
    if (!IsValid(option) || !button)
        return;
    if (element == PE_IndicatorArrowDown) {
        DrawIndicatorArrowDown(option, painter, widget);
        return;
    }
    const bool notPressed = !(option->state & (State_Sunken | State_On));
    const QRect own(0, 0, widget->width(), widget->height());
    QString state;
    QRect highlight;
    // The MouseOver flag alone is not enough: the cursor must also lie inside the widget at this
    // moment. On counts as pressed, so a checked button shows Pressed and never Hover.
    if ((option->state & State_Enabled) && (option->state & State_MouseOver) && notPressed
        && own.contains(widget->mapFromGlobal(QCursor::pos()))) {
        state = QStringLiteral("Hover");
        highlight = button->GetHoveredRect();
    } else if (!notPressed) {
        state = QStringLiteral("Pressed");
        highlight = button->GetPressedRect();
    }
    const bool whole = option->rect == own;
    // The button's lit rectangle is compared with option->rect, so both must be in widget
    // coordinates. With neither state it stays null, intersects nothing, and lit is false.
    const bool lit = highlight.intersects(option->rect);
    const QString top = QStringLiteral("Top");
    const QString bottom = QStringLiteral("Bottom");
    if (element == PE_PanelButtonTool) {
        // A lit background over the full widget uses pictures without part or highlight. Otherwise
        // part names the half being drawn and highlight the half that is lit: the upper half with
        // the menu lit asks for Top and Bottom.
        if (whole && lit)
            DrawBackground(painter, option->rect, state, QString(), QString());
        else
            DrawBackground(painter, option->rect, state, top, lit ? top : bottom);
    } else if (!whole) {
        DrawBackground(painter, option->rect, state, bottom, lit ? bottom : top);
    }
}

void RibbonToolButtonProxyStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The label is only the icon here; the title is drawn together with the arrow under
    // PE_IndicatorArrowDown.
    if (element == CE_ToolButtonLabel)
        DrawToolButtonLabel(option, painter, widget);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void RibbonToolButtonProxyStyle::DrawToolButtonLabel(
    const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!IsValid(option))
        return;
    const auto* complex = static_cast<const QStyleOptionComplex*>(option);
    const QPixmap icon = GetIcon(complex);
    if (!icon.isNull())
        proxy()->drawItemPixmap(painter, GetIconPartDrawingRect(complex, widget), Qt::AlignCenter, icon);
}

// The title is drawn even when no arrow follows. Its rectangle is measured with the painter's
// font, the one drawItemText draws with, and already includes room for the arrow.
void RibbonToolButtonProxyStyle::DrawIndicatorArrowDown(
    const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!IsValid(option))
        return;
    const auto* tool = static_cast<const QStyleOptionToolButton*>(option);
    const QRect title = GetButtonTitleRect(tool, widget, painter->font(), tool->text);
    proxy()->drawItemText(painter, title, Qt::AlignLeft | Qt::AlignTop, tool->palette,
        tool->state & State_Enabled, tool->text, QPalette::ButtonText);
    if (!HasMenuPart(tool))
        return;
    const QPixmap arrow(QString::fromLatin1(MenuArrow));
    if (arrow.isNull())
        return;
    const QPixmap shown = QIcon(arrow).pixmap(arrow.size(), IconMode(tool->state), IconState(tool->state));
    proxy()->drawItemPixmap(painter, title, Qt::AlignRight | Qt::AlignVCenter, shown);
}

void RibbonToolButtonProxyStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ToolButton)
        DrawToolButton(control, option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void RibbonToolButtonProxyStyle::DrawToolButton(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const Gui::RibbonToolButton* button = Ribbon(widget);
    if (!IsValid(option) || !button)
        return;
    const auto* tool = static_cast<const QStyleOptionToolButton*>(option);
    const QRect buttonRect = proxy()->subControlRect(control, option, SC_ToolButton, widget);
    const QRect menuRect = GetMenuPartDrawingRect(option, widget);
    QStyle::State buttonState, menuState;
    GetButtonStates(tool, buttonState, menuState);
    const QStyle::State drawn = State_Raised | State_Sunken | State_On;
    // A united button takes menuState, which is Sunken for a press on either part, and is painted
    // without testing drawn.
    if (button->IsUnited()) {
        DrawPrimitive(PE_PanelButtonTool, option, painter, widget, menuState, buttonRect);
    } else {
        if ((tool->subControls & SC_ToolButton) && (buttonState & drawn))
            DrawPrimitive(PE_PanelButtonTool, option, painter, widget, buttonState, buttonRect);
        if ((tool->subControls & SC_ToolButtonMenu) && (menuState & drawn)) {
            // The upper part is painted again with the menu's state, over the earlier pass if
            // there was one, so that both halves agree: with the menu pressed, buttonState has no
            // Sunken, yet the upper half must take its Pressed picture.
            DrawPrimitive(PE_PanelButtonTool, option, painter, widget, menuState, buttonRect);
            DrawPrimitive(PE_IndicatorButtonDropDown, option, painter, widget, menuState, menuRect);
        }
    }
    QStyleOptionToolButton label(*tool);
    // The icon follows the button part's state, while the title and arrow get the option's own.
    label.state = buttonState;
    proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, option, painter, widget);
}

} // namespace GuiStyles
