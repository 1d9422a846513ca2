#pragma once

#include <QListWidget>

// The list of a combo-box menu; it tells when it loses the keyboard focus.
class ZqListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ZqListWidget(QWidget* parent = nullptr);

signals:
    void focusOut();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
