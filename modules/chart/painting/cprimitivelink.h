/*
 * Describes one fill as a window, two lines, a mode and a flag, set together by the constructor
 * and read back through getters.
 */
#pragma once

class CRGraphWidget;
class CRPrimitive;

// A fill between two lines of one indicator group; the layer painter reads it, it owns nothing.
class CPrimitiveLink
{
public:
    CPrimitiveLink(
        const CRGraphWidget* widget, const CRPrimitive* from, const CRPrimitive* to, int fillMode, int flag)
        : m_widget(widget)
        , m_from(from)
        , m_to(to)
        , m_fillMode(fillMode)
        , m_flag(flag)
    {
    }
    virtual ~CPrimitiveLink() = default;
    CPrimitiveLink(const CPrimitiveLink&) = default;
    CPrimitiveLink& operator=(const CPrimitiveLink&) = default;

    const CRGraphWidget* GetWidget() const { return m_widget; }
    const CRPrimitive* GetFrom() const { return m_from; }
    const CRPrimitive* GetTo() const { return m_to; }
    int GetFillMode() const { return m_fillMode; }
    int GetFlag() const { return m_flag; }

private:
    // Borrowed pointers: copying a link copies just the addresses, so the window and both lines
    // must outlive every copy still in use.
    const CRGraphWidget* m_widget;
    const CRPrimitive* m_from;
    const CRPrimitive* m_to;
    int m_fillMode;
    int m_flag;
};
