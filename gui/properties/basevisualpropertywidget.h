#pragma once

#include <QWidget>

namespace Properties {

// The base of every property page widget.
class BaseVisualPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseVisualPropertyWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

} // namespace Properties
