#pragma once

class CRGraphWidget;
class QEvent;

// The events through which areas, lines, drawing tools and picture buttons ask their window
// to change; they arrive posted, so the asker is out of its own handler by then.
class ChartCustomEvents
{
public:
    enum Type {
        DeleteArea = 1002,
        DeleteLine = 1003,
        DeleteDrawingTool = 1004,
        PictureButton = 1005,
        Ignored = 1006
    };

    explicit ChartCustomEvents(CRGraphWidget* widget);
    void Handle(QEvent* event);

private:
    void RemoveArea(int index);
    void RemoveLine(void* line);

    CRGraphWidget* m_widget;
};
