#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

class CRGraphLayer;
class ChartContext;
class CRGraphWidget;
class QPoint;

// The price and the time under the mouse in two panes of the main window's status bar, when a
// status-bar provider made them.
class CTextStatusBar : public QObject
{
public:
    // The interface is looked up through the module's core callback.
    explicit CTextStatusBar(ChartContext* module);

    void initTextStatusBar();
    void setTextStatusBar(const CRGraphWidget* widget, CRGraphLayer* layer, const QPoint& point);
    // The panes keep their last texts.
    void clearTextStatusBar() { }

    QLabel* GetTimeLabel() const { return m_timeLabel; }
    QLabel* GetPriceLabel() const { return m_priceLabel; }

private:
    QLabel* RequestPane(void* statusBar, int paneId, int width);

    ChartContext* m_module;
    QPointer<QLabel> m_timeLabel;
    QPointer<QLabel> m_priceLabel;
};
