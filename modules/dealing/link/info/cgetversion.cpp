/*
 * Takes the terminal's names, system text and screen size once at construction, while the machine
 * identifier is enciphered anew on each GetUID call.
 */
#include "modules/dealing/link/info/cgetversion.h"

#include "common/crypto/cdesencode.h"
#include "common/text/encodings.h"
#include "modules/dealing/link/info/systeminfo.h"
#include "modules/dealing/link/info/uniquesysinfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace VersionCommon {

CGetVersion::CGetVersion()
    : m_os(QStringLiteral("Mac_Os_X"))
    , m_osExtension(Utils::SystemInfo::GetOSVersion())
    , m_terminal(QStringLiteral("Solvane"))
    , m_terminalExtension(QString::asprintf("Solvane %d.%d.%d (%d)", 2, 4, 2, 114))
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        // QRect's bottom() and right() name the last pixel inside, hence the + 1: a screen 1920
        // wide and 1080 high gives "1080x1920".
        m_resolution = QString::asprintf("%dx%d", g.bottom() - g.top() + 1, g.right() - g.left() + 1);
    }
}

QString CGetVersion::GetUID() const
{
    unsigned char key[8] = {};
    des_code::getUniqueSysInfo(key, sizeof key);
    des_code::CDesEncode coder;
    coder.SetKey(reinterpret_cast<const char*>(key));
    int length = 0;
    boost::shared_array<unsigned char> out;
    coder.Encode(QLatin1String(UidText), length, out);
    // The length comes from Encode, as cipher bytes may hold zeros and cannot be measured like
    // text.
    return Common::bin2hex(out.get(), static_cast<unsigned long>(length));
}

} // namespace VersionCommon
