#pragma once

// The password change body: "current\rnew" scrambled, zero padded to 200 bytes.
class CBodyChangePassword
{
public:
    enum { RecordSize = 200 };

    // A password with a carriage return, or a pair longer than 199 bytes, is refused: the
    // body stays empty.
    CBodyChangePassword(const char* current, const char* newPassword);

    bool IsValid() const { return m_textLength > 0; }
    const unsigned char* GetRecord() const { return m_record; }
    // The scrambled bytes, every one of them.
    const unsigned char* GetBody() const { return m_record; }
    int GetLenBody() const { return m_textLength; }

private:
    unsigned char m_record[RecordSize] = {};
    int m_textLength = 0;
};
