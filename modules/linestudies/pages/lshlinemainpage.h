#pragma once

#include "modules/linestudies/pages/lspropertypage.h"

class CPropertyColorWidget;
class QComboBox;

namespace CommonData {
class IntPropertyWidget;
}

namespace LSHLinePropPage {

// The appearance page of a horizontal line: colour (id 0), width (2) and line type (4) of its
// group, each with its enable flag (1, 3, 5).
class MainPage : public LineStudies::LsPropertyPage
{
    Q_OBJECT
public:
    MainPage(QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group);

    void CreateUI();
    void Reset();
    void Init();
    void Apply() override;

    CPropertyColorWidget* colorWidget() const { return m_color; }
    CommonData::IntPropertyWidget* widthEditor() const { return m_width; }
    QComboBox* lineTypes() const { return m_lineType; }

private:
    CPropertyColorWidget* m_color = nullptr;
    CommonData::IntPropertyWidget* m_width = nullptr;
    QComboBox* m_lineType = nullptr;
};

} // namespace LSHLinePropPage
