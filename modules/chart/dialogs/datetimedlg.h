#pragma once

#include "modules/chart/widget/cfinddatedata.h"

#include <QDate>
#include <QDialog>
#include <QTime>

#include <memory>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTimeEdit;

// Asks for the date and time the chart jumps to, and whether to offer them again.
class DateTimeDlg : public QDialog
{
public:
    explicit DateTimeDlg(QWidget* parent);
    ~DateTimeDlg() override;

    // With `withTime`, the time editor shows the remembered time; otherwise it keeps its value.
    void SetData(const GraphModule::CFindDateData& data, bool withTime);
    // The editors' date and time as a UTC date-time, and the check box.
    GraphModule::CFindDateData GetData();

    QDate Date() const;
    QTime Time() const;
    void SetDate(const QDate& date);
    void SetTime(const QTime& time);
    bool IsChecked() const;
    void SetChecked(bool checked);

    QDateEdit* GetDateEdit() const { return m_dateEdit; }
    QTimeEdit* GetTimeEdit() const { return m_timeEdit; }
    QCheckBox* GetCheckBox() const { return m_check; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

private:
    std::unique_ptr<GraphModule::CFindDateData> m_data;
    QLabel* m_dateLabel;
    QDateEdit* m_dateEdit;
    QLabel* m_timeLabel;
    QTimeEdit* m_timeEdit;
    QCheckBox* m_check;
    QFrame* m_line;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
