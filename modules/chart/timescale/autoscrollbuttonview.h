#pragma once

#include <QQuickWidget>

class AutoscrollModel;
class ChartContext;
class QQmlContext;

// The autoscroll button at the right end of the scroll bar row: "qrc:/Autoscroll.qml" over
// its model.
class AutoscrollButtonView : public QQuickWidget
{
    Q_OBJECT
public:
    AutoscrollButtonView(ChartContext* module, QWidget* parent);

    AutoscrollModel* GetModel() const { return m_model; }
    void SetButtonText(const QString& text);

private:
    AutoscrollModel* m_model;
    QQmlContext* m_context;
};
