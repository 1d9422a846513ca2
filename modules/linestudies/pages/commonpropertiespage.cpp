/*
 * Builds a page with one check box, whose text falls back to its key when there is no module.
 */
#include "modules/linestudies/pages/commonpropertiespage.h"

#include "framework/module/cmodule.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace LsModule {

CommonPropertiesPage::CommonPropertiesPage(
    QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group)
    : LsPropertyPage(parent, title, provider, group)
{
    CreateUI();
}

void CommonPropertiesPage::CreateUI()
{
    // The constructor and Init both come here; the existing layout stops a second check box from
    // being made.
    if (layout())
        return;
    auto* page = new QVBoxLayout(this);
    CModule* module = GetModule();
    m_checkBox = new QCheckBox(module ? module->tr("C0035SetAsDef") : QStringLiteral("C0035SetAsDef"), this);
    page->addWidget(m_checkBox);
    page->addStretch(1);
}

} // namespace LsModule
