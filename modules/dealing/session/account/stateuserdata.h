#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Wire {
class Reader;
}

// Frame 170: login id, value (float32), state, extra, then the message in UTF-16.
struct UserStateInfo
{
    enum { Size = 9 };
    int16_t loginId = 0;
    float value = 0;
    uint8_t state = 0;
    int16_t extra = 0;

    static UserStateInfo Read(const Wire::Reader& body, QString& message);
};

namespace stateuser {

// A special account state: 1 the password must be changed, 2 the account is blocked.
class Data
{
public:
    Data() = default;
    Data(const UserStateInfo& record, const QString& message);
    Data(int16_t loginId, uint8_t state, const QString& message);

    void Init() { *this = Data(); }
    unsigned char State() const { return m_state; }
    QString Message() const { return m_message; }
    int16_t LoginId() const { return m_loginId; }
    double Value() const { return m_value; }
    int16_t Extra() const { return m_extra; }

private:
    int16_t m_loginId = 0;
    double m_value = 0;
    uint8_t m_state = 0;
    int16_t m_extra = 0;
    QString m_message;
};

} // namespace stateuser

Q_DECLARE_METATYPE(stateuser::Data)
