/*
 * Creates the group for an orientation and moves buttons from one group to another. Create
 * finishes what the subclass constructors begin, so groups should be made through it.
 */
#include "modules/shell/toolbar/maintoolbarbuttonsgroup.h"

#include "gui/ribbon/ribbontoolbutton.h"
#include "modules/shell/toolbar/maintoolbarhbuttonsgroup.h"
#include "modules/shell/toolbar/maintoolbarvbuttonsgroup.h"

#include <QLayout>

namespace MainGui {

MainToolBarButtonsGroup::MainToolBarButtonsGroup(Orientations orientation, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
}

MainToolBarButtonsGroup* MainToolBarButtonsGroup::Create(Orientations orientation, QWidget* parent)
{
    MainToolBarButtonsGroup* group;
    if (orientation == Vertical)
        group = new MainToolBarVButtonsGroup(parent);
    else
        group = new MainToolBarHButtonsGroup(parent);
    group->setContentsMargins(0, 0, 0, 0);
    // The subclass constructor has already installed the layout, and GetButtonSpacing reaches the
    // subclass because construction is over.
    group->layout()->setContentsMargins(0, 0, 0, 0);
    group->layout()->setSpacing(group->GetButtonSpacing());
    group->setFixedHeight(
        orientation == Vertical ? MainToolBarVButtonsGroup::Height : MainToolBarHButtonsGroup::Height);
    return group;
}

MainToolBarButtonsGroup* MainToolBarButtonsGroup::ChangeOrientation(
    MainToolBarButtonsGroup* group, Orientations orientation, QWidget* parent)
{
    MainToolBarButtonsGroup* changed = Create(orientation, parent);
    if (group)
        for (Gui::RibbonToolButton* button :
            group->findChildren<Gui::RibbonToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            changed->AddButton(button);
    return changed;
}

} // namespace MainGui
