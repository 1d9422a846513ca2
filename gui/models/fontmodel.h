/*
 * Declares a font lookup by element code that serves both C++ and QML. The enum repeats the codes
 * of the font tables so that the meta-object system can show them to documents, and the slots take
 * such a code and pass its number on to a font::Manager. That table is either held by the model or
 * found in the module at the time of the call. The class is also a module provider, which is how
 * GetFontFromFontModel reaches it.
 */
#pragma once

#include "fonts/manager.h"
#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <memory>

namespace Model {

// The "fontModel" object of QML forms: the font of each screen element from the module's font table.
class FontModel : public QObject, public BaseModuleProvider
{
    Q_OBJECT
public:
    // The kind under which StandardModels lists this model; the two must agree for the lookup by
    // type to find it.
    static constexpr CModule::ProviderTypes ProviderKind = CModule::FontModelType;

    // The codes of the font tables, under the same names.
    enum ElementCode {
        // Each value is taken from the font:: name and not written as a number, so renumbering the
        // tables reaches this enum when it is compiled again. A code added to the tables needs a
        // line here before QML can use it. These first three are the only names without the Font
        // prefix; QML accepts them too, since enum names there must begin with a capital letter.
        GRAPH_AREA = font::GRAPH_AREA,
        GRAPH_GLOBAL = font::GRAPH_GLOBAL,
        LS_GLOBAL = font::LS_GLOBAL,
        FontTitleForm = font::FontTitleForm,
        FontStandartLabel = font::FontStandartLabel,
        // Must stay 5: Gui::FontElement in hostservices.h repeats the number, and a static_assert
        // in hostservices.cpp stops the build if the two differ.
        FontSemiboldStandartLabel = font::FontSemiboldStandartLabel,
        // Bold in a name sets nothing by itself. The weight comes from the table's IsBold for this
        // code, and GetFont applies it only when asked to take it from the model.
        FontStandartBoldLabel = font::FontStandartBoldLabel,
        FontWarningLabel = font::FontWarningLabel,
        FontStandartLinkLabel = font::FontStandartLinkLabel,
        FontLargeLinkLabel = font::FontLargeLinkLabel,
        FontStandartButton = font::FontStandartButton,
        FontInstrumentChartButton = font::FontInstrumentChartButton,
        FontRadioButton = font::FontRadioButton,
        FontDealTypeRadioButton = font::FontDealTypeRadioButton,
        FontTitleGroupBox = font::FontTitleGroupBox,
        FontStandartTextInput = font::FontStandartTextInput,
        // For instance GetFont(FontTitleTab) asks the table three times with this number, for the
        // family, the weight and the pixel size, and builds the QFont from the answers.
        FontTitleTab = font::FontTitleTab,
        FontTableHeading = font::FontTableHeading,
        FontCheckBox = font::FontCheckBox,
        FontComboButton = font::FontComboButton,
        FontEditableComboBox = font::FontEditableComboBox,
        FontHeaderTable = font::FontHeaderTable,
        FontBodyTable = font::FontBodyTable,
        FontProgressBarColorLine = font::FontProgressBarColorLine,
        FontProgressBarRectangles = font::FontProgressBarRectangles,
        FontTradeTableMessageLabel = font::FontTradeTableMessageLabel,
        FontTradeTableQuestionLabel = font::FontTradeTableQuestionLabel,
        FontTradeTableDescLabel = font::FontTradeTableDescLabel,
        FontTradeTableLabel = font::FontTradeTableLabel,
        FontTradeTableSpreadLabel = font::FontTradeTableSpreadLabel,
        FontValuePriceTradeButton = font::FontValuePriceTradeButton,
        // Large is likewise only part of the name: the pixel size is whatever the table's GetSize
        // returns for this code.
        FontLargeValuePriceTradeButton = font::FontLargeValuePriceTradeButton,
        FontTypeDealTradeButton = font::FontTypeDealTradeButton,
        FontTableDescLabel = font::FontTableDescLabel,
        FontTableQuoteLabel = font::FontTableQuoteLabel,
        FontNewsMarkButton = font::FontNewsMarkButton,
        FontNewsStandartLabel = font::FontNewsStandartLabel,
        FontNewsLabel = font::FontNewsLabel,
        FontNewsReduceLabel = font::FontNewsReduceLabel,
        FontNewsTitleBodyLabel = font::FontNewsTitleBodyLabel,
        FontNewsBody = font::FontNewsBody,
        FontNewsHeaderTableLabel = font::FontNewsHeaderTableLabel,
        FontNewsFVTitleLabel = font::FontNewsFVTitleLabel,
        FontNewsFVStandartLabel = font::FontNewsFVStandartLabel,
        FontNewsFVIconLabel = font::FontNewsFVIconLabel,
        FontMSStandartLabel = font::FontMSStandartLabel,
        FontMSDateLabel = font::FontMSDateLabel,
        FontMSHintLabel = font::FontMSHintLabel,
        FontMSTitleHintLabel = font::FontMSTitleHintLabel,
        FontMSMessageText = font::FontMSMessageText,
        FontMSMessageLabel = font::FontMSMessageLabel,
        FontMSMessageFooterLabel = font::FontMSMessageFooterLabel,
        FontMainNumberLevelLabel = font::FontMainNumberLevelLabel,
        FontMainLevelComboBoxItemNumber = font::FontMainLevelComboBoxItemNumber,
        FontMainLevelComboBoxItemLabel = font::FontMainLevelComboBoxItemLabel,
        FontMainMiddleStandartLabel = font::FontMainMiddleStandartLabel,
        FontMainIncreaseMiddleStandartLabel = font::FontMainIncreaseMiddleStandartLabel,
        FontMainMiddleBoldStandartLabel = font::FontMainMiddleBoldStandartLabel,
        FontMainAboutPlatformLabel = font::FontMainAboutPlatformLabel,
        FontMainVersionInformationLabel = font::FontMainVersionInformationLabel,
        FontMainWarrantyInformationLabel = font::FontMainWarrantyInformationLabel,
        FontMainStandartLabel = font::FontMainStandartLabel,
        FontMainTitleSettingtLabel = font::FontMainTitleSettingtLabel,
        FontMainTitleTablesLabel = font::FontMainTitleTablesLabel,
        FontMainTestProxyLabel = font::FontMainTestProxyLabel,
        FontMainCheckableButton = font::FontMainCheckableButton,
        FontMainSettingsLabel = font::FontMainSettingsLabel,
        FontMainRadioButton = font::FontMainRadioButton,
        FontMainSelectLanguageLabel = font::FontMainSelectLanguageLabel,
        FontMainComboButton = font::FontMainComboButton,
        // Both Label and Lable occur in these names, and each must match its font:: name letter
        // for letter. QML documents use the names as text, so a corrected spelling here would
        // compile and then leave the old name undefined in a document at run time.
        FontMainTableHeaderLable = font::FontMainTableHeaderLable,
        FontMainTableRowLable = font::FontMainTableRowLable,
        FontMainTableRowDiminishLable = font::FontMainTableRowDiminishLable,
        FontMainTitleAnalyticLabel = font::FontMainTitleAnalyticLabel,
        FontMainRiskProgramLabel = font::FontMainRiskProgramLabel,
        FontMainAboutPlatformWidgetLabel = font::FontMainAboutPlatformWidgetLabel,
        FontMainMessageTitleLabel = font::FontMainMessageTitleLabel,
        FontMainMessageBodyLabel = font::FontMainMessageBodyLabel,
        FontMainMessageLinkLabel = font::FontMainMessageLinkLabel,
        FontMainAnalyticsTabPageTitleLabel = font::FontMainAnalyticsTabPageTitleLabel,
        FontMainAnalyticsGroupTitleLabel = font::FontMainAnalyticsGroupTitleLabel,
        FontMainAnalyticsGroupBodyLabel = font::FontMainAnalyticsGroupBodyLabel,
        // Must stay 82 for the same reason as FontSemiboldStandartLabel: hostservices.h repeats
        // the number and a static_assert compares them.
        FontMainButtonLabel = font::FontMainButtonLabel,
        FontMainTabBarButtonLabel = font::FontMainTabBarButtonLabel,
        FontMainAcademyTabPageLabel = font::FontMainAcademyTabPageLabel,
        FontMainServiceLevelGroupTitleLabel = font::FontMainServiceLevelGroupTitleLabel,
        FontMainServiceLevelGroupPanelLabel = font::FontMainServiceLevelGroupPanelLabel,
        FontMainEmptyMariganeLabel = font::FontMainEmptyMariganeLabel,
        FontMariganeToolBarLabel = font::FontMariganeToolBarLabel,
        FontLSStandartLabel = font::FontLSStandartLabel,
        FontLSSElementCaptionLabel = font::FontLSSElementCaptionLabel,
        FontIndicatorsStandartLabel = font::FontIndicatorsStandartLabel,
        FontIndicatorsElementCaptionLabel = font::FontIndicatorsElementCaptionLabel,
        FontGraphGUIStandartLabel = font::FontGraphGUIStandartLabel,
        FontGraphGUINameInstrumentLabel = font::FontGraphGUINameInstrumentLabel,
        FontGraphGUINameTimeHorizonLabel = font::FontGraphGUINameTimeHorizonLabel,
        FontGraphGUIMessageTitleLabel = font::FontGraphGUIMessageTitleLabel,
        FontGraphGUIMessageBodyLabel = font::FontGraphGUIMessageBodyLabel,
        FontGraphGUIMessageLinkLabel = font::FontGraphGUIMessageLinkLabel,
        FontGraphGUILabel = font::FontGraphGUILabel,
        FontGraphGUIPLLabel = font::FontGraphGUIPLLabel,
        FontGraphNewsLetter = font::FontGraphNewsLetter,
        FontGraphTimeScale = font::FontGraphTimeScale,
        FontGraphTradePosition = font::FontGraphTradePosition,
        FontGraphPointScale = font::FontGraphPointScale,
        FontIdsStandartLabel = font::FontIdsStandartLabel,
        FontIdsMinorStandartLabel = font::FontIdsMinorStandartLabel,
        FontIdsMiddleStandartLabel = font::FontIdsMiddleStandartLabel,
        FontIdsMiddleBoldStandartLabel = font::FontIdsMiddleBoldStandartLabel,
        FontIdsIncreaseStandartLabel = font::FontIdsIncreaseStandartLabel,
        FontIdsIncreaseBoldStandartLabel = font::FontIdsIncreaseBoldStandartLabel,
        FontIdsLogoLabel = font::FontIdsLogoLabel,
        FontIdsNumberVersionLabel = font::FontIdsNumberVersionLabel,
        FontIdsMinimumValueLabel = font::FontIdsMinimumValueLabel,
        FontIdsLimitRangeInput = font::FontIdsLimitRangeInput,
        FontIdsTableRowLable = font::FontIdsTableRowLable,
        FontIdsLink = font::FontIdsLink,
        FontIdsWaitingProcessLabel = font::FontIdsWaitingProcessLabel,
        FontIdsCurrencyLabel = font::FontIdsCurrencyLabel,
        FontIdsIncreaseCurrencyLabel = font::FontIdsIncreaseCurrencyLabel,
        FontIdsRadioButtonLabel = font::FontIdsRadioButtonLabel,
        FontIdsLimitWizardTitleLabel = font::FontIdsLimitWizardTitleLabel,
        FontIdsCurrencyPairLabel = font::FontIdsCurrencyPairLabel,
        FontIdsLeftPriceLabel = font::FontIdsLeftPriceLabel,
        FontIdsRightPriceLabel = font::FontIdsRightPriceLabel,
        FontIdsDealTypeButtonLabel = font::FontIdsDealTypeButtonLabel,
        FontIdsCaptionTextFieldLabel = font::FontIdsCaptionTextFieldLabel,
        FontIdsStarTextFieldLabel = font::FontIdsStarTextFieldLabel,
        FontIdsWarningTextField = font::FontIdsWarningTextField,
        FontIdsLotValueLable = font::FontIdsLotValueLable,
        FontIdsRezultLable = font::FontIdsRezultLable,
        FontIdsRezultValueLable = font::FontIdsRezultValueLable,
        FontIdsResultTraderDollarsLabel = font::FontIdsResultTraderDollarsLabel,
        FontIdsTablePositionTitleLable = font::FontIdsTablePositionTitleLable,
        FontIdsDealWizardFinalStepLable = font::FontIdsDealWizardFinalStepLable,
        FontIdsDealDetailedDescriptionLable = font::FontIdsDealDetailedDescriptionLable,
        FontIdsSliderWizardLable = font::FontIdsSliderWizardLable,
        FontIdsQmlTextEdit = font::FontIdsQmlTextEdit,
        FontIdsTitleLable = font::FontIdsTitleLable,
        FontIdsDescriptionTitleLable = font::FontIdsDescriptionTitleLable,
        FontIdsPanelInformationLable = font::FontIdsPanelInformationLable,
        FontIdsMinorTextInDealPageLable = font::FontIdsMinorTextInDealPageLable,
        FontIdsPanelInformationTitleLable = font::FontIdsPanelInformationTitleLable,
        // The lower-case l after Ids belongs to the name, and a document has to write it so.
        FontIdslotQuickSelectionLable = font::FontIdslotQuickSelectionLable,
        FontIdsLotMultiplierLable = font::FontIdsLotMultiplierLable,
        FontIdsCommissionLabel = font::FontIdsCommissionLabel,
        FontIdsDivisionsLabel = font::FontIdsDivisionsLabel,
        FontIdsPanelInformationUrl = font::FontIdsPanelInformationUrl,
        FontIdsReportTableLabel = font::FontIdsReportTableLabel,
        FontIdsPositionsTableLabel = font::FontIdsPositionsTableLabel,
        // A new code can stand anywhere in this list, because no value here depends on the line
        // before it.
        FontIdsExecutedOrdersTableLabel = font::FontIdsExecutedOrdersTableLabel
    };
    // Puts the names into the meta-object, which lets QML write FontModel.FontTitleForm and pass
    // it to the slots below. It has to follow the enum in the same class.
    Q_ENUM(ElementCode)

    explicit FontModel(QObject* parent = nullptr);
    // A model over a table of its own, for the forms of a module that registers none.
    FontModel(std::shared_ptr<font::Manager> table, QObject* parent);

public slots:
    // The parameter types are written in full because moc records them as text, and QML matches an
    // enum argument by that recorded name.
    QString GetFamily(Model::FontModel::ElementCode code);
    int GetSize(Model::FontModel::ElementCode code);
    bool IsBold(Model::FontModel::ElementCode code);
    // With false for the second argument the weight is left at QFont's default; the family, size,
    // plain style and missing underline are set either way.
    QFont GetFont(Model::FontModel::ElementCode code, bool setBoldFromModel);
    // The short form takes the weight from the table.
    QFont GetFont(Model::FontModel::ElementCode code);

private:
    // Gives the table to ask: m_table first, then the module's. The result may be null, so each
    // caller has to test it.
    std::shared_ptr<font::Manager> Manager() const;

    // Null unless the second constructor was given a table. Shared, so the table lives at least as
    // long as this model.
    std::shared_ptr<font::Manager> m_table;
};

} // namespace Model
