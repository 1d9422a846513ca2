#pragma once

#include <QString>

class QWidget;
namespace Deal {
class Properties;
}
namespace instruments {
class Item;
}

namespace Deal {

// What a window's deals show in it: its messages and forms, its positions panel, the
// registration request of a temporary account, the sales prompts and the brand's funding page.
class DealWindow
{
public:
    virtual ~DealWindow() = default;
    // The window itself: the parent of the confirmations and the receiver of queued work.
    virtual QWidget* DealWindowWidget() = 0;
    virtual void ShowErrorDialog(int code, const QString& text, int status, const QString& title) = 0;
    // The market is closed: the notice, with the weekend game mode where the module can start it.
    virtual void ShowNotWorkTimeGameDialog(int code, const QString& text, int kind) = 0;
    virtual void ShowDealDialog(const Deal::Properties& properties, const instruments::Item* item) = 0;
    // The positions panel selects the instrument.
    virtual void SetActivePosition(const QString& name) = 0;
    virtual void TimeoutRegisterRequest() = 0;
    // The sales prompts hear that a price took long to come.
    virtual void AddLongWaitPriceEvent() = 0;
    // The account funding page of the brand.
    virtual QString GetFundingLink() const = 0;
};

} // namespace Deal
