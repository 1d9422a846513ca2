#pragma once

#include "modules/chart/timeframe/timeframemodel.h"

#include <QToolBar>

class QAbstractButton;
class QButtonGroup;
class TimeframeButton;

// The chart's segmented control of timeframe buttons, one per timeframe the user level offers,
// with a 1-pixel separator between neighbours. Action 2k is button k, action 2k + 1 the
// separator after it.
class NativeTimeframeBar : public QToolBar
{
    Q_OBJECT
public:
    explicit NativeTimeframeBar(QWidget* parent = nullptr);
    NativeTimeframeBar(const QString& title, QWidget* parent = nullptr);
    ~NativeTimeframeBar() override;
    NativeTimeframeBar(const NativeTimeframeBar&) = delete;
    NativeTimeframeBar& operator=(const NativeTimeframeBar&) = delete;

    TimeframeModel* GetModel() const { return m_model; }
    QButtonGroup* GetButtonGroup() const { return m_buttonGroup; }
    // The buttons' and separators' widths.
    int GetWidth() const { return m_width; }

signals:
    void Resized();

private slots:
    void CreateButtons();
    void SlotButtonClicked(QAbstractButton* button);
    void SetSeparatorState(TimeframeButton* button);

private:
    void Init(QWidget* parent);
    void CreateButton(TimeframeModel::TimeframeTypes type, bool withSeparator, const QString& text);
    bool CaptionsAreCurrent() const;
    void CreateSeparator();
    void DeleteButtons();
    void DeleteButton(QAbstractButton* button);
    void SetButtonStyles();
    void SetMiddleButtonStyle(QAbstractButton* button);
    void UncheckAction(QAction* action);

    QButtonGroup* m_buttonGroup = nullptr;
    TimeframeModel* m_model = nullptr;
    int m_width = 0;
    // The set of buttons on the bar (see ButtonSetOf), 0 when it holds none.
    int m_buttonSet = 0;
};
