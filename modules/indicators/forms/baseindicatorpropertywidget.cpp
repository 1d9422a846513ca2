/*
 * Holds what the indicator property forms share: the palette, translation and font models given to
 * QML, and the Apply, Close and Delete actions. This constructor runs before the derived one, so
 * the shared properties are already in the context when the derived form adds its own and calls
 * Init.
 */
#include "modules/indicators/forms/baseindicatorpropertywidget.h"

#include "gui/combo/qmliconcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/palette/palette.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "modules/indicators/base/cbaseindicator.h"
#include "modules/indicators/context/indicatorscontext.h"

#include <QQmlContext>

namespace Gui {

namespace {

void RegisterTypes()
{
    // QML types are process-wide: once is enough.
    static const bool registered = [] {
        QmlTypes::RegisterComponents();
        QmlTypes::Register<Validator::Int>("ZqComponent", 1, 0, "QmlIntValidator");
        QmlTypes::Register<QmlIconComboBox>("ZqComponent", 1, 0, "QmlIconComboBox");
        return true;
    }();
    Q_UNUSED(registered);
}

// One text key for each palette offset, in the same order. A larger PaletteSize without more keys
// would leave null entries here.
const char* const kColourKeys[Model::PaletteSize]
    = { "in0101", "in0102", "in0103", "in0104", "in0105", "in0106", "in0107" };

} // namespace

BaseIndicatorPropertyWidget::BaseIndicatorPropertyWidget(QWidget* parent, CBaseIndicator* indicator)
    : BaseQmlForm(parent)
    , m_indicator(indicator)
    , m_palette(new Model::ZQComboBoxModel(this))
{
    // Must come before the derived constructor's Init, as QML can only create types already
    // registered.
    RegisterTypes();
    IndicatorsContext* module = IndicatorsContext::Instance();
    for (int i = 0; i < Model::PaletteSize; ++i)
        m_palette->AddItem(i, module->tr(kColourKeys[i], ""), Model::GetSwatchForOffset(i));
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("comboBoxModel"), m_palette);
    // The context gets raw pointers, so the providers must outlive their use by the form.
    context->setContextProperty(
        QStringLiteral("translate"), module->GetProvider<Model::TranslateModel>().get());
    context->setContextProperty(QStringLiteral("fontModel"), module->GetProvider<Model::FontModel>().get());
    context->setContextProperty(QStringLiteral("basePropertyWidgetModel"), this);
}

void BaseIndicatorPropertyWidget::Apply()
{
    // Sent first, so directly connected receivers run while the indicator still has its old
    // settings.
    emit Accept();
    if (m_indicator)
        m_indicator->ApplyPropertyDialog(GetData());
}

void BaseIndicatorPropertyWidget::Close()
{
    emit Reject();
}

void BaseIndicatorPropertyWidget::Delete()
{
    if (m_indicator) {
        IndicatorsContext::Instance()->PostDelete(m_indicator->GetOwner());
    }
    emit Reject();
}

// Decimal only: "12" gives 12, while an empty text, "12.5", "0x10" or a number too large for int
// gives 0, the same as a typed 0.
int BaseIndicatorPropertyWidget::ToInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace Gui
