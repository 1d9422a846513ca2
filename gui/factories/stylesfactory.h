#pragma once

#include <QList>
#include <QPixmap>
#include <memory>

class QStyle;

namespace GuiStyles {

// Hands out the button and tab-bar styles; each call builds a new style that its widgets share.
class StylesFactory
{
public:
    virtual ~StylesFactory() = default;
    virtual std::shared_ptr<QStyle> CreateTabBarStyle() const = 0;
    virtual std::shared_ptr<QStyle> CreateButtonStyle(const QList<QPixmap>& images) const = 0;

    // A new factory on every call; there is no shared instance.
    static std::shared_ptr<StylesFactory> GetInstance();

protected:
    // The tab pieces by tab state: normal, hover (none are drawn), selected.
    static void TabBarPieces(QList<QPixmap>& left, QList<QPixmap>& middle, QList<QPixmap>& right);
};

} // namespace GuiStyles
