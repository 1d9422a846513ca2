/*
 * Fills a QML notice with a title, a text and an address, and keeps its own copy of the address
 * for the clipboard.
 */
#include "gui/qml/formaddressnotice.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>

namespace Gui {

FormAddressNotice::FormAddressNotice(const QString& message, const QString& title, const QString& address)
    : m_address(address)
{
    Context()->setContextProperty(QStringLiteral("messageTitle"), title);
    Context()->setContextProperty(QStringLiteral("message"), message);
    Context()->setContextProperty(QStringLiteral("address"), address);
    // The texts enter the context before Init is given the document that uses them.
    Init(QStringLiteral("qrc:/FormAddressNotice.qml"), QStringLiteral("formAddressNoticeModel"));
}

void FormAddressNotice::CopyAddress()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_address);
}

} // namespace Gui
