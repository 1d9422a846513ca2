/*
 * Carries one link's status from the thread that builds it to the GUI thread, where doWork turns
 * it into a record.
 */
#pragma once

#include "modules/transport/delivery/workevent.h"

#include <QString>

// The values of these three enums go into the record as they are, so changing a number changes
// what the receiver gets.
enum ConnectionStatusComponent { ComponentQuoteLink = 2, ComponentHistoryLink = 3 };
enum ConnectionStatusImportance { ImportanceMain = 0, ImportanceMinor = 1 };
enum ConnectionStatus { StatusNotConnected = 0, StatusConnected = 2, StatusIdle = 3 };

// One link's connection report for the main window (3578).
class ShowInStatusBarEvent : public WorkEvent
{
public:
    ShowInStatusBarEvent(ConnectionStatusComponent component, ConnectionStatusImportance importance,
        ConnectionStatus status, const QString& text);

    void doWork() override;

private:
    ConnectionStatusComponent m_component;
    ConnectionStatusImportance m_importance;
    ConnectionStatus m_status;
    QString m_text;
};
