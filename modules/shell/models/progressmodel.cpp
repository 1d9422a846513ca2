/*
 * Each setter stores its value and then emits its own signal, but just when the value differs from
 * the stored one. Handlers therefore read the new value, and repeated progress reports cost no
 * redraw.
 */
#include "modules/shell/models/progressmodel.h"

ProgressModel::ProgressModel(QObject* parent)
    : QObject(parent)
{
}

void ProgressModel::setCurrentPercent(int percent)
{
    if (percent == m_currentPercent)
        return;
    m_currentPercent = percent;
    emit currentPercentChanged();
}

void ProgressModel::setTotalPercent(int percent)
{
    if (percent == m_totalPercent)
        return;
    m_totalPercent = percent;
    emit totalPercentChanged();
}

void ProgressModel::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

void ProgressModel::setEmpty(bool empty)
{
    if (empty == m_empty)
        return;
    m_empty = empty;
    emit emptyChanged();
}
