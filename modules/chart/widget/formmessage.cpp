/*
 * Shows a message as a QML page: the constructor puts the texts, the status and two helper objects
 * into the page's context and then starts the page. CloseForm reports back through the Accept
 * signal, and OpenLink passes the link to the browser helper.
 */
#include "modules/chart/widget/formmessage.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/quick/qmltypes.h"
#include "services/files/desktop.h"

#include <QQmlContext>

namespace GraphGui {

FormMessage::FormMessage(int status, const QString& text, const QString& title, const QString& supportLabel,
    const QString& supportLink, const QString& buttonText, QWidget* parent)
    : BaseQmlForm(parent)
    , m_text(text)
    , m_title(title)
{
    Gui::QmlTypes::RegisterDesktopComponents();
    CModule* module = GetModule();
    // The context takes no ownership of the font model, so another owner must keep it alive while
    // the page uses it.
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    context->setContextProperty(QStringLiteral("messageStatus"), QVariant(status));
    context->setContextProperty(QStringLiteral("titleForm"), QVariant(title));
    context->setContextProperty(QStringLiteral("messageBody"), QVariant(text));
    context->setContextProperty(QStringLiteral("supportLabel"), QVariant(supportLabel));
    context->setContextProperty(QStringLiteral("supportLink"), QVariant(supportLink));
    context->setContextProperty(QStringLiteral("buttonText"), QVariant(buttonText));
    // Init comes last so that the page finds every name in its context when its bindings are first
    // evaluated.
    Init(QStringLiteral("qrc:/GraphGui2_FormMessage.qml"), QStringLiteral("formMessageModel"));
}

void FormMessage::CloseForm()
{
    emit Accept();
}

bool FormMessage::OpenLink(const QString& link)
{
    return Common::OpenBrowser(link);
}

} // namespace GraphGui
