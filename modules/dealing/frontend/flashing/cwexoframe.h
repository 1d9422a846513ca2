#pragma once

#include <QPushButton>

class QTimer;

// A push button that shows a price as the dealing buttons do: the last two characters larger,
// over the button picture. While it flashes, every third tick makes the price one point smaller,
// down to 8 points.
class CWexoFrame : public QPushButton
{
    Q_OBJECT
public:
    // 0 paints a plain push button; any other state the price face, and 1 also runs the timer.
    using StateShowButton = int;
    // 0 and 1 are the two flash phases; 2 is steady.
    using FlashStatus = int;

    static constexpr int TimerInterval = 300;
    static constexpr int TicksPerFontStep = 3;
    static constexpr int StartPriceFontSize = 12;
    static constexpr int SmallestPriceFontSize = 8;

    CWexoFrame(FlashStatus status, QWidget* parent);
    ~CWexoFrame() override;

    void setStateShow(StateShowButton state);
    StateShowButton stateShow() const { return m_state; }
    FlashStatus flashStatus() const { return m_flash; }
    int priceFontSize() const { return m_priceFontSize; }
    bool isTimerRunning() const;

    // The price's head and tail: the tail is its last two characters.
    static QPair<QString, QString> SplitPrice(const QString& text);

public slots:
    // One timer tick.
    void OnTimerTick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawButtonLabel(QPainter& painter, QPaintEvent* event);

private:
    // The button's font at this point size, corrected for the platform.
    QFont Font(int pointSize) const;
    void StepPriceFont();
    void DrawPrice(QPainter& painter);

    StateShowButton m_state = 0;
    FlashStatus m_flash;
    QTimer* m_timer;
    int m_ticks = 0;
    int m_priceFontSize = StartPriceFontSize;
};
