#pragma once

#include "modules/shell/hosts/modulewidgetfinder.h"

#include <QString>

namespace Gui {
class GraphModuleWidget;
}

namespace Private {

// Matches the "Component" node of one chart host: the interface triple and the instrument.
class GrapgModuleWidgetFinder
{
public:
    explicit GrapgModuleWidgetFinder(const Gui::GraphModuleWidget* host);

    bool operator()(CXMLWorkData& node) const;

private:
    ModuleWidgetFinder m_triple;
    QString m_instrument;
};

} // namespace Private
