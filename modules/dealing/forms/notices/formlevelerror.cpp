/*
 * Joins the reasons into one rich text and shows it; closing comes from the base form.
 */
#include "modules/dealing/forms/notices/formlevelerror.h"

#include <QQmlContext>

namespace Gui {

FormLevelError::FormLevelError(CIdsObject* session, const QStringList& errors)
    : BaseLevelErrorForm(session)
{
    FillErrorList(errors);
    Init(QStringLiteral("qrc:/FormLevelError.qml"), QStringLiteral("formLevelErrorModel"));
}

void FormLevelError::FillErrorList(const QStringList& errors)
{
    // Two reasons "A" and "B" become "A<br><br>B"; an empty list gives an empty message.
    Context()->setContextProperty(QStringLiteral("message"), errors.join(QStringLiteral("<br><br>")));
}

} // namespace Gui
