/*
 * Holds independent helpers for numbers, colours, pictures, menus and drop data that share no
 * state. Those taking a widget, menu or mime pointer accept null and then do nothing or return an
 * empty result.
 */
#include "modules/chart/geometry/chartutil.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QTemporaryFile>
#include <QWidget>

int ZqRound(double x)
{
    // The cast truncates toward zero, so half is added with the sign of x: 2.5 gives 3 and -2.5
    // gives -3.
    return x < 0 ? int(x - 0.5) : int(x + 0.5);
}

int sign(int x)
{
    return (x > 0) - (x < 0);
}

unsigned InverseColor(unsigned rgb)
{
    // Perceived brightness (ITU-R BT.601 weights) on 0..255, in integers.
    const unsigned r = (rgb >> 16) & 0xFF;
    const unsigned g = (rgb >> 8) & 0xFF;
    const unsigned b = rgb & 0xFF;
    // Pure red gives 299 * 255 / 1000 = 76 and so white; pure green gives 149 and so black.
    const unsigned luminance = (299 * r + 587 * g + 114 * b) / 1000;
    return luminance >= 128 ? 0u : 0xFFFFFFu;
}

void SetBackgroundColor(QWidget* widget, const QColor& color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // Sets the role the widget paints its background with, in all colour groups.
    palette.setBrush(QPalette::All, widget->backgroundRole(), color);
    widget->setPalette(palette);
}

std::unique_ptr<QTemporaryFile> CreatePictureFile(const QString& folder)
{
    if (folder.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("chartXXXXXX.png")));
    // Without this the file would be deleted along with the object.
    file->setAutoRemove(false);
    if (!file->open())
        return nullptr;
    return file;
}

namespace Pixmap {
QPixmap fromMimeSource(const QString& name)
{
    return QPixmap(QStringLiteral(":/") + name);
}
} // namespace Pixmap

namespace Image {
QImage fromMimeSource(const QString& name)
{
    return QImage(QStringLiteral(":/") + name);
}
} // namespace Image

namespace Menu {
QAction* AddAction(QMenu* menu, const QString& text, int id)
{
    if (!menu)
        return nullptr;
    QAction* action = menu->addAction(text);
    action->setData(id);
    return action;
}
} // namespace Menu

namespace MimeData {
bool Provides(const QMimeData* data, const QString& format)
{
    return data && data->formats().contains(format);
}
} // namespace MimeData
