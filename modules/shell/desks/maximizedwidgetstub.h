#pragma once

#include "modules/shell/hosts/iserializablecomponent.h"

#include <QWidget>

namespace Marigane {

class MariganeWidget;

// Keeps a maximized frame's place in its splitter and saves the frame there.
class MaximizedWidgetStub : public QWidget, public Gui::ISerializableComponent
{
public:
    MaximizedWidgetStub(MariganeWidget* frame, QWidget* parent = nullptr);

    MariganeWidget* widget() const { return m_frame; }
    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData&) override { }

private:
    MariganeWidget* m_frame;
};

} // namespace Marigane
