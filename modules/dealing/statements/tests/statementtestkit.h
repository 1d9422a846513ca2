#pragma once

// What the statement tests share: the fixture files, frames fed to a session as its data link
// gives them, and the dealing desk's English texts in place of the core's translator.

#include "modules/dealing/module/dealingtexts.h"
#include "modules/dealing/module/tests/builtintexts.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace StatementTest {

inline QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(ZQ_STATEMENT_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray DealingFixture(const char* name)
{
    QFile file(QStringLiteral(ZQ_DEALING_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Feed(CIdsObject& session, int type, const QByteArray& body, TypeConnect link = DataConnect)
{
    CIdsStreamPacket packet = SessionTest::Received(type, body);
    session.ReciveIDSMessage(packet, link);
}

// Fixture frames in order; a name's second part is its frame type ("head_198.bin").
inline void FeedFixtures(CIdsObject& session, const QStringList& names)
{
    for (const QString& name : names)
        Feed(session, name.section(QLatin1Char('_'), 1, 1).section(QLatin1Char('.'), 0, 0).toInt(),
            Fixture(name));
}

// A session knowing EUR/USD, USD/JPY, EUR/JPY and XAU/USD.
inline std::unique_ptr<CIdsObject> NewSession()
{
    auto session = std::make_unique<CIdsObject>(nullptr, nullptr);
    Feed(*session, 90, DealingFixture("instruments_90.bin"));
    return session;
}

using DealingTest::BuiltInTexts;

} // namespace StatementTest
