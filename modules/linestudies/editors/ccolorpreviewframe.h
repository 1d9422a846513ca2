#pragma once

#include <QColor>
#include <QWidget>

class CBaseClassLS;

namespace LineStudies {

// A colour frame bound to a drawing object: a click opens the colour dialog and a choice goes
// to the object.
class CColorPreviewFrame : public QWidget
{
public:
    CColorPreviewFrame(QWidget* parent, const QColor& color, CBaseClassLS* object);

    QColor color() const { return m_color; }
    void setNewColorFrame(const QColor& color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showColor(const QColor& color);

    QColor m_color;
    CBaseClassLS* m_object;
};

} // namespace LineStudies
