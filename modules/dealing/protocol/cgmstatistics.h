#pragma once

#include <QByteArray>
#include <QString>

// What the desk reports to the broker's server about game mode (frame 184).
enum OperId : int { OperSwitchToGameMode = 1, OperGameModeDeal = 2 };

// The body of frame 184: operation id (i32), language code (u8), the lengths a and b (u8), the
// zero-terminated 8-bit system name (a bytes) and the zero-terminated UTF-16LE login (b bytes).
// Texts longer than their length byte can state are cut.
class CGMStatistics
{
public:
    enum { HeaderSize = 7 };

    CGMStatistics() = default;
    CGMStatistics(OperId operation, unsigned char language, const QString& osName, const QString& login);

    const char* getBody() const { return m_body.constData(); }
    int getLenBody() const { return int(m_body.size()); }
    int getLenStatPacket() const { return m_body.isEmpty() ? 0 : HeaderSize; }
    int getLenOsName() const { return m_osLength; }

private:
    QByteArray m_body;
    int m_osLength = 0;
};
