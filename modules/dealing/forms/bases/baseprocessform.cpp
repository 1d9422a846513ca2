/*
 * Gives the page its shared models and ties a form's closing to its request status. Escape goes to
 * the derived form's CloseForm, which decides what closing means during a request, while a stopped
 * session goes to SessionClosed, which rejects the form unless overridden.
 */
#include "modules/dealing/forms/bases/baseprocessform.h"

#include "framework/module/moduleprovidersearcher.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/forms/models/conversionmodel.h"

#include <QQmlContext>
#include <QShortcut>

namespace Gui {

BaseProcessForm::BaseProcessForm(ids::CIdsBase* session)
    : BaseServerRequesterForm(session, nullptr)
    , m_conversion(new Model::ConversionModel(this))
{
    CModule* module = GetModule();
    // Without a module both pointers are null, and the page gets null models under the same names.
    const auto translate = module ? module->GetProvider<Model::TranslateModel>() : nullptr;
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    Context()->setContextProperty(QStringLiteral("conversionModel"), m_conversion);
    Context()->setContextProperty(QStringLiteral("translate"), translate.get());
    Context()->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    Context()->setContextProperty(QStringLiteral("baseProcessForm"), this);
    QmlTypes::RegisterUncreatable<BaseProcessForm>("ZqComponent", 1, 0, "BaseProcessForm",
        QStringLiteral("Object of class 'BaseProcessForm' can not be created."));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // CloseForm is pure virtual here; the connection resolves to the derived override when Escape
    // is pressed.
    connect(escape, &QShortcut::activated, this, &BaseProcessForm::CloseForm);
    ConnectSession(SIGNAL(StopSession(int)), SLOT(SessionClosed(int)));
}

bool BaseProcessForm::IsCanBeClosed() const
{
    return m_status == Wait;
}

void BaseProcessForm::setStatus(Status status)
{
    // The signal goes out only on a real change, so QML bindings are not run again for the same
    // value.
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void BaseProcessForm::SessionClosed(int)
{
    emit Reject();
}

} // namespace Gui
