/*
 * A push button that carries one timeframe type as a Qt property, read by GetType, written through
 * SetType and announced by TypeChanged.
 */
#pragma once

#include "modules/chart/timeframe/timeframemodel.h"

#include <QPushButton>

// One toggle button of the timeframe bar, for one timeframe.
class TimeframeButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(TimeframeModel::TimeframeTypes Type READ GetType WRITE SetType NOTIFY TypeChanged)
public:
    explicit TimeframeButton(QWidget* parent = nullptr);
    TimeframeButton(const QString& text, QWidget* parent = nullptr);
    TimeframeButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    TimeframeButton(const QString& text, TimeframeModel::TimeframeTypes type, QWidget* parent = nullptr);

    TimeframeModel::TimeframeTypes GetType() const { return m_type; }
    QSize sizeHint() const override;

signals:
    void TypeChanged(TimeframeModel::TimeframeTypes newType);
    // Carries the button itself, so one receiver connected to several buttons can tell which of
    // them sent it.
    void Selected(TimeframeButton* button);

public slots:
    void SetType(TimeframeModel::TimeframeTypes type);
    void ChangeTextColor(bool isChecked);
    // Takes a type, not a button, so TimeframeModel::TimeframeChanged can be connected to it
    // directly.
    void Select(TimeframeModel::TimeframeTypes type);

private:
    void SetUp();

    TimeframeModel::TimeframeTypes m_type = TimeframeModel::TimeframeType_EHour;
};
