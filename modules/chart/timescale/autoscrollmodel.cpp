/*
 * Keeps one on/off flag for QML and signals its changes; as a list it has no rows.
 */
#include "modules/chart/timescale/autoscrollmodel.h"

AutoscrollModel::AutoscrollModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int AutoscrollModel::rowCount(const QModelIndex&) const
{
    return 0;
}

QVariant AutoscrollModel::data(const QModelIndex&, int) const
{
    return 0;
}

void AutoscrollModel::SetAutoscroll(bool on)
{
    if (on == m_autoscroll)
        return;
    m_autoscroll = on;
    emit SignalAutoscrollChanged();
}

void AutoscrollModel::ChangeAutoscroll()
{
    // A toggle is a change by itself, so it needs no comparison before the signal.
    m_autoscroll = !m_autoscroll;
    emit SignalAutoscrollChanged();
}
