/*
 * Decodes the account-state frame into a fixed record plus its message text, and builds
 * stateuser::Data from these or from separate values.
 */
#include "modules/dealing/session/account/stateuserdata.h"

#include "modules/dealing/session/wire/wirereader.h"

UserStateInfo UserStateInfo::Read(const Wire::Reader& body, QString& message)
{
    UserStateInfo r;
    r.loginId = body.I16(0);
    r.value = body.F32(2);
    r.state = body.U8(6);
    r.extra = body.I16(7);
    // The text starts right after the fixed part: 2 + 4 + 1 + 2 = 9 bytes, which is Size.
    message = body.Utf16(Size);
    return r;
}

namespace stateuser {

Data::Data(const UserStateInfo& record, const QString& message)
    : m_loginId(record.loginId)
    , m_value(record.value)
    , m_state(record.state)
    , m_extra(record.extra)
    , m_message(message)
{
}

// Value and extra are not given here and stay 0.
Data::Data(int16_t loginId, uint8_t state, const QString& message)
    : m_loginId(loginId)
    , m_state(state)
    , m_message(message)
{
}

} // namespace stateuser
