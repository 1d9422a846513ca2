/*
 * Declares the concrete widget factory, whose static helpers are protected so that a derived look
 * can reuse them.
 */
#pragma once

#include "gui/factories/guicomponentsfactory.h"

namespace Gui {

// Holds no data of its own, so separate instances behave alike.
class MacGuiComponentsFactory : public GuiComponentsFactory
{
public:
    QPushButton* CreateButton(const QString& text, int margin) const override;
    // Overriding this one also changes the text-only button, which is built through it.
    QPushButton* CreateButton(const QString& text, const QList<QPixmap>& left, const QList<QPixmap>& middle,
        const QList<QPixmap>& right, const QColor& color, int margin) const override;
    QPushButton* CreateButton(const QList<QPixmap>& images, QWidget* parent) const override;
    QGroupBox* CreateWhiteGroupBox(const QSize& size, QWidget* parent) const override;
    QGroupBox* CreateTransparentGroupBox(const QSize& size, QWidget* parent) const override;
    QMenu* CreateContextMenu(QWidget* parent) const override;
    QGroupBox* CreateGroupBox(const QList<QPixmap>& pieces, QWidget* parent) const override;

protected:
    // Static, so it needs the factory as an argument to reach the virtual CreateButton.
    static QPushButton* MainButton(const GuiComponentsFactory& factory, const QString& text, int margin);
    static QPushButton* ImageButton(const QList<QPixmap>& images, QWidget* parent);
    // Fixes the width for the given text, so a button whose text or font changes later keeps the
    // old width.
    static void FinishTextButton(
        QPushButton* button, const QString& text, const QColor& color, const QFont& font, int margin);
};

} // namespace Gui
