/*
 * Keeps owed answers first in, first out in a fixed array; each method locks the mutex for itself,
 * so two calls in a row are not atomic.
 */
#include "modules/transport/client/controlanswer.h"

#include <QMutexLocker>
#include <algorithm>

void controlAnswer::addWaitEvent(int answer)
{
    QMutexLocker lock(&m_mutex);
    if (m_count < MaxWaiting)
        m_answers[m_count++] = answer;
}

int controlAnswer::getWaitAnswer() const
{
    QMutexLocker lock(&m_mutex);
    // 0 means nothing is owed; no typeAnswer has that value.
    return m_count > 0 ? m_answers[0] : 0;
}

bool controlAnswer::isPointState() const
{
    QMutexLocker lock(&m_mutex);
    return m_count > 0 && m_answers[0] >= 3 && m_answers[0] <= 6;
}

int controlAnswer::removeFirst(int)
{
    QMutexLocker lock(&m_mutex);
    if (m_count == 0)
        return 0;
    const int first = m_answers[0];
    // Moves the rest down to keep the oldest at index 0: 4, 6, 1 becomes 6, 1.
    std::copy(m_answers + 1, m_answers + m_count, m_answers);
    --m_count;
    return first;
}

void controlAnswer::inicData()
{
    QMutexLocker lock(&m_mutex);
    m_count = 0;
}

int controlAnswer::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_count;
}
