#pragma once

#include <QColor>
#include <QFrame>

namespace CommonData {

// A colour swatch; a click opens the colour dialog.
class ColorPropertyWidget : public QFrame
{
    Q_OBJECT
public:
    ColorPropertyWidget(QWidget* parent, const QColor& color);

    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);
    QSize sizeHint() const override { return size(); }

signals:
    void SignalColorChange(ColorPropertyWidget* widget);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Paint();

    QColor m_color;
};

} // namespace CommonData
