#pragma once

#include <QColor>
#include <QFrame>

// A colour swatch of a property page; a click opens the colour dialog.
class CPropertyColorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CPropertyColorWidget(QWidget* parent = nullptr);
    CPropertyColorWidget(const QColor& color, QWidget* parent = nullptr);

    QSize sizeHint() const override { return size(); }
    QColor GetSelectedColor() const;
    void SetSelectedColor(const QColor& color);

signals:
    void mousePressed();

public slots:
    void OnMousePressed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
