/*
 * Keeps the provider by reference, so the provider must outlive the page that edits it.
 */
#include "modules/linestudies/pages/lspropertypage.h"

namespace LineStudies {

LsPropertyPage::LsPropertyPage(
    QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group)
    : VisualPropertyWidget(parent)
    , m_provider(provider)
    , m_group(group)
{
    setWindowTitle(title);
}

} // namespace LineStudies
