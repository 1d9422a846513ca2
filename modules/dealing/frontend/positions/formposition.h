/*
 * Declares the panel's two faces: QML reads the four properties and can call the public slots,
 * while C++ code uses the ordinary methods. The properties return values stored at the last
 * update, so reading one does not query the session. Rows are kept in the list model and menu
 * items in the two combo box models.
 */
#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"

#include <QPoint>
#include <QQuickWidget>
#include <QString>

#include <memory>

class CIdsObject;
class QQmlContext;
struct zqdChangePos;
namespace instruments {
class Item;
}
namespace Model {
// An incomplete type in this header, although unique_ptr members below own objects of it; code
// that destroys them has to include the full definition.
class ComboBoxModel;
class ConversionModel;
} // namespace Model
namespace ViewModel {
class List;
}

namespace Gui {

class PositionActions;

// The positions panel of a dealing window: the money on the account, one row per open position,
// the totals, and the menus that ask the window for the forms of a position.
class FormPosition : public QQuickWidget
{
    Q_OBJECT
    Q_PROPERTY(double traderMoney READ traderMoney WRITE setTraderMoney NOTIFY traderMoneyChanged)
    Q_PROPERTY(double traderResult READ traderResult WRITE setTraderResult NOTIFY traderResultChanged)
    Q_PROPERTY(bool isShowResults READ isShowResults WRITE setIsShowResults NOTIFY isShowResultsChanged)
    Q_PROPERTY(QString accountMoneyToolTip READ accountMoneyToolTip WRITE setAccountMoneyToolTip NOTIFY
            accountMoneyToolTipChanged)
public:
    FormPosition(CIdsObject* session, QWidget* parent);
    // Defined in the source file, where ComboBoxModel is complete; a destructor defaulted here
    // could not delete the two menus.
    ~FormPosition() override;

    double traderMoney() const { return m_traderMoney; }
    double traderResult() const { return m_traderResult; }
    bool isShowResults() const { return m_isShowResults; }
    QString accountMoneyToolTip() const { return m_accountMoneyToolTip; }
    void setTraderMoney(double value);
    void setTraderResult(double value);
    void setIsShowResults(bool value);
    void setAccountMoneyToolTip(const QString& value);

    ViewModel::List* GetPositionList() const { return m_positions; }
    // Stores the name without any signal; it takes effect the next time FillCreateRequest runs.
    void SetDefaultInstrument(const QString& name) { m_defaultInstrument = name; }
    // Null when the list has no position for the index. The pointer refers to data the panel does
    // not own, so fetch it again after rows change instead of keeping it.
    const CPositionNlf* GetPosition(int index) const;
    const CPositionNlf* SelectedPosition() const;
    void SetActivePosition(const QString& instrumentIdentifier);
    void EmitHighlightActiveInstrument();
    void ChangeQuote(const instruments::Item* item);
    void Update();
    void UpdateProperties();
    void UpdateTraderResult();
    void UpdateAccountMoneyToolTip();
    QString GetAccountMoneyToolTip(double deposit, double bonus) const;
    // The position change request of the empty space's Trade item: the default instrument.
    void FillCreateRequest(zqdChangePos& request) const;

signals:
    void traderMoneyChanged();
    void traderResultChanged();
    void isShowResultsChanged();
    void accountMoneyToolTipChanged();
    // Carries no text: it tells QML that the language has changed. QML handlers refer to it by
    // this exact spelling.
    void updatLocalizationLanguage();

public slots:
    void OnInitIdsSystem();
    // The position arrives by value, so the slot works on its own copy of the argument.
    void OnPositionUpdated(CPositionNlf position);
    void OnPositionAdded(CPositionNlf position);
    void OnPositionDeleted(CPositionNlf position);
    void OnPositionsUpdated();
    void DepositChanged();
    void OnMenuItemClicked(QString nameAction, int index);
    void DepositFunds();
    QString DoubleToString(double value, int precision);
    QString GetDollarSumm(double value);
    QString GetCentSumm(double value);
    QString ConvertToString(double value);
    QString ConvertToString(double value, bool isProfit);
    QString GetDecimalSeparator();
    // Splits the point into two integers for callers that have no QPoint, and forwards to the
    // overload below.
    QPoint MapToGlobal(int x, int y);
    QPoint MapToGlobal(QPoint point);
    bool IsDealingBusy();
    void UpdateContextMenu();
    void UpdateEmptySpaceContextMenu();
    void DealPosition(int positionIndex);
    void ChangePosition(int positionIndex);
    void ClosePosition(int positionIndex);
    void ChangeLimits(int positionIndex);
    void BuildReport();
    void CreatePosition();

private slots:
    void OnLocalizationLanguageUpdated();
    // A saved setting: the money and the rows' figures are shown or hidden at once.
    void OnSettingChanged(int group, int id);

private:
    PositionActions* Window() const;
    // The common last step of the position slots; call it after the list has taken the change.
    void RefreshResult();
    bool ShowsFigures() const;

    QQmlContext* m_context;
    ViewModel::List* m_positions;
    Model::ConversionModel* m_conversion;
    CIdsObject* m_session;
    double m_traderMoney = 0;
    double m_traderResult = 0;
    // True until the settings say otherwise, in line with ShowsFigures when no settings exist.
    bool m_isShowResults = true;
    QString m_accountMoneyToolTip;
    // Owned here, while the QML context holds a plain pointer; refill the model in place, because
    // replacing the object would leave that pointer dangling until the property is set again.
    std::unique_ptr<Model::ComboBoxModel> m_dealMenu;
    std::unique_ptr<Model::ComboBoxModel> m_emptySpaceMenu;
    QString m_defaultInstrument;
};

} // namespace Gui
