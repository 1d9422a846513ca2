/*
 * Builds a message form from a status, an event code and two texts, and plays the matching sound.
 * The constructor cleans the texts, puts them into the QML context and then starts the document
 * for the status; the slots close the form or open a link from the text.
 */
#include "modules/dealing/forms/messages/formmessage.h"

#include "framework/module/cmodule.h"
#include "gui/models/qmlcursor.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/files/desktop.h"
#include "services/richtext/qmltextedit.h"

#include <QQmlContext>

#include <cstdlib>

namespace Gui {

namespace {
QString Text(const char* key)
{
    // Without a module there is no text table, so the key itself is shown.
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}
} // namespace

FormMessage::FormMessage(ids::CIdsBase* session, DealingMessageStatus status, int eventCode,
    const QString& message, const QString& title)
    : DealingBaseForm(session, nullptr)
{
    Common::QmlTextEdit::RegisterTypes();
    Context()->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    Context()->setContextProperty(
        QStringLiteral("messageTitle"), title.isEmpty() ? Text("id1331") : Printable(title));
    if (status == Gui::Success) {
        // A success leaves the event code out, whatever the caller passed.
        Context()->setContextProperty(QStringLiteral("message"), Printable(message));
        Init(QStringLiteral("qrc:/FormMessageSuccess.qml"), QStringLiteral("formMessageModel"));
        PlaySound(7);
    } else {
        Context()->setContextProperty(
            QStringLiteral("message"), Printable(message) + EventCodeLine(eventCode));
        Init(QStringLiteral("qrc:/FormMessage.qml"), QStringLiteral("formMessageModel"));
        if (status == Gui::Error)
            PlaySound(8);
    }
}

// For 12 the line ends in ": 12", for -116 in ": M116"; the leading break puts it under the
// message.
QString FormMessage::EventCodeLine(int eventCode)
{
    if (eventCode == -1)
        return QString();
    const QString prefix = eventCode < -1 ? QStringLiteral("M") : QString();
    // Widened first, because the lowest int has no positive counterpart in an int.
    return QStringLiteral("<br>") + Text("id1332") + QStringLiteral(": ") + prefix
        + QString::number(std::abs(qint64(eventCode)));
}

QString FormMessage::Printable(const QString& text)
{
    // Each character is judged alone: a carriage return with a line feed gives two spaces.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            out.append(c);
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            out.append(QLatin1Char(' '));
    }
    return out;
}

void FormMessage::PlaySound(int element)
{
    if (CIdsObject* session = getIdsMain())
        session->playSound(element);
}

void FormMessage::CloseForm()
{
    emit Reject();
}

void FormMessage::OpenLink(const QString& link)
{
    Common::OpenBrowser(link);
}

} // namespace Gui
