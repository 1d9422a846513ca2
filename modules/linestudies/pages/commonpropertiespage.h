#pragma once

#include "modules/linestudies/pages/lspropertypage.h"

class QCheckBox;

namespace LsModule {

// The module's common page: a "Save as default" check box. Its pages keep their defaults on
// their own, so nothing reads the box and Apply and Reset change nothing.
class CommonPropertiesPage : public LineStudies::LsPropertyPage
{
    Q_OBJECT
public:
    CommonPropertiesPage(QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group);

    void CreateUI();
    void Init() { CreateUI(); }
    void Reset() { }
    void Apply() override { }

    QCheckBox* checkBox() const { return m_checkBox; }

private:
    QCheckBox* m_checkBox = nullptr;
};

} // namespace LsModule
