#pragma once

#include <QString>

#include <vector>

class ChartContext;
class CRGraphWidget;
class CRPrimitive;

// Chart templates: the look of a chart window (colours, fonts, areas, layers and their heights)
// in a ".tpl" file. Create and Apply throw GraphTemplate::XMLWorkData::Exception when the file
// cannot be opened; their callers catch it.
namespace GraphTemplate {

void Create(CRGraphWidget& widget, const QString& path, const CRPrimitive* primitive,
    const std::vector<CRPrimitive*>& selection);
// Reads only: the template file is never written.
void Apply(CRGraphWidget& widget, const QString& path, CRPrimitive* primitive);
QString GetDirectory(ChartContext* context);
QString GetTemplatePathForSingleUserMode(const ChartContext& context);
QString GetTemplatePathForMultiUserMode(ChartContext& context, void* mainWindow);

} // namespace GraphTemplate
