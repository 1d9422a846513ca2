#include "modules/news/indicators/pages/newsparameterspage.h"

#include "framework/module/cmodule.h"
#include "modules/news/languages/languages.h"
#include "services/properties/widgetpropertyprovider.h"
#include "services/widgets/properties/comboboxpropertywidget.h"

#include <QVBoxLayout>

namespace NewsfeedModule {

NewsParametersPage::NewsParametersPage(
    QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group)
    : VisualPropertyWidget(parent, title, provider, 0)
    , m_group(group)
{
    Init();
}

void NewsParametersPage::CreateUI()
{
    auto* layout = new QVBoxLayout(this);
    m_type = new CommonData::ComboBoxPropertyWidget(this, QStringLiteral("Type of indicator"), QString());
    CModule* module = GetModule();
    for (const char* key : { "N0060", "N0061", "N0062", "N0063", "N0064" })
        m_type->AddItem(module ? module->tr(key) : QString::fromLatin1(key));
    m_language = new CommonData::ComboBoxPropertyWidget(this, QStringLiteral("News language"), QString());
    for (const language_class& language : Languages::all.entries())
        m_language->AddItem(language.name());
    layout->addWidget(m_type);
    layout->addWidget(m_language);
    layout->addStretch();
}

void NewsParametersPage::Init()
{
    CreateUI();
    Reset();
}

void NewsParametersPage::Reset()
{
    m_type->SetIndex(0);
    m_language->SetIndex(0);
    if (WidgetPropertyProvider* provider = GetProvider()) {
        m_type->SetIndex(provider->GetProperties().GetProperty<int>(m_group, 0, 0));
        m_language->SetIndex(provider->GetProperties().GetProperty<int>(m_group, 1, 0));
    }
}

void NewsParametersPage::Apply()
{
    WidgetPropertyProvider* provider = GetProvider();
    if (!provider)
        return;
    provider->GetProperties().SetProperty<int>(m_group, 0, m_type->GetIndex());
    provider->OnPropertyChanged(m_group, 0);
    provider->GetProperties().SetProperty<int>(m_group, 1, m_language->GetIndex());
    provider->OnPropertyChanged(m_group, 1);
}

} // namespace NewsfeedModule
