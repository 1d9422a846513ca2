/*
 * Declares the tool bar widget through which the user works on a chart model. The widget shares
 * ownership of the bound model. Private builders make the controls in groups, and the public state
 * setters show, hide and enable them one by one. The control pointers start as null, so code that
 * can run before the builders must allow for that.
 */
#pragma once

#include "gui/widgets/dualtooltipswidget.h"
#include "gui/widgets/pushbutton.h"
#include "gui/widgets/styledwidget.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <utility>

class QBoxLayout;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace Gui {
class GuiComponentsFactory;
class ToolBarButtonsSeparator;
} // namespace Gui

namespace GuiStyles {
class StylesFactory;
}

namespace GraphGui {

class GraphToolBarIndicatorsModel;
class GraphToolBarModel;
// A forward declaration is enough for the IndicatorList alias, because only pointers to it appear
// here. Code that creates the list or calls it needs the full header of this class.
class SelectIndicatorCombobox;

// The strip of controls above the charts. It keeps no chart state: it shows and changes the
// model of the chart that bound it last.
class GraphToolBarWidget : public QWidget
{
    Q_OBJECT
public:
    using Button = GuiStyles::StyledWidget<Gui::DualToolTipsWidget<Gui::PushButton>>;
    using IndicatorList = Gui::DualToolTipsWidget<SelectIndicatorCombobox>;
    // An icon path (left empty) and the six pixmaps of the button style's states.
    using ButtonLook = std::pair<QString, QList<QPixmap>>;

    // A parent given here deletes the widget in the usual Qt way, so nobody else should delete it
    // then.
    explicit GraphToolBarWidget(QWidget* parent = nullptr);
    ~GraphToolBarWidget() override;
    GraphToolBarWidget(const GraphToolBarWidget&) = delete;
    GraphToolBarWidget& operator=(const GraphToolBarWidget&) = delete;

    QSize sizeHint() const override;

    // Passed by reference but held as a shared pointer, so the widget keeps the model alive for as
    // long as it is bound.
    void SetToolbarModel(const std::shared_ptr<GraphToolBarModel>& model);
    std::shared_ptr<GraphToolBarModel> GetToolbarModel() const { return m_model; }
    // A row is a place in the list and an id names the indicator; the two numbers must not be
    // mixed up.
    int GetIndicatorId(int row) const;

    // Each shows or hides by the first flag and enables when both others hold.
    void SetCreateIndicatorsState(bool visible, bool enabled, bool available);
    // With (true, true, false) the label is shown but disabled; with (false, true, true) it is
    // hidden.
    void SetNewsGroupLabelState(bool visible, bool enabled, bool available);
    void SetShowNewsOnChartState(bool visible, bool enabled, bool available);
    void SetShowNewsPanelState(bool visible, bool enabled, bool available);
    void SetShowBloombergGraphState(bool visible, bool enabled, bool available);
    void SetShowVantorGraphState(bool visible, bool enabled, bool available);
    void SetShowCandleGraphState(bool visible, bool enabled, bool available);
    void SetCreateHorizontalLineState(bool visible, bool enabled, bool available);
    void SetCreateArbitraryLineState(bool visible, bool enabled, bool available);

    // Static, so a model can be made before any tool bar exists.
    static std::shared_ptr<GraphToolBarIndicatorsModel> CreateIndicatorsModel();

private slots:
    void OnShowTypeChanged();

private:
    static ButtonLook LoadLook(const QString& normal, const QString& pressed);
    // The two halves of a ButtonLook fit iconPath and pixmaps.
    Button* CreateButton(const QString& iconPath, const QString& objectName, const QList<QPixmap>& pixmaps,
        int width, const QString& toolTip, const QString& disabledToolTip, bool checkable);
    IndicatorList* CreateIndicators(const std::shared_ptr<GraphToolBarIndicatorsModel>& model);
    QBoxLayout* CreateIndicatorsGroup();
    QBoxLayout* CreateNewsButtonsGroup();
    QBoxLayout* CreateGraphButtonsGroup();
    QBoxLayout* CreateLineButtonsGroup();
    QBoxLayout* CreateZoomButtonsGroup();
    Gui::ToolBarButtonsSeparator* CreateSeparator(QPushButton* left, QPushButton* right);
    void ConnectModel();
    // Has to run while m_model still points to the old model, or the old connections could no
    // longer be reached.
    void DisconnectModel();
    void SetStateFromModel();
    // Takes a plain QWidget so that the label, the list and the buttons can share it.
    static void SetState(QWidget* control, bool visible, bool enabled, bool available);

    IndicatorList* m_indicators = nullptr;
    QLabel* m_newsGroupLabel = nullptr;
    Button* m_showNewsLabels = nullptr;
    Gui::ToolBarButtonsSeparator* m_newsSeparator = nullptr;
    Button* m_showNews = nullptr;
    Button* m_showBloombergGraph = nullptr;
    Gui::ToolBarButtonsSeparator* m_vantorSeparator = nullptr;
    Button* m_showVantorGraph = nullptr;
    Gui::ToolBarButtonsSeparator* m_candleSeparator = nullptr;
    Button* m_showCandleGraph = nullptr;
    Button* m_createHLine = nullptr;
    Button* m_createLine = nullptr;
    Button* m_zoomOut = nullptr;
    Button* m_zoomIn = nullptr;
    Button* m_autoScale = nullptr;
    // A QButtonGroup is exclusive by default: checking one of its buttons unchecks the others.
    QButtonGroup* m_graphTypeGroup = nullptr;
    std::shared_ptr<GraphToolBarModel> m_model;
    std::shared_ptr<GraphToolBarIndicatorsModel> m_indicatorsModel;
    std::shared_ptr<GuiStyles::StylesFactory> m_stylesFactory;
    std::shared_ptr<Gui::GuiComponentsFactory> m_componentsFactory;
    ButtonLook m_newsLabelsLook;
    ButtonLook m_newsPanelLook;
    ButtonLook m_bloombergLook;
    ButtonLook m_vantorLook;
    ButtonLook m_candleLook;
    ButtonLook m_hLineLook;
    ButtonLook m_lineLook;
    ButtonLook m_zoomOutLook;
    ButtonLook m_zoomInLook;
    ButtonLook m_autoScaleLook;
};

} // namespace GraphGui
