/*
 * Declares a restartable deadline whose owner learns of its expiry through IsTimeCancel.
 */
#pragma once

#include <QObject>

class QTimer;

// A single-shot deadline that reports its code.
class TimeOutDetector : public QObject
{
    Q_OBJECT

public:
    TimeOutDetector(int interval, int code);

    void Start();
    void Stop();
    bool IsActive() const;
    int GetInterval() const { return m_interval; }
    // Takes effect at the next Start; a running wait keeps its old interval.
    void SetInterval(int interval) { m_interval = interval; }

signals:
    void IsTimeCancel(int code);

private slots:
    void TimerDone();

private:
    int m_code;
    int m_interval;
    QTimer* m_timer;
};
