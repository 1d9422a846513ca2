/*
 * Cuts a block of bytes into frames, opening a new one whenever the current one is complete.
 */
#include "modules/dealing/protocol/canswerpackets.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/protocol/idsvantorexception.h"

int CAnswerPackets::addDataInPacket(const char* data, int n)
{
    int used = 0;
    while (data && used < n) {
        if (!m_current || m_current->IsComplete()) {
            m_items.push_back(std::make_unique<CIdsStreamPacket>());
            m_current = m_items.back().get();
        }
        int consumed = 0;
        const int result = m_current->addDataInPacket(data + used, n - used, consumed);
        // Each frame reports how much it took: if the first takes 12 of 30 bytes, the next starts
        // at offset 12 with 18 left.
        used += consumed;
        if (result != 0) {
            LogHelper::ShowLogInfo(
                LogTypeError, LogLevel5, QStringLiteral("Error in <CAnswerPackets::addDataInPacket>"));
            throw ProtocolException("Error filled packet");
        }
    }
    return used;
}

void CAnswerPackets::freeData()
{
    m_items.clear();
    // This points into m_items, so leaving it set would make the next call write to a deleted
    // frame.
    m_current = nullptr;
}

CIdsStreamPacket* CAnswerPackets::operator[](int i) const
{
    return i >= 0 && i < Size() ? m_items[size_t(i)].get() : nullptr;
}
