#pragma once

#include <QCursor>
#include <QString>

#include <functional>

class CRGraphWidget;
class QWidget;

// A chart window's side of the tool bar's two drawing modes: armed or not, the trend line
// refused on ticks, and the cursor that tells the user which.
class CDrawingToolArming
{
public:
    // The information box of a refusal; tests answer it.
    using InformationBox = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    static void SetInformationBox(InformationBox box);

    explicit CDrawingToolArming(CRGraphWidget* widget)
        : m_widget(widget)
    {
    }

    bool IsArmed() const { return m_armed; }
    void OnCreateLineChanged(bool on);
    void OnCreateHLineChanged(bool on);
    // Both modes off; called once a drawing tool was placed or deleted.
    void ClearStateLSButton();
    // The cursor on entering the window: forbidden while armed over a chart without bars.
    void Enter();
    static QCursor DrawingCursor();

private:
    CRGraphWidget* m_widget;
    bool m_armed = false;
};
