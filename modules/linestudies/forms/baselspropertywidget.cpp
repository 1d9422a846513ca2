/*
 * Supplies the base of the drawing objects' property forms: a colour list for QML and the Apply,
 * Cancel and Delete actions. The constructor fills the list and publishes it with the form itself
 * as context properties. Apply and Cancel only emit signals, so carrying out the change is left to
 * whoever handles Accept. Delete hands a record to the module and then closes by way of Reject.
 */
#include "modules/linestudies/forms/baselspropertywidget.h"

#include "api/linestudyrecords.h"
#include "gui/combo/qmliconcombobox.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/palette/palette.h"
#include "gui/quick/qmltypes.h"
#include "modules/linestudies/context/linestudiescontext.h"
#include "modules/linestudies/objects/cbaseclassls.h"

#include <QQmlContext>

namespace Gui {

namespace {
// Indexed by palette id, so id 0 takes the first key; the number and order of keys must follow the
// palette.
constexpr const char* kColorKeys[Model::PaletteSize]
    = { "ls0051", "ls0052", "ls0053", "ls0054", "ls0055", "ls0056", "ls0057" };
}

BaseLSPropertyWidget::BaseLSPropertyWidget(QWidget* parent, CBaseClassLS* object)
    : BaseForm(parent)
    , m_object(object)
    , m_colors(new Model::ZQComboBoxModel(this))
{
    QmlTypes::Register<QmlIconComboBox>("ZqComponent", 1, 0, "QmlIconComboBox");
    LineStudiesContext* module = m_object ? m_object->module() : nullptr;
    for (int id = 0; id < Model::PaletteSize; ++id) {
        // The loop counter serves as item id, key index and swatch offset at once, which keeps
        // label and picture in step. Without an object or module the key itself is shown.
        m_colors->AddItem(id, module ? module->tr(kColorKeys[id]) : QString::fromLatin1(kColorKeys[id]),
            Model::GetSwatchForOffset(id));
    }
    // QML looks these up by string, so a renamed property must be renamed there too.
    Context()->setContextProperty(QStringLiteral("comboBoxModel"), m_colors);
    Context()->setContextProperty(QStringLiteral("basePropertyLSWidgetModel"), this);
}

bool BaseLSPropertyWidget::canDelete() const
{
    // Delete dereferences the object, its owner and its module, so all three must be present.
    return m_object && m_object->getOwner() && m_object->module();
}

void BaseLSPropertyWidget::Apply()
{
    emit Accept();
}

void BaseLSPropertyWidget::Cancel()
{
    emit Reject();
}

void BaseLSPropertyWidget::Delete()
{
    if (!canDelete())
        return;
    LineStudiesContext* module = m_object->module();
    const coreDelLsFromModule record { 0, m_object->getOwner()->item, module->interfaceHandle(), m_object };
    // The deletion is only queued here, so the object and this form are still alive for the Reject
    // that follows.
    module->postDelete(record);
    emit Reject();
}

} // namespace Gui
