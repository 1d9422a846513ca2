#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The one-line footer of the news votes: the "For", "Against" and "Total" counts and the
// recommendation, over the footer picture once a total is counted.
class ZqFooterNews : public QWidget
{
    Q_OBJECT

public:
    explicit ZqFooterNews(QWidget* parent = nullptr);

    void SetProperties(int forCount, int againstCount, int total, const QString& recommendation);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    QLabel* m_forCaption = nullptr;
    QLabel* m_forValue = nullptr;
    QLabel* m_againstCaption = nullptr;
    QLabel* m_againstValue = nullptr;
    QLabel* m_totalCaption = nullptr;
    QLabel* m_totalValue = nullptr;
    QLabel* m_recommendation = nullptr;
    int m_total = 0;
};
