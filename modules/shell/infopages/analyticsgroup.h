#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Gui {

class GuiComponentsFactory;

// One tile of the Analytics page: a picture, a title, a description and a button.
class AnalyticsGroup : public QWidget
{
    Q_OBJECT
public:
    AnalyticsGroup(const QPixmap& picture, const QString& title, const QString& description,
        const QString& buttonTitle, const QString& toolTip, const QPoint& pictureOffset, QWidget* parent);
    ~AnalyticsGroup() override;

    // The button is enabled exactly while the dealing desk is not busy.
    void SetIsDealingBusy(bool busy);
    QPushButton* Button() const { return m_button; }

signals:
    void ClickedButtonAnalyticsGroup();

private:
    std::shared_ptr<GuiComponentsFactory> m_factory;
    QPushButton* m_button = nullptr;
};

} // namespace Gui
