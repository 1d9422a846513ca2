#pragma once

#include "modules/dealing/session/rejects/rejectrecords.h"

#include <QMetaType>
#include <QString>

// The server's refusal of a request.
class CReject
{
public:
    CReject() = default;
    explicit CReject(const Reject& reject);
    explicit CReject(const idsRejectEx& reject);

    QString GetErrorStr() const { return m_text; }
    int GetErrorCode() const { return m_code; }
    // For trading requests, the code of the refused request.
    unsigned char GetCodeOfErrorSource() const { return m_source; }
    int getProcessId() const { return m_processId; }
    void changeText(const QString& text) { m_text = text; }

private:
    unsigned char m_source = 0;
    int m_code = 0;
    QString m_text;
    int m_processId = 0;
};

Q_DECLARE_METATYPE(CReject)
