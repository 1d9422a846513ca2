#pragma once

#include "api/instrumentrecords.h"
#include "api/windowcomponentmessages.h"
#include "modules/shell/charts/igraphwithnewswidget.h"
#include "modules/shell/hosts/imodulewidget.h"

#include <QWidget>

namespace Gui {

class GraphFrameWidgetBodyPart;
class MainWindowSplitter;
class QtGraphFrameWidget;
class SimpleModuleWidget;

// The record that tells the news viewer which instrument's news to list.
zqwcShowNews CreatezqwcShowNews(const coreNameInstrument& instrument, const coreNameInstrument& newsType);

// The chart page: the multi-instrument chart frame and, where the level allows it and the user
// asks, the news viewer of the chart in front beside it.
class GraphWithNewsFrameWidget : public QWidget, public IModuleWidget, public IGraphWithNewsWidget
{
    Q_OBJECT
public:
    static constexpr char ElementName[] = "GraphWithNewsFrameWidget";

    GraphWithNewsFrameWidget(void* chartHandle, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void* GetInterfaceHandle() const override { return m_chartHandle; }
    bool IsMyInterfacesHandle(void* handle) const override;
    void Activate(const QString& identifier) override;
    void AppendInstrument(int index, const Common::CommonInstrument* instrument) override;
    void RemoveInstrument(const Common::CommonInstrument* instrument) override;
    bool ShowNews(bool show) override;
    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;

    GraphFrameWidgetBodyPart* GetStackedWidget() const;
    QtGraphFrameWidget* GetFrame() const { return m_frame; }
    SimpleModuleWidget* GetNewsViewer() const { return m_newsViewer; }
    MainWindowSplitter* GetSplitter() const { return m_splitter; }
    // How many automatic splitter sizings the module has made; three at most.
    static int AutomaticSizings() { return s_sizings; }

public slots:
    void GlobalLevelChanged(int, int);
    void OnCurrentChanged(int = 0);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Init();
    void AddNewsViewer();
    void RemoveNewsViewer();
    void SetSplitterSizes(bool force);

    static int s_sizings;

    void* m_chartHandle;
    void* m_newsViewerHandle;
    QtGraphFrameWidget* m_frame = nullptr;
    SimpleModuleWidget* m_newsViewer = nullptr;
    // The chart's news-viewer switch as it was last told, also while the level refused it.
    bool m_newsWanted = false;
    MainWindowSplitter* m_splitter = nullptr;
};

} // namespace Gui
