#pragma once

#include <QTabWidget>

namespace Gui {

class CornerWidget;

// The tab widget of the main window's pages and worksheets: a styled tab bar and a corner area.
class TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget* parent = nullptr);

    void SetStyle(const QPixmap& pane, int leftMargin);
    void SetLeftMarginTabBar(int margin);
    QTabBar* GetTabBar() const { return tabBar(); }
    QSize GetTabBarSize() const;
    QRect GetTabWidgetRect() const;
    QSize GetTabWidgetSize() const { return GetTabWidgetRect().size(); }

    // The corner widget, made and installed top right on the first call.
    CornerWidget* CreateCornerWidget();
    CornerWidget* GetCornerWidget() const { return m_cornerWidget; }
    // The corner widget as the tool bar area a module asks for; 1 when there is none.
    int CreateAreaWidget(QWidget*& area);

signals:
    void SizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CornerWidget* m_cornerWidget = nullptr;
};

} // namespace Gui
