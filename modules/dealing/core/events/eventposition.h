#pragma once

#include "modules/dealing/api/changeexposrecord.h"

#include <QEvent>

#include <memory>

class CPositionNlf;

namespace instruments {
class Item;
}

namespace events {

// A session's request to its dealing window to open a trade form (event type 64010).
class EventPosition : public QEvent
{
public:
    // What the window is to do: 0 the deal form, 1 the limit form, 2 the close form, 4 the
    // report start form, 5 the change-position form.
    EventPosition(int eventType, int code, const CPositionNlf* position, const instruments::Item* instrument,
        bool otherDeal);
    ~EventPosition() override;

    // The position, unless it is not set or its lot is 0.
    const CPositionNlf* GetPosition() const;
    const instruments::Item* GetInstr() const { return m_instrument; }
    int getCode() const { return m_code; }
    bool isOtherDeal() const { return m_otherDeal; }
    const zqdChangeExPos* GetExPos() const { return m_exPos.get(); }
    // Keeps a copy of the record; null drops the one kept.
    void SetExPosData(const zqdChangeExPos* record);

private:
    const CPositionNlf* m_position;
    const instruments::Item* m_instrument;
    int m_code;
    bool m_otherDeal;
    std::unique_ptr<zqdChangeExPos> m_exPos;
};

} // namespace events
