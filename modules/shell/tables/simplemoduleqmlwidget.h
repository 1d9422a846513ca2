#pragma once

#include "modules/shell/hosts/imodulewidget.h"

#include <QWidget>

namespace Gui {

class SimpleModuleWidget;

// Holds a component host whose interface can be chosen at run time: a new handle replaces the
// host, and with it the component.
class SimpleModuleQmlWidget : public QWidget, public IModuleWidget
{
    Q_OBJECT
public:
    explicit SimpleModuleQmlWidget(QWidget* parent = nullptr);
    SimpleModuleQmlWidget(void* interfaceHandle, QWidget* parent = nullptr);
    ~SimpleModuleQmlWidget() override;

    void* GetInterfaceHandle() const override;
    SimpleModuleWidget* GetHost() const { return m_host; }
    void CreateComponentWidget();
    void DestroyComponentWidget();

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;

public slots:
    // The old component is deleted before the new one is made, even for the same handle.
    void SetInterfaceHandle(void* moduleInterface);

private:
    void* m_interfaceHandle = nullptr;
    SimpleModuleWidget* m_host = nullptr;
};

} // namespace Gui
