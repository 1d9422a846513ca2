#pragma once

#include "api/instrumentrecords.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QPushButton;

// Asks for the time frame of a report chart's deal series.
class TimeFrameForm : public QDialog
{
    Q_OBJECT
public:
    // The number of time frames the report form offers.
    static constexpr int kEntryCount = 9;

    TimeFrameForm(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = {});

    // The chart's texts and the nine time-frame names, entry 3 (one hour) current.
    void SetupForReport(const QStringList& entries);
    // The period of entry 0-8: 1, 5, 10, 60, 180 minutes, a day, a week, a month, a year.
    static namePeriod EntryPeriod(int entry);
    namePeriod CurrentPeriod() const;

    QComboBox* GetComboBox() const { return m_comboBox; }
    QLabel* GetLabel() const { return m_label; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The form's own texts.
    void Retranslate();

    QFrame* m_frame;
    QPushButton* m_cancel;
    QPushButton* m_ok;
    QLabel* m_label;
    QComboBox* m_comboBox;
};
