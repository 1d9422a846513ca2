/*
 * Adds the instrument name to the triple, which charts of the same module share. The triple is
 * tested first, so the instrument is read only from nodes whose head already matches.
 */
#include "modules/shell/hosts/grapgmodulewidgetfinder.h"

#include "common/utf16/fixedutf16.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/hosts/graphmodulewidget.h"

namespace Private {

GrapgModuleWidgetFinder::GrapgModuleWidgetFinder(const Gui::GraphModuleWidget* host)
    : m_triple(host ? host->GetInterfaceHandle() : nullptr)
    , m_instrument(host ? Common::FixedUtf16Text(host->GetCoreNameInstrument().name) : QString())
{
}

bool GrapgModuleWidgetFinder::operator()(CXMLWorkData& node) const
{
    return m_triple(node) && node.readString("Instrument", QString()) == m_instrument;
}

} // namespace Private
