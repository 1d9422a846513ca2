#pragma once

#include <QEvent>

#include <cstdint>

// An event the chart posts to its own widgets, with a number and a pointer for its handler.
class CustomEvent : public QEvent
{
public:
    CustomEvent(int type, int32_t value = 0, void* data = nullptr)
        : QEvent(QEvent::Type(type))
        , m_value(value)
        , m_data(data)
    {
    }

    int32_t GetValue() const { return m_value; }
    void* GetData() const { return m_data; }

private:
    int32_t m_value;
    void* m_data;
};
