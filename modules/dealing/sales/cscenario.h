#pragma once

namespace auto_sales {

class CTraderData;

// One sales prompt rule: it keeps its own state across records and fires at most once until it
// is armed again. A firing is only final once the message store took the prompt; a refused one
// leaves the rule armed as it was.
class CScenario
{
public:
    CScenario(int realAccountMessageId, int otherAccountMessageId);
    virtual ~CScenario();
    CScenario(const CScenario&) = delete;
    CScenario& operator=(const CScenario&) = delete;

    // True when the rule fires on the record.
    virtual bool DoCheck(const CTraderData& record) = 0;
    virtual int GetId(bool notRealAccount) const;
    virtual void Init(bool on);
    // The message store's kind of the prompt.
    virtual int GetTypeId() const = 0;

    bool IsArmed() const { return armed; }
    // The number of the last firing, handed back with the store's answer.
    unsigned FireSerial() const { return m_fireSerial; }
    // The store refused the prompt of that firing: armed again, unless a later record or Init
    // set the state since.
    void PromptRefused(unsigned serial);

protected:
    // Disarms and answers true.
    bool Fire();
    void Arm(bool on);

    int otherAccountMessageId;
    int realAccountMessageId;
    bool armed = true;

private:
    bool m_pending = false;
    unsigned m_fireSerial = 0;
};

} // namespace auto_sales
