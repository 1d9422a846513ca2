#pragma once

#include <QString>

namespace fio {

// The client's name record of a statement: four texts, of which the e-mail address and the full
// name are shown.
class CFioReport
{
public:
    void InitData();
    // Reads the four texts that follow the report id of a name frame's body; a text cut by the
    // body's end keeps what fits.
    void InitPacket(const char* body, int length);

    QString GetFirst() const { return m_first; }
    QString GetEMail() const { return m_email; }
    QString GetFullName() const { return m_fullName; }
    QString GetFourth() const { return m_fourth; }

private:
    QString m_first;
    QString m_email;
    QString m_fullName;
    QString m_fourth;
};

} // namespace fio
