#pragma once

#include <QEvent>
#include <QString>
#include <QWidget>

namespace Gui {

// A button with a second tool tip that replaces the first while the button is disabled.
template <typename T> class DualToolTipsWidget : public T
{
public:
    explicit DualToolTipsWidget(QWidget* parent = nullptr)
        : T(parent)
    {
    }

    void SetToolTips(const QString& first, const QString& second)
    {
        m_first = first;
        m_second = second;
        m_dual = !first.isEmpty() && !second.isEmpty();
        // A disabled widget shows its tip only with this attribute set.
        this->setAttribute(Qt::WA_AlwaysShowToolTips, m_dual);
        if (m_dual)
            UpdateToolTip();
        else if (!m_first.isEmpty())
            this->setToolTip(m_first);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        T::changeEvent(event);
        if (event->type() == QEvent::EnabledChange && m_dual)
            UpdateToolTip();
    }

private:
    void UpdateToolTip() { this->setToolTip(this->isEnabled() ? m_first : m_second); }

    QString m_first;
    QString m_second;
    bool m_dual = false;
};

} // namespace Gui
