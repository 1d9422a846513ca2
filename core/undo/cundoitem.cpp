/*
 * Holds one undo record as a main memo plus any number of extra ones, and moves them together
 * through recording, storing and restoring. The entry array is the part shared with modules: it
 * pairs each extra memo's serializer with an object, exists while the memos are open and is
 * cleared when they close. The main memo's state stands for the whole record.
 */
#include "core/undo/cundoitem.h"

#include <cstring>

namespace {
bool samePair(const CORE_OBJECT_SYSTEM& a, const CORE_OBJECT_SYSTEM& b)
{
    return a.m_if == b.m_if && a.m_object == b.m_object;
}

void replacePair(CORE_OBJECT_SYSTEM& pair, const CORE_OBJECT_SYSTEM& from, const CORE_OBJECT_SYSTEM& to)
{
    if (samePair(pair, from))
        pair = to;
}
} // namespace

CUndoItem::CUndoItem(const coreCreateUndo& request, const CORE_OBJECT_SYSTEM& root)
    : m_root(root)
    , m_owner { request.ownerInterface, request.ownerObject }
{
    // The request's text sits unaligned inside the packed record; longer names are cut.
    std::memset(m_name, 0, sizeof(m_name));
    const auto* units = reinterpret_cast<const unsigned char*>(&request) + offsetof(coreCreateUndo, name);
    // At most 254 units are copied, so the last of the 255 stays zero and ends the text; a name of
    // 300 units keeps its first 254.
    for (int i = 0; i < 254; ++i) {
        char16_t unit;
        std::memcpy(&unit, units + 2 * i, sizeof(unit));
        if (!unit)
            break;
        m_name[i] = unit;
    }
}

// Entry i belongs to extra memo i; closing relies on this order.
void CUndoItem::buildEntries()
{
    m_entries.clear();
    for (const auto& memo : m_extra)
        m_entries.push_back(
            coreUndoAtom { memo->object().m_if, memo->object().m_object, memo->serializer() });
}

void CUndoItem::startCreateUndo(int extra, const CoreLog* log)
{
    m_main.startCreateUndo(log);
    for (int i = 0; i < extra; ++i) {
        m_extra.push_back(std::make_unique<CUndoXmlData>());
        m_extra.back()->startCreateUndo(log);
    }
    buildEntries();
}

void CUndoItem::stopCreateUndo(const CoreLog* log, size_t limit)
{
    m_main.stopCreateUndo(log, limit);
    for (size_t i = 0; i < m_extra.size() && i < m_entries.size(); ++i) {
        // The module may have filled in the pair since the array was built, so it is taken over
        // before the array is cleared.
        m_extra[i]->object() = CORE_OBJECT_SYSTEM { m_entries[i].m_if, m_entries[i].m_object };
        m_extra[i]->stopCreateUndo(log, limit);
    }
    m_entries.clear();
}

void CUndoItem::startUndo(coreUndoStart& start, const CoreLog* log)
{
    m_main.startUndo(log);
    for (const auto& memo : m_extra)
        memo->startUndo(log);
    std::memset(&start, 0, sizeof(start));
    start.record = this;
    start.serializer = m_main.serializer();
    start.ownerInterface = m_owner.m_if;
    start.ownerObject = m_owner.m_object;
    if (!m_extra.empty()) {
        // Reopening gave the memos new serializers, and closing had cleared the array, so it is
        // built afresh. Without extra memos, count and entries keep the zeros set above.
        buildEntries();
        start.count = int32_t(m_entries.size());
        start.entries = m_entries.data();
    }
}

void CUndoItem::stopUndo()
{
    m_main.stop();
    for (const auto& memo : m_extra)
        memo->stop();
    m_entries.clear();
}

// The root pair is left as it was at creation, so EraseForRoot still matches on the original root.
void CUndoItem::Update(const CORE_OBJECT_SYSTEM& from, const CORE_OBJECT_SYSTEM& to)
{
    replacePair(m_owner, from, to);
    replacePair(m_main.object(), from, to);
    for (const auto& memo : m_extra)
        replacePair(memo->object(), from, to);
}

void CUndoItem::describe(coreUndoData& out) const
{
    // Copied by offset as bytes, with the closing zero, so the name field need not be aligned.
    std::memcpy(
        reinterpret_cast<unsigned char*>(&out) + offsetof(coreUndoData, name), m_name, sizeof(m_name));
    out.record = const_cast<CUndoItem*>(this);
    out.ownerInterface = m_owner.m_if;
    out.ownerObject = m_owner.m_object;
}
