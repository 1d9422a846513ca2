#pragma once

#include <QEvent>

#include <cstdint>

// A chart window's own event: a kind of request with a number and a pointer for its details.
class CustomEvent : public QEvent
{
public:
    CustomEvent(int type, int32_t value = 0, void* data = nullptr)
        : QEvent(QEvent::Type(type))
        , m_value(value)
        , m_data(data)
    {
    }
    int32_t Value() const { return m_value; }
    void* Data() const { return m_data; }

private:
    int32_t m_value;
    void* m_data;
};
