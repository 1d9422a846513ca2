/*
 * Copies a wire record's numbers; fields the record lacks stay zero or empty.
 */
#include "modules/dealing/session/rejects/creject.h"

CReject::CReject(const Reject& reject)
    : m_source(reject.source)
    , m_code(reject.code)
{
}

CReject::CReject(const idsRejectEx& reject)
    : m_code(reject.code)
    , m_processId(reject.processId)
{
}
