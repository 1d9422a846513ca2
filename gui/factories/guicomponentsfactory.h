#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QGroupBox;
class QMenu;
class QPushButton;
class QWidget;

namespace Gui {

// Builds the library's ready-made styled widgets; the caller owns what it returns.
class GuiComponentsFactory
{
public:
    virtual ~GuiComponentsFactory() = default;
    // A white-on-blue main button, 20 pixels high, as wide as its text plus two margins.
    virtual QPushButton* CreateButton(const QString& text, int margin) const = 0;
    virtual QPushButton* CreateButton(const QString& text, const QList<QPixmap>& left,
        const QList<QPixmap>& middle, const QList<QPixmap>& right, const QColor& color, int margin) const = 0;
    // A button of the size of images[0], painted by state from the images.
    virtual QPushButton* CreateButton(const QList<QPixmap>& images, QWidget* parent) const = 0;
    virtual QGroupBox* CreateWhiteGroupBox(const QSize& size, QWidget* parent) const = 0;
    virtual QGroupBox* CreateTransparentGroupBox(const QSize& size, QWidget* parent) const = 0;
    virtual QMenu* CreateContextMenu(QWidget* parent) const = 0;
    virtual QGroupBox* CreateGroupBox(const QList<QPixmap>& pieces, QWidget* parent) const = 0;

    // A new factory on every call.
    static std::shared_ptr<GuiComponentsFactory> CreateComponentsFactory();

protected:
    static QList<QPixmap> GroupBoxPieces(const char* set);
};

} // namespace Gui
