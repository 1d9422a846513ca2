#pragma once

#include <QPointer>
#include <QRect>
#include <QScrollBar>

class AutoscrollButtonView;
class ChartContext;
class CRGraphWidget;
class CXMLWorkData;
class NativeTimeframeBar;
class QCursor;
struct namePeriod;
namespace levels {
class LevelsManager;
}

// The scroll bar under the time strip: the number of bars on screen and the slot one past
// the last visible bar, with the time-frame bar on its left and the autoscroll button on
// its right.
class CTimeScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    static constexpr int kDefaultScreenDataPoints = 100;

    explicit CTimeScrollBar(CRGraphWidget* widget);
    ~CTimeScrollBar() override;
    CTimeScrollBar(const CTimeScrollBar&) = delete;
    CTimeScrollBar& operator=(const CTimeScrollBar&) = delete;

    void Create();
    ChartContext* Context() const;

    // Bars on screen (N).
    int GetScreenDataPoints() const { return m_nScreenDataPoints; }
    void SetScreenDataPoints(int count) { m_nScreenDataPoints = count; }
    // The slots on screen are value - N .. value - 1; a value below N shows from slot 0.
    int GetFirstVisibleSlot() const;
    int GetVisibleSlotCount() const { return m_nScreenDataPoints; }
    int GetValueCache() const { return m_valueCache; }
    // Stores the value and the time of the slot before it; callers follow with setValue.
    void SetScrollBarValue(int value);
    long GetLastVisibleTime() const { return m_lastVisibleTime; }

    // The time-frame bar's place on the left of the row; the bar itself is owned by the window.
    // Its model's choices come here; the current type becomes the model's.
    void SetTimeFrameBar(NativeTimeframeBar* bar);
    NativeTimeframeBar* GetTimeFrameBar() const { return m_timeFrameBar; }
    void ShowTimeFrameBar(bool show);
    // A new user level: the module's highlight manager registers the bar's model for it, then
    // the model takes the level. The widget is not read.
    void UpdateLevel(const levels::LevelsManager* manager, QWidget* widget);
    AutoscrollButtonView* GetAutoscrollButton() const { return m_autoscrollButton; }
    void SetRBtnState(bool on);
    void SetAutoScroll(bool on);

    // Time-frame types 0-8; -1 for a period no button stands for.
    static int TimeframeTypeOf(const namePeriod& period);
    // Marks the type's button after the chart switched to it; no switch follows.
    void CheckButton(int type);
    void CheckButton(const namePeriod& period);
    int GetCheckedButtonTimeFrame() const { return m_currentTimeFrame; }
    // The checked type's label: translated at user levels 1-3, the default text at 4 and 5.
    QString GetCheckedButtonString() const;

    // The zoom node of a scale undo command, and its replay.
    void ToXml(CXMLWorkData* node, int zoomType) const;
    void FromXml(CXMLWorkData* node);

    // While one lives, the bar's range, page and value may pass through states on their way
    // (a window's data update sets them in steps): the bar shows, and tells the window of, only
    // the state they end in, once the last one goes.
    class Settling
    {
    public:
        explicit Settling(CTimeScrollBar* bar);
        ~Settling();
        Settling(const Settling&) = delete;
        Settling& operator=(const Settling&) = delete;

    private:
        QPointer<CTimeScrollBar> m_bar;
    };

public slots:
    void OnResize();
    void OnValueChanged(int value);
    void OnBnLeftLeftClicked() { }
    void OnBnRightClicked();
    void SlotTimeframeChanged(int type);

protected:
    // A change of range or value that leaves the bar's drawn look as it was repaints nothing: a
    // new bar moves the handle by less than a pixel in a long history. One that moves the
    // handle alone repaints where it was and where it is.
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A user scroll marks "Scroll" once, when it ends.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // What the style draws the bar from.
    struct Look
    {
        QRect rect;
        QRect handle;
        int state = 0;
        int controls = 0;
        int activeControls = 0;
        bool atMinimum = false;
        bool atMaximum = false;
        qint64 palette = 0;

        bool operator==(const Look& other) const;
    };
    Look CurrentLook() const;
    // Repaints what a change of the look needs: nothing, the handle's old and new places and the
    // arrows whose state changed, or the whole bar (false: the caller lets Qt repaint it).
    bool ShowLook();
    void EndUserScroll();

    Look m_paintedLook;
    bool m_painted = false;
    int m_settling = 0;
    int m_settlingFrom = 0;
    bool m_settlingChanged = false;

    int m_nScreenDataPoints = kDefaultScreenDataPoints;
    int m_valueCache = 0;
    CRGraphWidget* m_widget;
    AutoscrollButtonView* m_autoscrollButton = nullptr;
    NativeTimeframeBar* m_timeFrameBar = nullptr;
    QCursor* m_savedCursor = nullptr;
    long m_lastVisibleTime = -1;
    int m_currentTimeFrame = 0;
    int m_scrolledFrom = -1;
    int m_token = 0;
    // A mouse button went down on the bar and a button is still held.
    bool m_mouseDown = false;
};
