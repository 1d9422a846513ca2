#pragma once

// The small helpers the chart engine shares: rounding, contrast colour, widget background,
// resource pictures, menu actions, drop formats and the temporary file of a saved picture.

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

class QAction;
class QColor;
class QMenu;
class QMimeData;
class QTemporaryFile;
class QWidget;

// Half away from zero.
int ZqRound(double x);
int sign(int x);
// Black or white, whichever reads better on the background colour (0xRRGGBB).
unsigned InverseColor(unsigned rgb);
void SetBackgroundColor(QWidget* widget, const QColor& color);
// A new file of an unpredictable name ending ".png" in the folder, created exclusively and kept
// after the object goes; null when the folder takes no file.
std::unique_ptr<QTemporaryFile> CreatePictureFile(const QString& folder);

namespace Pixmap {
// The picture at ":/" + name; null when the resources have none.
QPixmap fromMimeSource(const QString& name);
} // namespace Pixmap

namespace Image {
QImage fromMimeSource(const QString& name);
} // namespace Image

namespace Menu {
// An action whose data is the id.
QAction* AddAction(QMenu* menu, const QString& text, int id);
} // namespace Menu

namespace MimeData {
bool Provides(const QMimeData* data, const QString& format);
} // namespace MimeData
