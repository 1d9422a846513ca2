#pragma once

#include "api/transportrecords.h"
#include "modules/transport/registry/deephistlist.h"

#include <QString>
#include <functional>
#include <string>

enum StateCreateNode { NodeNotConfirmed = 0, NodeListed = 1 };
enum StateSubscribe { NotSubscribed = 0, Subscribed = 1, SubscribeWanted = 2 };

// One instrument on one price side. Nodes live inside their registry and are only touched
// under its lock.
class nodeList
{
public:
    // The two currency names of an instrument's external-name record; false when it has none.
    typedef std::function<bool(const std::string& name, QString& first, QString& second)> ExternalNames;
    // The external-name list belongs to the module object, which installs it.
    static void SetExternalNames(ExternalNames names);

    nodeList(const char* name, const char* side, const char* text, int precision, StateCreateNode state);

    void getFullName();
    bool isIdenticalName(const char* name) const;
    bool isIdenticalSymbol(const char* name, const char* side) const;
    char getNameNode(char* buffer, int size, char& side) const;
    // The price side letter; an empty side counts as 'B'.
    char getType() const;
    StateSubscribe getStateSubscribe() const { return m_subscription; }
    void SetSubscribe(StateSubscribe state) { m_subscription = state; }
    StateCreateNode getState() const { return m_state; }
    void setState(StateCreateNode state) { m_state = state; }
    int getCountDeepHist() const { return m_periods.count(); }
    deepHist getDeepHist(int i) const { return m_periods[i]; }
    deepHistList& periods() { return m_periods; }
    void setAllias(const char* name, const char16_t* alias);
    QString CreateDebugInfo() const;

    // Folds one quote into the day statistics once an extended-data answer has set them.
    void updateElstTickData(double price, double volume, int64_t time);
    void setElstData(const zqtrElstData& data);
    const zqtrElstData& elstData() const { return m_elst; }
    bool elstValid() const { return m_elstValid; }
    void setLastQuote(int64_t time, double price);
    void clearQuoteState();
    bool lastQuoteValid() const { return m_lastQuoteValid; }
    double lastQuotePrice() const { return m_lastQuotePrice; }

    const std::string& name() const { return m_name; }
    const std::string& side() const { return m_side; }
    const std::string& text() const { return m_text; }
    const std::u16string& alias() const { return m_alias; }
    const QString& fullName() const { return m_fullName; }
    int orderWeight() const { return m_orderWeight; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }

private:
    StateCreateNode m_state;
    std::string m_name;
    std::string m_side;
    std::string m_text;
    std::u16string m_alias;
    QString m_fullName;
    int m_orderWeight = -1;
    int m_precision;
    deepHistList m_periods;
    StateSubscribe m_subscription = NotSubscribed;
    zqtrElstData m_elst {};
    bool m_elstValid = false;
    int64_t m_lastQuoteTime = 0;
    double m_lastQuotePrice = 0;
    bool m_lastQuoteValid = false;
};
