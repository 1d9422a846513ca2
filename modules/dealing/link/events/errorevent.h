#pragma once

#include <QEvent>
#include <QString>

namespace events {

// An error for the dealing window to show, as the error dialog or the not-working-time dialog.
class ErrorEvent : public QEvent
{
public:
    static constexpr int ErrorDialogType = 64018;
    static constexpr int NotWorkingTimeType = 64028;

    ErrorEvent(int type, const QString& message, const QString& secondText, int code, int extra)
        : QEvent(static_cast<QEvent::Type>(type))
        , m_message(message)
        , m_secondText(secondText)
        , m_code(code)
        , m_extra(extra)
    {
    }
    const QString& GetMessage() const { return m_message; }
    const QString& GetSecondText() const { return m_secondText; }
    int GetCode() const { return m_code; }
    int GetExtra() const { return m_extra; }

private:
    QString m_message;
    QString m_secondText;
    int m_code;
    int m_extra;
};

} // namespace events
