/*
 * Takes one memo through its life around a CCoreXml serializer: opened empty for recording, stored
 * as bytes on closing, and reopened over those bytes for an undo. A non-null m_serializer means
 * one is open and must be closed once, which stop does, also from the destructor. Failures are
 * logged and thrown on to the list.
 */
#include "core/undo/cundoxmldata.h"

#include "core/log/corelog.h"
#include "core/undo/undoexception.h"
#include "core/xml/ccorexml.h"

#include <exception>
#include <new>

namespace {
const QString kSource = QStringLiteral("Undo");

void logFailure(const CoreLog* log, const char* where, const std::exception* e)
{
    if (!log)
        return;
    QString text = QStringLiteral("Unknown error in <%1>").arg(QLatin1String(where));
    if (e)
        text += QLatin1Char(' ') + QString::fromLocal8Bit(e->what());
    log->AddMessage(text, kSource, 1, 5);
}

void* openMemo(const unsigned char* bytes, int size)
{
    r2::coreSzCreateMemo memo { size, const_cast<unsigned char*>(bytes), nullptr };
    CCoreXml::startSZMemo(&memo);
    return memo.serializer;
}
} // namespace

CUndoXmlData::~CUndoXmlData()
{
    stop();
}

void CUndoXmlData::stop()
{
    // Makes repeated calls harmless; m_state is left unchanged.
    if (!m_serializer)
        return;
    r2::coreSzCreateMemo memo { 0, nullptr, m_serializer };
    CCoreXml::stopSZMemo(&memo);
    m_serializer = nullptr;
}

void CUndoXmlData::startCreateUndo(const CoreLog* log)
{
    stop();
    m_state = Recording;
    try {
        m_serializer = openMemo(nullptr, 0);
    } catch (const std::exception& e) {
        logFailure(log, "CUndoXmlData::startCreateUndo", &e);
        throw;
    } catch (...) {
        logFailure(log, "CUndoXmlData::startCreateUndo", nullptr);
        throw;
    }
}

void CUndoXmlData::stopCreateUndo(const CoreLog* log, size_t limit)
{
    // Storing takes two steps: getSZMemo reports the size while bytes is null, then stopSZMemo
    // receives a buffer of that size and closes the serializer.
    r2::coreSzCreateMemo memo { 0, nullptr, m_serializer };
    if (m_serializer)
        CCoreXml::getSZMemo(&memo);
    const int size = memo.size;
    try {
        if (size > 0) {
            m_memo.ShiftMemo(size, limit);
            memo.bytes = m_memo.data();
        }
    } catch (const UndoException& e) {
        if (log)
            log->AddMessage(QString::fromLocal8Bit(e.what()), kSource, 1, 5);
        // The serializer is still open at this point and is closed by the destructor when the list
        // deletes the record.
        throw;
    } catch (const std::exception& e) {
        logFailure(log, "CUndoMemoXml::ShiftMemo", &e);
        throw;
    }
    if (m_serializer)
        CCoreXml::stopSZMemo(&memo);
    // Cleared so that a later stop does not close the same serializer again.
    m_serializer = nullptr;
    m_state = Ready;
}

void CUndoXmlData::startUndo(const CoreLog* log)
{
    // Closes any serializer left open before its pointer is overwritten.
    stop();
    m_state = Restoring;
    try {
        m_serializer = openMemo(m_memo.data(), m_memo.length());
    } catch (const std::exception& e) {
        logFailure(log, "CUndoXmlData::startUndo", &e);
        throw;
    } catch (...) {
        logFailure(log, "CUndoXmlData::startUndo", nullptr);
        throw;
    }
}
