#pragma once

#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QFont>
#include <QObject>
#include <QString>

namespace font {
class Manager;
}

namespace Model {

// The "fontModel" object of QML forms: the font of each screen element from the module's font table.
class FontModel : public QObject, public BaseModuleProvider
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::FontModelType;

    enum ElementCode {
        GRAPH_AREA = 0,
        GRAPH_GLOBAL,
        LS_GLOBAL,
        FontTitleForm,
        FontStandartLabel,
        FontSemiboldStandartLabel,
        FontStandartBoldLabel,
        FontWarningLabel,
        FontStandartLinkLabel,
        FontLargeLinkLabel,
        FontStandartButton,
        FontInstrumentChartButton,
        FontRadioButton,
        FontDealTypeRadioButton,
        FontTitleGroupBox,
        FontStandartTextInput,
        FontTitleTab,
        FontTableHeading,
        FontCheckBox,
        FontComboButton,
        FontEditableComboBox,
        FontHeaderTable,
        FontBodyTable,
        FontProgressBarColorLine,
        FontProgressBarRectangles,
        FontTradeTableMessageLabel,
        FontTradeTableQuestionLabel,
        FontTradeTableDescLabel,
        FontTradeTableLabel,
        FontTradeTableSpreadLabel,
        FontValuePriceTradeButton,
        FontLargeValuePriceTradeButton,
        FontTypeDealTradeButton,
        FontTableDescLabel,
        FontTableQuoteLabel,
        FontNewsMarkButton,
        FontNewsStandartLabel,
        FontNewsLabel,
        FontNewsReduceLabel,
        FontNewsTitleBodyLabel,
        FontNewsBody,
        FontNewsHeaderTableLabel,
        FontNewsFVTitleLabel,
        FontNewsFVStandartLabel,
        FontNewsFVIconLabel,
        FontMSStandartLabel,
        FontMSDateLabel,
        FontMSHintLabel,
        FontMSTitleHintLabel,
        FontMSMessageText,
        FontMSMessageLabel,
        FontMSMessageFooterLabel,
        FontMainNumberLevelLabel,
        FontMainLevelComboBoxItemNumber,
        FontMainLevelComboBoxItemLabel,
        FontMainMiddleStandartLabel,
        FontMainIncreaseMiddleStandartLabel,
        FontMainMiddleBoldStandartLabel,
        FontMainAboutPlatformLabel,
        FontMainVersionInformationLabel,
        FontMainWarrantyInformationLabel,
        FontMainStandartLabel,
        FontMainTitleSettingtLabel,
        FontMainTitleTablesLabel,
        FontMainTestProxyLabel,
        FontMainCheckableButton,
        FontMainSettingsLabel,
        FontMainRadioButton,
        FontMainSelectLanguageLabel,
        FontMainComboButton,
        FontMainTableHeaderLable,
        FontMainTableRowLable,
        FontMainTableRowDiminishLable,
        FontMainTitleAnalyticLabel,
        FontMainRiskProgramLabel,
        FontMainAboutPlatformWidgetLabel,
        FontMainMessageTitleLabel,
        FontMainMessageBodyLabel,
        FontMainMessageLinkLabel,
        FontMainAnalyticsTabPageTitleLabel,
        FontMainAnalyticsGroupTitleLabel,
        FontMainAnalyticsGroupBodyLabel,
        FontMainButtonLabel,
        FontMainTabBarButtonLabel,
        FontMainAcademyTabPageLabel,
        FontMainServiceLevelGroupTitleLabel,
        FontMainServiceLevelGroupPanelLabel,
        FontMainEmptyMariganeLabel,
        FontMariganeToolBarLabel,
        FontLSStandartLabel,
        FontLSSElementCaptionLabel,
        FontIndicatorsStandartLabel,
        FontIndicatorsElementCaptionLabel,
        FontGraphGUIStandartLabel,
        FontGraphGUINameInstrumentLabel,
        FontGraphGUINameTimeHorizonLabel,
        FontGraphGUIMessageTitleLabel,
        FontGraphGUIMessageBodyLabel,
        FontGraphGUIMessageLinkLabel,
        FontGraphGUILabel,
        FontGraphGUIPLLabel,
        FontGraphNewsLetter,
        FontGraphTimeScale,
        FontGraphTradePosition,
        FontGraphPointScale,
        FontIdsStandartLabel,
        FontIdsMinorStandartLabel,
        FontIdsMiddleStandartLabel,
        FontIdsMiddleBoldStandartLabel,
        FontIdsIncreaseStandartLabel,
        FontIdsIncreaseBoldStandartLabel,
        FontIdsLogoLabel,
        FontIdsNumberVersionLabel,
        FontIdsMinimumValueLabel,
        FontIdsLimitRangeInput,
        FontIdsTableRowLable,
        FontIdsLink,
        FontIdsWaitingProcessLabel,
        FontIdsCurrencyLabel,
        FontIdsIncreaseCurrencyLabel,
        FontIdsRadioButtonLabel,
        FontIdsLimitWizardTitleLabel,
        FontIdsCurrencyPairLabel,
        FontIdsLeftPriceLabel,
        FontIdsRightPriceLabel,
        FontIdsDealTypeButtonLabel,
        FontIdsCaptionTextFieldLabel,
        FontIdsStarTextFieldLabel,
        FontIdsWarningTextField,
        FontIdsLotValueLable,
        FontIdsRezultLable,
        FontIdsRezultValueLable,
        FontIdsResultTraderDollarsLabel,
        FontIdsTablePositionTitleLable,
        FontIdsDealWizardFinalStepLable,
        FontIdsDealDetailedDescriptionLable,
        FontIdsSliderWizardLable,
        FontIdsQmlTextEdit,
        FontIdsTitleLable,
        FontIdsDescriptionTitleLable,
        FontIdsPanelInformationLable,
        FontIdsMinorTextInDealPageLable,
        FontIdsPanelInformationTitleLable,
        FontIdslotQuickSelectionLable,
        FontIdsLotMultiplierLable,
        FontIdsCommissionLabel,
        FontIdsDivisionsLabel,
        FontIdsPanelInformationUrl,
        FontIdsReportTableLabel,
        FontIdsPositionsTableLabel,
        FontIdsExecutedOrdersTableLabel
    };
    Q_ENUM(ElementCode)

    explicit FontModel(QObject* parent = nullptr);

public slots:
    QString GetFamily(Model::FontModel::ElementCode code);
    int GetSize(Model::FontModel::ElementCode code);
    bool IsBold(Model::FontModel::ElementCode code);
    QFont GetFont(Model::FontModel::ElementCode code, bool setBoldFromModel);
    QFont GetFont(Model::FontModel::ElementCode code);

private:
    static std::shared_ptr<font::Manager> Manager();
};

} // namespace Model
