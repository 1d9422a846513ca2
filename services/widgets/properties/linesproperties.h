/*
 * Collects lines and three edit flags, each for a whole column, into a property that can be
 * copied. A copy has its own values but the same accessor functions, so whatever these capture by
 * reference must outlive each copy on which Apply or Reset is called. Lines count from 0 in the
 * order of AddLine, which is also the row order of the table.
 */
#pragma once

#include "services/properties/commonproperty.h"
#include "services/widgets/properties/lineproperties.h"

#include <vector>

namespace CommonData {

// The lines of a calculation object as one dialog property, edited by a LinesPropertiesWidget.
class LinesProperties : public CommonProperty
{
public:
    explicit LinesProperties(const QString& name);

    void AddLine(const QString& name, int width, const QColor& color, eCoreTypeShowPen type);
    void AddLine(const QString& name, std::function<void(int)> setWidth, std::function<int()> getWidth,
        std::function<void(QColor)> setColor, std::function<QColor()> getColor,
        std::function<void(eCoreTypeShowPen)> setType, std::function<eCoreTypeShowPen()> getType);
    int GetLineCount() const { return int(m_lines.size()); }
    // The index must lie between 0 and GetLineCount() - 1, as the vector does not check it. A
    // later AddLine may move the lines and leave the reference dangling.
    Private::LineProperties& GetLineItem(int i) { return m_lines[size_t(i)]; }
    const Private::LineProperties& GetLineItem(int i) const { return m_lines[size_t(i)]; }

    void SetEditEnabled(bool width, bool color, bool penType);
    bool GetWidthEditEnabled() const { return m_widthEditable; }
    bool GetColorEditEnabled() const { return m_colorEditable; }
    bool GetLineTypeEditEnabled() const { return m_typeEditable; }

    void Apply() const;
    void Reset();

    // The lines live in the calculation object, which saves them itself.
    void Save(Common::CSettings& settings) const override;
    void Load(Common::CSettings& settings) override;
    CommonPropertyWidget* CreateWidget(
        QWidget* parent, WidgetPropertyProvider& provider, int group, int id) const override;

private:
    std::vector<Private::LineProperties> m_lines;
    bool m_widthEditable = true;
    bool m_colorEditable = true;
    bool m_typeEditable = true;
};

} // namespace CommonData
