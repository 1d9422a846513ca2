#pragma once

#include "modules/shell/desks/mariganewidget.h"

class QLabel;

namespace Marigane {

// An empty place of a desk: a grey panel with a hint on how to add a component, shown when
// the cell is large enough and not nested too deep.
class EmptyMariganeWidget : public MariganeWidget
{
    Q_OBJECT
public:
    static constexpr char ElementName[] = "EmptyMariganeWidget";

    explicit EmptyMariganeWidget(RootMariganeSplitter* root);

    void SetVisibleDescription(bool wanted);
    void UpdateVisibleDescription();
    bool IsEmptyWidget() const override { return true; }
    bool IsDescriptionShown() const;
    int MinimumDescriptionWidth() const { return m_minimumWidth; }
    int MinimumDescriptionHeight() const { return m_minimumHeight; }

    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData&) override { }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateVisibility(const QSize& size);

    bool m_descriptionWanted = true;
    int m_minimumWidth = 100;
    int m_minimumHeight = 100;
    QLabel* m_picture;
    QLabel* m_text;
};

} // namespace Marigane
