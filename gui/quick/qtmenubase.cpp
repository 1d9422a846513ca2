/*
 * Hands the parent to QObject, which deletes its children with it.
 */
#include "gui/quick/qtmenubase.h"

QtMenuBase::QtMenuBase(QObject* parent)
    : QObject(parent)
{
}
