#pragma once

#include "modules/shell/hosts/imodulewidget.h"

#include <QWidget>

class QVBoxLayout;

namespace Gui {

// Hosts the window of a component module: the module builds its widget inside this one (and
// its tool bar inside the tool bar widget) and is driven by messages from then on.
class SimpleModuleWidget : public QWidget, public IModuleWidget
{
    Q_OBJECT
public:
    SimpleModuleWidget(void* interfaceHandle, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SimpleModuleWidget() override;

    void CreateModule();
    QWidget* GetModuleToolBar() const { return m_moduleToolBar; }
    void* GetInterfaceHandle() const override { return m_interfaceHandle; }
    void* GetComponent() const { return m_component; }
    int SendSerializeCommandToModule(CXMLWorkData& node, unsigned int message) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void* const m_interfaceHandle;
    void* m_component = nullptr;
    QWidget* m_moduleToolBar;
    QVBoxLayout* m_layout;
};

} // namespace Gui
