#pragma once

#include "api/transportrecords.h"
#include "modules/transport/registry/nodelist.h"

#include "modules/transport/api/linkrecords.h"

#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The instruments a server offers, shared by the worker thread and the GUI thread. Every
// operation holds the registry's lock for its whole run and hands out copies, never nodes.
class listNodes
{
public:
    // A copy of what callers need to know of one node.
    struct NodeInfo
    {
        std::string name;
        std::string side;
        int precision = 4;
        StateCreateNode state = NodeNotConfirmed;
        StateSubscribe subscription = NotSubscribed;
    };

    // With a file name the registry reads the cache file from the module's cache folder and
    // writes it back when destroyed; with null it lives in memory only.
    explicit listNodes(const char* fileName);
    ~listNodes();
    listNodes(const listNodes&) = delete;
    listNodes& operator=(const listNodes&) = delete;

    QString filePath() const { return m_path; }

    // Takes the node unless one with its name and side is held; a listed newcomer marks the
    // held one listed and gives it its precision. The periods go to whichever node stays. True
    // when the node was added.
    bool addNode(std::unique_ptr<nodeList> node, const std::vector<time_period>& periods = {});
    void sortNodes();
    void setTypeForAll(StateCreateNode state);
    int getCountForType(StateCreateNode state) const;
    int getCount() const;
    void removeNotServerInstruments();
    void changeSubscribeStatus(StateSubscribe state, bool onlySubscribed);
    void changeAllias(const char* name, const char16_t* alias);

    // Adds the period to the node of name and side; its subscription state, -1 without a node.
    int addInterval(const char* name, char side, const time_period& period);
    void addIntervalAllClient(const time_period& period);
    // The node of the key's name, side letter and period.
    bool findNodePeriod(const coreNameInstrument* key, NodeInfo* info = nullptr) const;
    bool hasName(const char* name) const;
    // Sets the subscription of the node of name and side; false without a node.
    bool setSubscribe(const char* name, char side, StateSubscribe state);
    // For the subscription of all wanted instruments after a list: a node of the key that the
    // server listed moves from 0 or 2 to 1. Answers the state before, -1 when the key has no
    // listed node.
    int subscribeListed(const coreNameInstrument& key);
    bool nameAt(int index, std::string& name) const;

    void upDateAll(const char* name, char side, double price, double volume, int64_t time);
    int upDateElstData(const char* name, char side, const zqtrElstData& data);
    int getElstData(const char* name, char side, zqtrElstData& out) const;
    int getPrices(const char* name, char side) const;
    // The precision of the node of name and side once the server has listed it; false before.
    bool getListedPrices(const char* name, char side, int& precision) const;
    bool getLastQuote(const char* name, char side, double& price) const;

    // The external-name record of an instrument name; false when there is none.
    typedef std::function<bool(const char* name, coreExNameInstr& out)> ExternalRecords;

    void GetListInstrument(zqtrListInstrument* list) const;
    // The list with each instrument's external-name record and precision; a missing record
    // leaves its fields zero.
    void GetExListInstrument(zqtrExListInstrument* list, const ExternalRecords& records) const;
    int getCountInterval(const coreNameInstrument* key) const;
    int getIntervals(const coreNameInstrument* key, namePeriod* out, int capacity) const;
    QString ShowSubscribeInfo() const;

private:
    nodeList* find(const char* name, char side) const;
    nodeList* findKey(const coreNameInstrument& key) const;
    void addLocked(std::unique_ptr<nodeList> node, const std::vector<time_period>& periods, bool* added);

    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<nodeList>> m_nodes;
    QString m_path;
};
