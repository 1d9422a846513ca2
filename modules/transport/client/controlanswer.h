#pragma once

#include <QMutex>

// What the quote server still owes for the commands written, in order.
enum typeAnswer { AnswerOk = 1, AnswerElst = 4, AnswerLast = 5, AnswerHistory = 6 };

class controlAnswer
{
public:
    static constexpr int MaxWaiting = 1000;

    void addWaitEvent(int answer);
    int getWaitAnswer() const;
    // True when the first owed answer is a block ("." ended).
    bool isPointState() const;
    int removeFirst(int answer = 0);
    void inicData();
    int count() const;

private:
    mutable QMutex m_mutex;
    int m_answers[MaxWaiting] = {};
    int m_count = 0;
};
