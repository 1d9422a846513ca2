/*
 * Passes on a name and window flags only when given, leaving Qt's defaults otherwise.
 */
#include "properties/linestyle/clinelistview.h"

CLineListView::CLineListView(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QTreeWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    if (flags)
        setWindowFlags(flags);
}
