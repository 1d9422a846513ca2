#pragma once

#include <QAbstractListModel>

// The autoscroll button's state, for QML: "autoscroll" and the calls that change it.
class AutoscrollModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool autoscroll READ GetAutoscroll NOTIFY SignalAutoscrollChanged)
public:
    explicit AutoscrollModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    Q_INVOKABLE bool GetAutoscroll() const { return m_autoscroll; }
    // Signals only a change.
    Q_INVOKABLE void SetAutoscroll(bool on);
    Q_INVOKABLE void ChangeAutoscroll();

signals:
    void SignalAutoscrollChanged();

private:
    bool m_autoscroll = false;
};
