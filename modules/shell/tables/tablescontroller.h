#pragma once

#include "modules/shell/hosts/iserializablecomponent.h"

#include <QWidget>

#include <memory>

class QLabel;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;

namespace MainGui {
class HighlightModel;
}

namespace Gui {

class TableWidget;
class TradeTableWidget;
class TableHighlightMarks;

enum MainTableElement { MainTableTradeButton = 0, MainTableSimpleTradeButton = 1 };

// The "Quotes" panel: a header with the title and, from the level with the trade table, the
// table switch; below it one card with the quotes table on its front and the trade table on
// its back, turned in half a second.
class TablesController : public QWidget, public ISerializableComponent
{
    Q_OBJECT
    Q_PROPERTY(bool isTradeTableExist READ isTradeTableExist WRITE setIsTradeTableExist NOTIFY
            isTradeTableExistChanged)
public:
    static constexpr int HeaderHeight = 36;
    static constexpr int TurnMilliseconds = 500;

    explicit TablesController(QWidget* parent = nullptr);
    ~TablesController() override;

    bool isTradeTableExist() const { return m_tradeTableExist; }
    // The header button, or null for any other value.
    QWidget* GetElementByType(MainTableElement element) const;
    TableWidget* GetTableWidget() const { return m_tableWidget; }
    // The main window's highlight model, while the shell's highlight manager lives.
    MainGui::HighlightModel* GetHighlightModel() const { return m_highlight.get(); }
    TableHighlightMarks* GetHighlightMarks() const { return m_marks; }
    TradeTableWidget* GetTradeTableWidget() const { return m_tradeTableWidget; }
    // Whether the card shows, or is turning to, its back.
    bool IsFlipped() const { return m_flipped; }
    bool IsTurning() const;
    // The side the card shows now.
    bool ShowsBack() const;

    // The tables' states go with the desk, so that the desk load finds them.
    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;

public slots:
    void setIsTradeTableExist(bool exist);
    void GlobalLevelChanged(int, int);
    void OnClickedLeft();
    void OnClickedRight();

signals:
    void isTradeTableExistChanged();

private:
    void OnTradeTableExistChanged();
    void CreateTradeTable();
    void DestroyTradeTable();
    void Turn(bool toBack, bool animated);
    void OnTurnStep(const QVariant& angle);
    void UpdateSwitch();

    bool m_tradeTableExist = false;
    bool m_flipped = false;
    QWidget* m_switch;
    QToolButton* m_simpleButton;
    QToolButton* m_tradeButton;
    QLabel* m_title;
    QWidget* m_cardArea;
    QStackedWidget* m_card;
    QWidget* m_back;
    TableWidget* m_tableWidget;
    TradeTableWidget* m_tradeTableWidget = nullptr;
    QVariantAnimation* m_turn;
    std::unique_ptr<MainGui::HighlightModel> m_highlight;
    TableHighlightMarks* m_marks = nullptr;
};

} // namespace Gui
