#pragma once

#include "api/datapointrecords.h"

#include <QColor>
#include <QWidget>

class CZqLineProp;

// The colour swatch of the line-style editor; a click opens the colour dialog.
class CColorPreviewFrame : public QWidget
{
    Q_OBJECT

public:
    // Asks the user for a colour; an invalid colour means the dialog was cancelled.
    using ColorPicker = QColor (*)(const QColor& initial);

    explicit CColorPreviewFrame(CZqLineProp* owner);

    void setNewValue(const coreTypeShow* style);
    int32_t currentColor() const { return m_color; }

    // Tests put their own dialog here; null restores the modal colour dialog.
    static void setColorPicker(ColorPicker picker);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setBackground(const QColor& color);

    CZqLineProp* m_owner;
    int32_t m_color;
};
