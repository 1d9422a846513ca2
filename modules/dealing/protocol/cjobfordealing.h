/*
 * Joins a copied request frame with the collector of its answers, so the job does not depend on
 * the original request.
 */
#pragma once

#include "modules/dealing/protocol/canswerpackets.h"
#include "modules/dealing/protocol/cidspacket.h"

// A request frame and the frames that answer it.
class CJobForDealing : public CIdsPacket
{
public:
    explicit CJobForDealing(const CIdsPacket& request)
        : CIdsPacket(request)
    {
    }

    // The result is that of CAnswerPackets, passed on unchanged.
    int reciveData(const char* data, int n) { return m_answers.addDataInPacket(data, n); }
    const CAnswerPackets& GetAnswers() const { return m_answers; }

private:
    CAnswerPackets m_answers;
};
