/*
 * Tells its owner, when there is one, that the frame is going; the owner is a raw pointer and must
 * outlive the frame.
 */
#include "modules/linestudies/editors/cmypropertyframe.h"

#include "modules/linestudies/objects/cbaseclassls.h"

CMyPropertyFrame::CMyPropertyFrame(
    CBaseClassLS* owner, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , m_owner(owner)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

CMyPropertyFrame::~CMyPropertyFrame()
{
    // Runs before the base destructors delete the child widgets, so the owner lets go while they
    // still exist.
    if (m_owner)
        m_owner->deleteWidgetProperty();
}
