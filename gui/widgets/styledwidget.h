#pragma once

#include <QStyle>
#include <QWidget>
#include <memory>

namespace GuiStyles {

// A widget of class T that shares ownership of its style: the style lives while the widget uses it,
// and the widget switches away from it before letting it go.
template <typename T> class StyledWidget : public T
{
public:
    StyledWidget(const std::shared_ptr<QStyle>& style, QWidget* parent)
        : T(parent)
        , m_style(style)
    {
        if (m_style)
            this->setStyle(m_style.get());
    }

    ~StyledWidget() override { ChangeStyle(std::shared_ptr<QStyle>()); }

    void ChangeStyle(const std::shared_ptr<QStyle>& style)
    {
        const std::shared_ptr<QStyle> previous = m_style;
        m_style = style;
        this->setStyle(m_style.get());
    }

    // For a style that no shared pointer owns yet: the widget takes it over.
    void ChangeStyle(QStyle* style) { ChangeStyle(std::shared_ptr<QStyle>(style)); }

    const std::shared_ptr<QStyle>& Style() const { return m_style; }

protected:
    bool event(QEvent* e) override { return T::event(e); }

private:
    std::shared_ptr<QStyle> m_style;
};

template <typename T>
StyledWidget<T>* CreateStyledWidget(const std::shared_ptr<QStyle>& style, QWidget* parent = nullptr)
{
    return new StyledWidget<T>(style, parent);
}

// Takes ownership of a style that nothing owns yet.
template <typename T, typename S> StyledWidget<T>* CreateStyledWidget(S* style, QWidget* parent = nullptr)
{
    return new StyledWidget<T>(std::shared_ptr<QStyle>(style), parent);
}

} // namespace GuiStyles
