/*
 * Describes a position whose limits were changed, using the position for the operation text and
 * the confirmation for the limits. Everything happens in the constructor, which fills the context
 * before Init loads the document.
 */
#include "modules/dealing/frontend/confirmations/formlimitconfirmation.h"

#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include "framework/module/moduleexports.h"

#include <QQmlContext>

namespace Gui {

FormLimitConfirmation::FormLimitConfirmation(
    CIdsObject* session, const CPositionNlf& position, const CChangePosNlf& confirmation)
    : FormBaseConfirmation(session, nullptr)
    , m_position(position)
    , m_confirmation(confirmation)
{
    // Changes the form's own copy and leaves the caller's record alone. It must precede the
    // description, which is built from this copy.
    m_position.setRate(confirmation.getPrice());
    if (session)
        session->playSound(7);
    QQmlContext* context = Context();
    // The position's own instrument comes first; the session is asked by id when there is none.
    const instruments::Item* instrument = m_position.getInstrument();
    if (!instrument && session)
        instrument = session->getInstrumentForId(m_position.getInstrId());
    context->setContextProperty(QStringLiteral("limitConfirmOperation"),
        CreatePositionDescription(instrument, m_position, Text("id1183"), Text("id1182"), Text("id1185")));
    // The flag decides between the coloured amount and the text for no limit, so a limit of 0
    // still counts as set.
    context->setContextProperty(QStringLiteral("limitProfitConfirm"),
        confirmation.getLimitTPState()
            ? Model::ConversionModel::ToColoredSystemString(confirmation.getLimitTPValue(), 2, false, true)
            : Text("id1188"));
    context->setContextProperty(QStringLiteral("limitLossConfirm"),
        confirmation.getLimitSLState()
            ? Model::ConversionModel::ToColoredSystemString(confirmation.getLimitSLValue(), 2, false, true)
            : Text("id1189"));
    Init(QStringLiteral("qrc:/FormLimitConfirmation.qml"), QStringLiteral("limitConfirmModel"));
}

} // namespace Gui
