#pragma once

// The price alerts of a drawing object, and what the drawing objects exchange about them with the
// alert-list interface ("ZQALERTS", "QUORVEL", "List alerts"). Handles and objects are 64 bits.

#include "api/zqtypes.h"

#include <cstdint>

// To the alert-list interface.
constexpr unsigned ALERT_ADD_LIST = 15000;         // p1 alertItem*, p2 count
constexpr unsigned ALERT_DEL_LIST = 15001;         // p1 alertItem*, p2 count
constexpr unsigned ALERT_TRIGGERED = 15002;        // p1 alertFired*
constexpr unsigned ALERT_CHG = 15004;              // p1 alertItem* (one alert), p2 1
constexpr unsigned ALERT_SET = 15009;              // p1 alertItem*, p2 count
constexpr unsigned ALERT_TRIGGERED_NOTIFY = 15015; // p1 alertNotify*
// From it, to the drawing tools interface; the object is the record's second word.
constexpr unsigned ALERT_GET_COUNT_ALERTS = 15007; // p1 alertItem*
constexpr unsigned ALERT_GET_LIST_ALERTS = 15008;  // p1 alertItem*
constexpr unsigned ALERT_RQ_DEL_ALERTS = 15010;    // p1 alertItem*
constexpr unsigned ALERT_RQ_CHNG_ALERTS = 15012;   // p1 alertItem*

constexpr int kAlertBytes = 6964; // each alert begins with its int32 "Enable", 1 switched on

// Conditions of an alert.
enum alertCondition : int32_t { alertOnClose = 0, alertOnPrice = 1, alertOnTime = 2 };

#pragma pack(push, 1)

// One alert; the fields are named by their desktop keys. Strings are UTF-16, zero-terminated
// when shorter than their buffer.
struct alertItemData
{
    int32_t enable;
    int32_t hitCondition; // fired
    int32_t state;        // 1 armed: only armed alerts are evaluated
    int32_t offsetAlert;  // identity within its list
    char16_t name[1024];
    char16_t nameCode[1024];
    int32_t condition; // alertCondition
    int32_t direct;    // 0 upwards, 1 downwards
    int32_t abrasion;  // keeps firing, each firing also notified
    unsigned char reserved[1284];
    double boreder;
    int32_t sound;
    char16_t pathSound[256];
    int32_t windowMessage;
    char16_t textMessage[256];
    int32_t runApp;
    char16_t pathApp[256];
};
static_assert(sizeof(alertItemData) == kAlertBytes, "alertItemData layout");
static_assert(offsetof(alertItemData, condition) == 4112, "alertItemData layout");
static_assert(offsetof(alertItemData, boreder) == 5408, "alertItemData layout");
static_assert(offsetof(alertItemData, pathApp) == 6452, "alertItemData layout");

// The list head each drawing object keeps, and the alert list passes with its requests.
struct alertItem
{
    void* moduleInterface;
    void* object;
    int32_t ownerType; // 1 for a list built from defaults
    char16_t name[1024];
    char16_t nameAlert[1024];
    char16_t nameLS[1024];
    char16_t nameInstrument[1024];
    int32_t count;
    unsigned char* alerts; // `count` alertItemData records, kAlertBytes apart
};
static_assert(offsetof(alertItem, count) == 8212, "alertItem layout");
static_assert(offsetof(alertItem, alerts) == 8216, "alertItem layout");

// ALERT_TRIGGERED: which alert fired, at the time of the newest bar.
struct alertFired
{
    void* moduleInterface;
    void* object;
    int32_t offsetAlert;
    int64_t time;
};
static_assert(sizeof(alertFired) == 28, "alertFired layout");

// ALERT_TRIGGERED_NOTIFY: a keep-firing alert fired again.
struct alertNotify
{
    void* moduleInterface;
    void* object;
    int32_t offsetAlert;
    int32_t fired; // 1
};
static_assert(sizeof(alertNotify) == 24, "alertNotify layout");

// The input of one evaluation over the newest bars (N the bar count). A bar that does not
// exist gives close 0 and time 0.
struct recalcAlertLine
{
    double slope;     // price per bar index
    double intercept; // price at index 0
    double timeLimit; // for alertOnTime
};
static_assert(sizeof(recalcAlertLine) == 24, "recalcAlertLine layout");

struct recalcAlertData
{
    int32_t index2; // N - 2
    double close2;
    int32_t index3; // N - 3
    double close3;
    double previousPrice;
    double close1; // bar N - 1
    double time1;
    int32_t lineCount; // one line record per alert, in list order
    recalcAlertLine* lines;
};
static_assert(sizeof(recalcAlertData) == 60, "recalcAlertData layout");

#pragma pack(pop)
