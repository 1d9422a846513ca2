#pragma once

#include <QString>

namespace VersionCommon {

// The terminal's description for the dealing server.
class CGetVersion
{
public:
    // The fixed text enciphered under the machine key into the machine identifier.
    static constexpr char UidText[] = "Qv7Lm2Rx";

    CGetVersion();

    QString GetOS() const { return m_os; }
    QString GetOSExtension() const { return m_osExtension; }
    QString GetTerminal() const { return m_terminal; }
    QString GetTerminalExtension() const { return m_terminalExtension; }
    // "<height>x<width>" of the primary screen; empty without one.
    QString GetDesktopResolution() const { return m_resolution; }
    QString GetFormFactor() const { return QStringLiteral("desktop"); }
    // The fixed text enciphered under this machine's key, as hexadecimal text.
    QString GetUID() const;

private:
    QString m_os;
    QString m_osExtension;
    QString m_terminal;
    QString m_terminalExtension;
    QString m_resolution;
};

} // namespace VersionCommon
