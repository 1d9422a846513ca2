/*
 * Fills a QML context with the texts and helper objects of a two-button question, then hands the
 * form's resource address to Init. The two answers leave as the Accept and Reject signals, and
 * link clicks go to the external link helper, whose result is returned.
 */
#include "modules/gameserver/module/formrestartquotesrequest.h"

#include "framework/module/moduleprovidersearcher.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/qml/externallink.h"
#include "gui/quick/qmltypes.h"

#include <QQmlContext>

namespace Gui {

FormRestartQuotesRequest::FormRestartQuotesRequest(const QString& title, const QString& body,
    const QString& restartText, const QString& logOffText, QWidget* parent)
    : BaseQmlForm(parent)
{
    QmlTypes::RegisterDesktopComponents();
    CModule* module = GetModule();
    // Without a module the pointer stays empty and fontModel is set to null.
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    QQmlContext* context = Context();
    // The properties are set before Init, so the names already exist when the QML is first
    // evaluated.
    context->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    // The form is passed as the parent, which ties the cursor object's lifetime to it.
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    context->setContextProperty(QStringLiteral("isShowIconError"), QVariant(true));
    context->setContextProperty(QStringLiteral("titleForm"), QVariant(title));
    context->setContextProperty(QStringLiteral("messageBody"), QVariant(body));
    context->setContextProperty(QStringLiteral("buttonTextRestart"), QVariant(restartText));
    context->setContextProperty(QStringLiteral("buttonTextLogOffGameMode"), QVariant(logOffText));
    Init(
        QStringLiteral("qrc:/FormRestartQuotesRequest.qml"), QStringLiteral("formRestartQuotesRequestModel"));
}

void FormRestartQuotesRequest::Restart()
{
    emit Accept();
}

void FormRestartQuotesRequest::LogOffGameMode()
{
    emit Reject();
}

bool FormRestartQuotesRequest::OpenLink(const QString& link)
{
    return OpenExternalLink(link);
}

} // namespace Gui
