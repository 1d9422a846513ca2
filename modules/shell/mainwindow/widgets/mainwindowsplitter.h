#pragma once

#include "gui/splitter/splitter.h"
#include "modules/shell/hosts/iserializablecomponent.h"

namespace Gui {

// A splitter of the main window that saves its serializable children into a "Splitter"
// element found again by its place in the parent splitter.
class MainWindowSplitter : public Splitter, public ISerializableComponent
{
    Q_OBJECT
public:
    explicit MainWindowSplitter(QWidget* parent = nullptr);
    MainWindowSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    void Save(CXMLWorkData& node) override;
    void Load(CXMLWorkData& node) override;
};

} // namespace Gui
