/*
 * Prepares a QML message box: it registers the desktop types, finds or creates a font model, fills
 * the context and then names the document to Init. Afterwards the box only reacts, rejecting on
 * CloseForm and passing activated links to OpenExternalLink.
 */
#include "gui/qml/qmlmessagebox.h"

#include "fonts/createmanager.h"
#include "framework/module/moduleprovidersearcher.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/qml/externallink.h"
#include "gui/quick/qmltypes.h"

#include <QQmlContext>

namespace Gui {

// The status is reduced to one flag and not kept: MessageWarning (1) gives false, MessageError (2)
// gives true.
QmlMessageBox::QmlMessageBox(MessageStatus status, const QString& body, const QString& title,
    const QString& buttonText, QWidget* parent)
    : BaseQmlForm(parent)
    , m_showIconError(status == MessageError || status == MessageCriticalError)
{
    QmlTypes::RegisterDesktopComponents();
    CModule* module = GetModule();
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    QQmlContext* context = Context();
    // In a module without fonts of its own the box reads the platform's table, as the other
    // forms do, rather than the view's default face.
    Model::FontModel* fontModel = fonts.get();
    // Reached both without a module and with a module that provides no font model.
    if (!fontModel)
        fontModel = new Model::FontModel(
            module && module->GetSendFunction() ? font::CreateManager() : font::CreateManager(QString()),
            this);
    context->setContextProperty(QStringLiteral("fontModel"), fontModel);
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    context->setContextProperty(QStringLiteral("isShowIconError"), QVariant(m_showIconError));
    context->setContextProperty(QStringLiteral("titleForm"), QVariant(title));
    context->setContextProperty(QStringLiteral("messageBody"), QVariant(body));
    context->setContextProperty(QStringLiteral("buttonText"), QVariant(buttonText));
    Init(QStringLiteral("qrc:/StandartBaseMessageBox.qml"), QStringLiteral("formMessageBoxModel"));
}

void QmlMessageBox::CloseForm()
{
    emit Reject();
}

bool QmlMessageBox::OpenLink(const QString& link)
{
    return OpenExternalLink(link);
}

} // namespace Gui
