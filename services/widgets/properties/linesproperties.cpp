/*
 * Passes Apply and Reset on to the lines in the order they were added and writes nothing to the
 * settings. The edit flags are only kept here; the table widget reads them when it fills its rows.
 * CreateWidget makes that widget, which works on the property stored in the provider and not on
 * this object.
 */
#include "services/widgets/properties/linesproperties.h"

#include "framework/module/cmodule.h"
#include "services/widgets/properties/linespropertieswidget.h"

namespace CommonData {

LinesProperties::LinesProperties(const QString& name)
    : CommonProperty(name)
{
}

void LinesProperties::AddLine(const QString& name, int width, const QColor& color, eCoreTypeShowPen type)
{
    m_lines.emplace_back(name, width, color, type);
}

void LinesProperties::AddLine(const QString& name, std::function<void(int)> setWidth,
    std::function<int()> getWidth, std::function<void(QColor)> setColor, std::function<QColor()> getColor,
    std::function<void(eCoreTypeShowPen)> setType, std::function<eCoreTypeShowPen()> getType)
{
    m_lines.emplace_back(name, std::move(setWidth), std::move(getWidth), std::move(setColor),
        std::move(getColor), std::move(setType), std::move(getType));
}

void LinesProperties::SetEditEnabled(bool width, bool color, bool penType)
{
    m_widthEditable = width;
    m_colorEditable = color;
    m_typeEditable = penType;
}

void LinesProperties::Apply() const
{
    for (const Private::LineProperties& line : m_lines)
        line.Apply();
}

void LinesProperties::Reset()
{
    for (Private::LineProperties& line : m_lines)
        line.Reset();
}

void LinesProperties::Save(Common::CSettings&) const { }

void LinesProperties::Load(Common::CSettings&) { }

// The property must be in the provider's container under (group, id) before this call, or the
// table comes up empty. Without a parent the caller owns the result.
CommonPropertyWidget* LinesProperties::CreateWidget(
    QWidget* parent, WidgetPropertyProvider& provider, int group, int id) const
{
    CModule* module = GetModule();
    const QString tip = module ? module->tr("IndR0002") : QStringLiteral("IndR0002");
    return new LinesPropertiesWidget(parent, provider, group, id, tip);
}

} // namespace CommonData
