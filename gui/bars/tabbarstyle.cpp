#include "gui/bars/tabbarstyle.h"

#include "gui/painters/threepartimage.h"
#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QWidget>

namespace GuiStyles {

namespace {

bool IsNorth(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedNorth || shape == QTabBar::TriangularNorth;
}

bool IsSouth(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedSouth || shape == QTabBar::TriangularSouth;
}

QPixmap Turned(const QPixmap& piece)
{
    return piece.isNull() ? piece : piece.transformed(QTransform().rotate(180), Qt::FastTransformation);
}

} // namespace

TabBarStyle::TabBarStyle(int height, const double& titleOpacity, const QList<QPixmap>& left,
    const QList<QPixmap>& middle, const QList<QPixmap>& right)
    : QProxyStyle(CreateBaseStyle())
    , m_height(height)
    , m_titleOpacity(titleOpacity)
    , m_left(left)
    , m_middle(middle)
    , m_right(right)
{
}

void TabBarStyle::SetMarginWidthTabButton(int width)
{
    m_marginWidth = width;
}

void TabBarStyle::SetMarginsTabButton(int left, int right)
{
    m_leftOverlap = left;
    m_rightOverlap = right;
}

TabBarButtonStates TabBarStyle::GetState(const QStyleOptionTab* option)
{
    if (option->state & State_Selected)
        return TabSelected;
    if ((option->state & State_Enabled) && (option->state & State_MouseOver))
        return TabHover;
    return TabNormal;
}

void TabBarStyle::GetTabButtonImages(const QStyleOptionTab* option, TabBarButtonStates state, QPixmap& left,
    QPixmap& middle, QPixmap& right) const
{
    if (IsNorth(option->shape)) {
        left = PieceAt(m_left, state);
        middle = PieceAt(m_middle, state);
        right = PieceAt(m_right, state);
    } else if (IsSouth(option->shape)) {
        // Upside down, so the ends change sides.
        left = Turned(PieceAt(m_right, state));
        middle = Turned(PieceAt(m_middle, state));
        right = Turned(PieceAt(m_left, state));
    } else {
        left = middle = right = QPixmap();
    }
}

void TabBarStyle::SetBackgroundTabButton(QPainter* painter, const QStyleOptionTab* option) const
{
    QPixmap left, middle, right;
    GetTabButtonImages(option, GetState(option), left, middle, right);
    int x1 = option->rect.left();
    int x2 = option->rect.right();
    const int y1 = option->rect.top();
    if (option->position == QStyleOptionTab::Beginning)
        x2 += m_rightOverlap;
    if (!((option->state & State_Sunken) && x1 == 0)) {
        if (option->position == QStyleOptionTab::End) {
            x1 -= m_leftOverlap;
        } else if (option->position == QStyleOptionTab::Middle) {
            x1 -= m_leftOverlap;
            x2 += m_rightOverlap;
        }
    }
    if (!left.isNull())
        painter->drawPixmap(x1, y1, left);
    if (!right.isNull())
        painter->drawPixmap(x2 - right.width() + 1, y1, right);
    const int middleWidth = x2 - x1 - right.width() - left.width() + 1;
    if (!middle.isNull() && middleWidth > 0 && option->rect.height() > 0)
        painter->drawTiledPixmap(QRect(x1 + left.width(), y1, middleWidth, option->rect.height()), middle);
}

void TabBarStyle::SetTitleTabButton(QPainter* painter, const QStyleOptionTab* option, const QFont& font) const
{
    if (option->text.isEmpty())
        return;
    QRect rect = option->rect;
    if (IsSouth(option->shape))
        rect.setBottom(rect.bottom() - 3);
    painter->save();
    painter->setPen(option->palette.color(QPalette::Text));
    painter->setFont(font);
    painter->setOpacity(m_titleOpacity);
    painter->drawText(rect, option->text, QTextOption(Qt::AlignCenter));
    painter->restore();
}

void TabBarStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_TabBarTab) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_Tab))
        return;
    const auto* tab = static_cast<const QStyleOptionTab*>(option);
    SetBackgroundTabButton(painter, tab);
    // Without a widget the title keeps the painter's font.
    SetTitleTabButton(painter, tab, widget ? widget->font() : painter->font());
}

QSize TabBarStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab && IsOption(option, QStyleOption::SO_Tab)) {
        result.setWidth(result.width() + 2 * m_marginWidth);
        result.setHeight(m_height);
    }
    return result;
}

} // namespace GuiStyles
