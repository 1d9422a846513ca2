#pragma once

#include "gui/properties/visualpropertywidget.h"

namespace CommonData {
class ComboBoxPropertyWidget;
}

namespace NewsfeedModule {

// The one page of a news indicator's property dialog: the type of indicator (the filter word,
// property 0) and the news language (property 1) of one group.
class NewsParametersPage : public Properties::VisualPropertyWidget
{
    Q_OBJECT
public:
    NewsParametersPage(QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group);

    void Apply() override;
    // Selects the stored choices again.
    void Reset();
    int GetGroup() const { return m_group; }
    CommonData::ComboBoxPropertyWidget* GetTypeCombo() const { return m_type; }
    CommonData::ComboBoxPropertyWidget* GetLanguageCombo() const { return m_language; }

private:
    void Init();
    void CreateUI();

    int m_group;
    CommonData::ComboBoxPropertyWidget* m_type = nullptr;
    CommonData::ComboBoxPropertyWidget* m_language = nullptr;
};

} // namespace NewsfeedModule
