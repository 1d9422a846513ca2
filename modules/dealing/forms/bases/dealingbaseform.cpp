/*
 * Links a form to its session through connections made by signal name, so that one form can work
 * with session classes that offer different signals. The session pointer is not owned and may be
 * null.
 */
#include "modules/dealing/forms/bases/dealingbaseform.h"

#include "gui/models/qmlcursor.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QMetaObject>
#include <QQmlContext>

namespace Gui {

DealingBaseForm::DealingBaseForm(ids::CIdsBase* session, QWidget* parent)
    : BaseForm(parent)
    , m_session(session)
{
    Context()->setContextProperty(QStringLiteral("baseFormModel"), this);
    ConnectSession(SIGNAL(CloseDialogs()), SLOT(OnCloseDialogs()));
}

Command::ICommand* DealingBaseForm::Command()
{
    return nullptr;
}

// Null when there is no session or it is of another class, so callers must test the result.
CIdsObject* DealingBaseForm::getIdsMain()
{
    return dynamic_cast<CIdsObject*>(m_session);
}

const CIdsObject* DealingBaseForm::getIdsMain() const
{
    return dynamic_cast<const CIdsObject*>(m_session);
}

void DealingBaseForm::OnAcceptShortcut()
{
    emit acceptShortcut();
}

void DealingBaseForm::OnRejectShortcut()
{
    emit rejectShortcut();
}

void DealingBaseForm::OnCloseDialogs()
{
    emit Reject();
}

bool DealingBaseForm::ConnectSession(const char* signal, const char* slot)
{
    if (!m_session)
        return false;
    // SIGNAL() and SLOT() put a code digit before the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(signal + 1);
    // The lookup needs the normalized form, in which a "const T&" parameter is written as "T". A
    // session without the signal gives false here, before connect would log a warning.
    if (m_session->metaObject()->indexOfSignal(signature.constData()) < 0)
        return false;
    return bool(connect(m_session, signal, this, slot));
}

} // namespace Gui
