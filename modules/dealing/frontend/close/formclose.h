#pragma once

#include "modules/dealing/frontend/deal/forms/basedealform.h"

#include <memory>

class CPositionNlf;

namespace Gui {

// Closes a whole position: one deal of the position's full lot in the opposite direction, at
// once on an instant account, after a quoted price otherwise.
class FormClose : public BaseDealForm
{
    Q_OBJECT
    Q_PROPERTY(
        DealDirection dealDirection READ dealDirection WRITE setDealDirection NOTIFY dealDirectionChanged)
public:
    enum DealDirection { Unknown = 0, Buy = 1, Sell = 2 };
    Q_ENUM(DealDirection)

    // Without a position the form loads no page and prepares no deal.
    FormClose(const CPositionNlf* position, CIdsObject* session, ExInstantClient* instant,
        ExQuoteRequestClient* quote);
    ~FormClose() override;

    const CPositionNlf* GetPosition() const { return m_position.get(); }

signals:
    void dealDirectionChanged();

public slots:
    DealDirection dealDirection() const { return m_direction; }
    void setDealDirection(Gui::FormClose::DealDirection direction);

protected:
    bool StartInstantProcess() override;
    bool StartQuoteRequestProcess() override;
    bool IsRejectOnFormAction(int subCode) const override;

private:
    // The position may have gone (closed elsewhere, by a limit): then the user is told and
    // nothing is sent.
    bool CheckPositionStillOpen();

    DealDirection m_direction = Unknown;
    std::unique_ptr<CPositionNlf> m_position;
};

} // namespace Gui
