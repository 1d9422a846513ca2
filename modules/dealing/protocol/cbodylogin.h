#pragma once

#include <cstdint>

// The login body: marker 163, the language code and "login password" scrambled, zero padded.
class CBodyLogin
{
public:
    enum { RecordSize = 202, TextSize = 200, Marker = 163 };

    // A login with a blank, a password with a carriage return or a pair longer than 199 bytes is
    // refused: the body stays empty.
    CBodyLogin(const char* login, const char* password);

    bool IsValid() const { return m_textLength > 0; }
    // The whole zero-filled record.
    const unsigned char* GetRecord() const { return m_record; }
    // The bytes a login frame carries: marker, language and every scrambled byte.
    const unsigned char* GetBody() const { return m_record; }
    int GetLenBody() const { return IsValid() ? m_textLength + 2 : 0; }

private:
    unsigned char m_record[RecordSize] = {};
    int m_textLength = 0;
};
