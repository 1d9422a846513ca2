#pragma once

#include <QFrame>

class CBaseClassLS;

// The frame of an editor on a drawing object's page; going, it lets the object drop its
// pointers to the frame's widgets first.
class CMyPropertyFrame : public QFrame
{
public:
    CMyPropertyFrame(CBaseClassLS* owner, QWidget* parent, const char* name = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMyPropertyFrame() override;

private:
    CBaseClassLS* m_owner;
};
