#pragma once

#include "modules/shell/hosts/iserializablecomponent.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"

namespace Gui {
class GraphWithNewsFrameWidget;
class SimpleModuleWidget;
} // namespace Gui

namespace MainGui {

// The tabbed pane at the bottom of the main desk: the chart page and, from the level that has
// news, the news list; the corner area carries the chart tool bar and the maximize button.
class NativeFrameWidget : public Gui::TabWidget, public Gui::ISerializableComponent
{
    Q_OBJECT
public:
    static constexpr char GraphPageName[] = "graphTabButton";
    static constexpr char NewsPageName[] = "newsTabButton";

    explicit NativeFrameWidget(QWidget* parent = nullptr);
    ~NativeFrameWidget() override;

    Gui::GraphWithNewsFrameWidget* GetGraphWidget();
    Gui::SimpleModuleWidget* GetNewsWidget();
    // The news host, out of the tabs and no longer this frame's: a level change here neither
    // takes it back nor deletes it.
    Gui::SimpleModuleWidget* TakeNewsWidget();
    int GraphTabIndex() const { return m_graphTabIndex; }
    QWidget* FindWidget(void* handle) const;
    int FindTabBarButton(const QString& name) const;
    // The tab or the corner area's child of that name.
    QObject* GetToolBarElement(const QString& name, QRect* rect = nullptr) const;
    void UpdateToolBarVisibility();

    void Save(CXMLWorkData& node) override;
    void Load(CXMLWorkData& node) override;

public slots:
    void OnCurrentChanged(int index);
    void OnMaximizePressed(bool maximize);
    void GlobalLevelChanged(int, int);

private:
    template <class Host>
    void EnsurePage(Host*& host, bool exists, const char* title, const char* name, void* handle);

    Gui::GraphWithNewsFrameWidget* m_graphHost = nullptr;
    Gui::SimpleModuleWidget* m_newsHost = nullptr;
    int m_graphTabIndex = -1;
};

} // namespace MainGui
