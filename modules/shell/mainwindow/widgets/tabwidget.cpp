/*
 * Builds a tab widget with a styled bar and leaves its pane and left margin to a TabWidgetStyle
 * installed later by SetStyle. The corner widget is created on demand and then reused. Size
 * queries go to the current style, and each resize is announced by a signal for those who place
 * things by it.
 */
#include "modules/shell/mainwindow/widgets/tabwidget.h"

#include "framework/module/cmodule.h"
#include "gui/bars/tabwidgetstyle.h"
#include "gui/factories/stylesfactory.h"
#include "gui/models/fontmodel.h"
#include "gui/widgets/styledwidget.h"
#include "modules/shell/pages/cornerwidget.h"

#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QVBoxLayout>

namespace Gui {

TabWidget::TabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    std::shared_ptr<GuiStyles::StylesFactory> factory = GuiStyles::StylesFactory::GetInstance();
    QTabBar* bar = GuiStyles::CreateStyledWidget<QTabBar>(factory ? factory->CreateTabBarStyle() : nullptr);
    if (std::shared_ptr<Model::FontModel> fonts = GetModule()->GetProvider<Model::FontModel>())
        bar->setFont(fonts->GetFont(Model::FontModel::ElementCode(83), true));
    // QTabWidget requires its bar to be replaced before any tab is added, hence in the
    // constructor.
    setTabBar(bar);
}

void TabWidget::SetStyle(const QPixmap& pane, int leftMargin)
{
    auto* style = new GuiStyles::TabWidgetStyle(pane);
    style->SetLeftMarginTabBar(leftMargin);
    // setStyle does not take ownership; the parent makes the style go with the widget.
    style->setParent(this);
    setStyle(style);
}

void TabWidget::SetLeftMarginTabBar(int margin)
{
    // Has no effect while another style is in use, for example before SetStyle.
    if (auto* style = dynamic_cast<GuiStyles::TabWidgetStyle*>(this->style()))
        style->SetLeftMarginTabBar(margin);
}

QSize TabWidget::GetTabBarSize() const
{
    return tabBar()->size();
}

QRect TabWidget::GetTabWidgetRect() const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

CornerWidget* TabWidget::CreateCornerWidget()
{
    if (!m_cornerWidget) {
        m_cornerWidget = new CornerWidget(this, QStringLiteral("ma1271"), QStringLiteral("ma1272"));
        setCornerWidget(m_cornerWidget, Qt::TopRightCorner);
    }
    return m_cornerWidget;
}

int TabWidget::CreateAreaWidget(QWidget*& area)
{
    CornerWidget* corner = CreateCornerWidget();
    if (!corner)
        return 1;
    area = corner;
    return 0;
}

void TabWidget::resizeEvent(QResizeEvent* event)
{
    // The base lays out the bar and pages first, so receivers of SizeChanged read the new
    // geometry.
    QTabWidget::resizeEvent(event);
    emit SizeChanged();
}

} // namespace Gui
