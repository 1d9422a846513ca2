#pragma once

#include <QWidget>

// A row widget of a combo-box menu; the menu numbers its rows and hears their hovers and clicks.
class BaseComboBoxMenuItem : public QWidget
{
    Q_OBJECT
public:
    explicit BaseComboBoxMenuItem(bool enabled, QWidget* parent = nullptr);

    virtual bool CanBeSelected() const;
    virtual bool IsSeparator() const;
    // Rows without a current look or a check mark ignore these.
    virtual void SetIsCurrent(bool isCurrent);
    virtual void SetIsChecked(bool isChecked);
    virtual void SetIsCheckable(bool isCheckable);

    bool IsEnabled() const { return m_enabled; }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    void EmitItemClicked();

signals:
    void itemEnter(int itemIndex);
    void itemClicked(int itemIndex);

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    int m_itemIndex = -1;
    bool m_enabled;
};
