#include "modules/dealing/session/options/dealoptionspacket.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/session/wire/wirereader.h"

#include <vector>

namespace dealOptions {

void Packet::Fill(const void* body, int length)
{
    const Wire::Reader reader(static_cast<const char*>(body), length);
    if (reader.Length() < 3)
        return;
    // The text is whatever of its stated length the body holds.
    const int n = qMin(int(reader.U16(1)), reader.Length() - 3);
    if (n <= 0)
        return;
    const char* text = static_cast<const char*>(body) + 3;
    // The bytes are joined first and unscrambled as a whole, then read as text.
    std::vector<char> bytes(size_t(n) + 1, 0);
    if (reader.U8(0) != 0)
        IdsModule::Decrypt(text, static_cast<unsigned long>(n), bytes.data());
    else
        std::copy(text, text + n, bytes.begin());
    const QString xml = QString::fromLatin1(bytes.data());
    // Text that does not parse gives no attributes, so both values read -1.
    Common::CSettingsIO tree(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    tree.Parse(xml, Common::CSettings::ReturnDummy);
    m_buttonCancelInstant = tree.GetAttribute<int>("BtnCancelInstant", -1);
    m_analyticsWebRefreshCode = tree.GetAttribute<int>("AnalyticsWebRefreshCode", -1);
}

} // namespace dealOptions
