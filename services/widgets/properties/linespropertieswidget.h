#pragma once

#include "services/widgets/properties/commonpropertywidget.h"
#include "services/widgets/properties/linesproperties.h"

#include <memory>

class QLabel;
class QTreeWidget;

namespace CommonData {

// A table of the lines of a calculation object: name, width, colour and pen type per row.
class LinesPropertiesWidget : public CommonPropertyWidget
{
    Q_OBJECT
public:
    LinesPropertiesWidget(
        QWidget* parent, WidgetPropertyProvider& provider, int group, int id, const QString& toolTip);
    ~LinesPropertiesWidget() override;

    void Apply() override;
    virtual void OnLanguageChange();
    // Refills the table from the property and the object's current values.
    void Reset();

    QTreeWidget* Tree() const { return m_tree; }

private:
    QLabel* m_title;
    QTreeWidget* m_tree;
    std::unique_ptr<LinesProperties> m_property;
};

} // namespace CommonData
