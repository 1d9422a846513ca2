/*
 * Hands a QML confirmation its title, message and two button labels, then reports the answer
 * purely as a signal. Apply emits Accept and CloseForm emits Reject; neither touches a window
 * itself.
 */
#include "gui/qml/qmlbaseformdialog.h"

#include <QQmlContext>

namespace Gui {

QmlBaseFormDialog::QmlBaseFormDialog(
    const QString& title, const QString& message, const QString& acceptLabel, const QString& rejectLabel)
    : BaseForm(nullptr)
{
    QQmlContext* context = Context();
    context->setContextProperty(QStringLiteral("messageTitle"), QVariant(title));
    context->setContextProperty(QStringLiteral("message"), QVariant(message));
    context->setContextProperty(QStringLiteral("labelButtonAccept"), QVariant(acceptLabel));
    context->setContextProperty(QStringLiteral("labelButtonReject"), QVariant(rejectLabel));
    // Comes last, so the four texts are in the context beforehand.
    Init(QStringLiteral("qrc:/QmlBaseFormDialog.qml"), QStringLiteral("formDialogModel"));
}

void QmlBaseFormDialog::CloseForm()
{
    emit Reject();
}

void QmlBaseFormDialog::Apply()
{
    emit Accept();
}

} // namespace Gui
