#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class QAbstractButton;

namespace Gui {

class TabWidget;

// The corner of a tab widget: one checkable button that maximizes the tab widget's content
// and restores it.
class CornerWidget : public QWidget
{
    Q_OBJECT
public:
    CornerWidget(TabWidget* tabWidget, const QString& checkedToolTip, const QString& uncheckedToolTip);

    QSize sizeHint() const override;
    QAbstractButton* GetButton() const { return m_button; }

signals:
    void MaximizeButtonPressed(bool maximize);

private slots:
    void OnMaximizePressed();

private:
    QAbstractButton* CreateButton(const QString& iconPath, const QString& checkedIconPath,
        const QString& objectName, const QList<QPixmap>& pictures, int width, bool checkable);
    void SetIcon(const QString& path);
    void SetToolTip(const QString& key);

    TabWidget* m_tabWidget;
    QAbstractButton* m_button = nullptr;
    QString m_iconPath;
    QString m_checkedIconPath;
    QString m_checkedToolTip;
    QString m_uncheckedToolTip;
};

} // namespace Gui
