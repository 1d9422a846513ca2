#pragma once

#include <QWidget>

class QMenu;
class QWidgetAction;

namespace MainGui {

// One entry of the level menu: its icon, the level number, the word "Level" and a hint icon whose
// tooltip describes the level. Its texts turn white while the entry is highlighted.
class MainLevelMenuItem : public QWidget
{
public:
    MainLevelMenuItem(const QString& icon, const QString& number, const QString& levelWord,
        const QString& hintIcon, const QString& description, QWidgetAction* action, QMenu* menu);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidgetAction* m_action;
    QMenu* m_menu;
};

} // namespace MainGui
