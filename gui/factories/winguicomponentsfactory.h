#pragma once

#include "gui/factories/macguicomponentsfactory.h"

namespace Gui {

// The Windows look: parented context menus in the standard label font and plain text buttons.
class WinGuiComponentsFactory : public MacGuiComponentsFactory
{
public:
    using MacGuiComponentsFactory::CreateButton;
    QPushButton* CreateButton(const QString& text, const QList<QPixmap>& left, const QList<QPixmap>& middle,
        const QList<QPixmap>& right, const QColor& color, int margin) const override;
    QMenu* CreateContextMenu(QWidget* parent) const override;
};

} // namespace Gui
