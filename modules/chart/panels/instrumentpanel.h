#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

class CRGraphArea;
class QPainter;

// The caption box in the top-left corner of a chart's first area: the instrument with its
// "USD" in the accent colour, and the timeframe below.
class InstrumentPanel : public QObject
{
    Q_OBJECT
public:
    explicit InstrumentPanel(CRGraphArea* area);

    void SetInstrumentName(const QString& name) { m_instrumentName = name; }
    void SetTimeframeName(const QString& name) { m_timeframeName = name; }
    void Draw(QPainter& painter);
    // Every pixel the last Draw touched; the whole plane before the first.
    QRect Bounds() const;

private:
    QString m_instrumentName;
    QString m_timeframeName;
    CRGraphArea* m_area;
    QPixmap m_background;
    QRect m_drawn;
};
