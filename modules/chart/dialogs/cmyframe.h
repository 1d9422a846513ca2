#pragma once

#include <QFrame>

// A framed colour swatch that reports every mouse press.
class CMyFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CMyFrame(QWidget* parent = nullptr, const char* name = nullptr);

signals:
    void mousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
