#include "gui/qml/baseform.h"

#include "framework/module/moduleprovidersearcher.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"

#include <QQmlContext>

namespace Gui {

BaseForm::BaseForm(QWidget* parent)
    : BaseQmlForm(parent)
{
    Context()->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    CModule* module = GetModule();
    const auto translate = module ? module->GetProvider<Model::TranslateModel>() : nullptr;
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    Context()->setContextProperty(QStringLiteral("translate"), translate.get());
    Context()->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    QmlTypes::RegisterDesktopComponents();
}

} // namespace Gui
