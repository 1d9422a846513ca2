#include "gui/combo/contextmenu.h"

#include "gui/factories/guicomponentsfactory.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace Gui {

ContextMenu::ContextMenu(QWidget* parent)
    : QObject(parent)
    , m_factory(GuiComponentsFactory::CreateComponentsFactory())
{
    m_menu = m_factory->CreateContextMenu(parent);
    connect(m_menu, &QMenu::triggered, this, &ContextMenu::OnTriggered);
}

ContextMenu::~ContextMenu()
{
    delete m_menu;
}

void ContextMenu::AddMenuItem(const QString& iconPath, const QString& text, int id, bool enabled)
{
    // Owned by this object, so entries dropped by Clear() stay valid for anyone holding them.
    auto* action = new QAction(this);
    if (!iconPath.isEmpty())
        action->setIcon(QIcon(iconPath));
    if (!text.isEmpty())
        action->setText(text);
    action->setData(id);
    action->setEnabled(enabled);
    m_menu->addAction(action);
}

void ContextMenu::AddSeparator()
{
    m_menu->addSeparator();
}

void ContextMenu::Clear()
{
    m_menu->clear();
}

void ContextMenu::ShowPopup(const QPoint& globalPos)
{
    m_menu->popup(globalPos);
}

void ContextMenu::SetMinimumWidth(int width)
{
    m_menu->setMinimumWidth(width);
}

void ContextMenu::AdjustSize()
{
    m_menu->adjustSize();
}

int ContextMenu::GetFrameHeight() const
{
    return m_menu->frameSize().height();
}

void ContextMenu::OnTriggered(QAction* action)
{
    emit ItemSelected(action->data().toInt());
}

} // namespace Gui
