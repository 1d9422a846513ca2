#pragma once

#include "gui/combo/menus/basecomboboxmenuitem.h"

class QHBoxLayout;
class QLabel;

// A menu row of a check mark, an icon and a rich text; the current row shows its text in white
// and its current icon.
class CheckIconTextComboBoxMenuItem : public BaseComboBoxMenuItem
{
    Q_OBJECT
public:
    CheckIconTextComboBoxMenuItem(
        const QString& icon, const QString& text, bool enabled, const QString& iconCurrent);

    void SetIsCurrent(bool isCurrent) override;
    void SetIsChecked(bool isChecked) override;
    void SetIsCheckable(bool isCheckable) override;

    QLabel* CheckLabel() const { return m_checkLabel; }
    QLabel* IconLabel() const { return m_iconLabel; }
    QLabel* TextLabel() const { return m_textLabel; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RefreshCheck(bool current);

    bool m_checked = false;
    bool m_current = false;
    QLabel* m_checkLabel;
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
    QString m_text;
    QString m_currentText;
    QHBoxLayout* m_layout;
    QString m_icon;
    QString m_iconCurrent;
};
