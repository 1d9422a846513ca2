/*
 * Declares a plain value holder for progress, whose four properties are independent: setting one
 * never changes another. Code that loads something calls the setters, and a form follows the
 * signals.
 */
#pragma once

#include <QObject>
#include <QString>

// The progress the status bar shows while something loads: a label and a percentage of a total.
class ProgressModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentPercent READ currentPercent WRITE setCurrentPercent NOTIFY currentPercentChanged)
    Q_PROPERTY(int totalPercent READ totalPercent WRITE setTotalPercent NOTIFY totalPercentChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool empty READ empty WRITE setEmpty NOTIFY emptyChanged)
public:
    explicit ProgressModel(QObject* parent = nullptr);

    int currentPercent() const { return m_currentPercent; }
    int totalPercent() const { return m_totalPercent; }
    QString label() const { return m_label; }
    bool empty() const { return m_empty; }

public slots:
    void setCurrentPercent(int percent);
    void setTotalPercent(int percent);
    void setLabel(const QString& label);
    void setEmpty(bool empty);

signals:
    void currentPercentChanged();
    void totalPercentChanged();
    void labelChanged();
    void emptyChanged();

private:
    int m_currentPercent = 0;
    // The default total of 100 lets the current value be read as a percentage until another total
    // is set.
    int m_totalPercent = 100;
    QString m_label;
    // Starts as empty; setting a label or percentage does not clear this flag, so setEmpty(false)
    // is a separate step.
    bool m_empty = true;
};
