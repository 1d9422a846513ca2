#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace Gui {

// An information page of the main window: a gradient background, a header strip with the title,
// a picture in the lower right corner and a body the page fills.
class TabPage : public QWidget
{
    Q_OBJECT
public:
    TabPage(const QString& title, const QString& imagePath, QWidget* parent);

    void AddLayoutToBodyLayout(QBoxLayout* layout);

protected slots:
    void OpenLink(const QString& link);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_bodyLayout;
    QColor m_topColor { 0xff, 0xff, 0xff };
    QColor m_bottomColor { 0xe6, 0xe9, 0xec };
    QPixmap m_corner;
};

} // namespace Gui
