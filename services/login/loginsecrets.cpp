#include "services/login/loginsecrets.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace Common {

namespace {
Q_LOGGING_CATEGORY(lcLoginSecrets, "zq.common.loginsecrets")

// A store that has not answered by then counts as none.
constexpr int kAnswerMilliseconds = 10000;

// The bus names of the stores the keychain speaks to: the secret service and KWallet.
const char* const kStoreNames[]
    = { "org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5", "org.kde.kwalletd" };

QString Key(const QString& login)
{
    return login.toUpper();
}

// Runs the job to its end; the job is deleted here.
LoginSecrets::Result Run(QKeychain::Job* job, const char* what)
{
    if (!LoginSecrets::HasSessionBus()) {
        delete job;
        return LoginSecrets::NoStore;
    }
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, [&finished] { finished = true; });
    limit.start(kAnswerMilliseconds);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    LoginSecrets::Result result = LoginSecrets::Done;
    if (!finished) {
        qCWarning(lcLoginSecrets) << "the secret store did not answer a" << what;
        result = LoginSecrets::NoStore;
    } else if (job->error() == QKeychain::EntryNotFound) {
        result = LoginSecrets::NotFound;
    } else if (job->error() != QKeychain::NoError) {
        // The store's text names the failure, never the secret.
        qCWarning(lcLoginSecrets).noquote()
            << "the secret store refused a" << what << "-" << job->errorString();
        result = LoginSecrets::NoStore;
    }
    if (finished) {
        delete job;
    } else {
        // The late answer must reach nothing of this call.
        QObject::disconnect(job, &QKeychain::Job::finished, nullptr, nullptr);
        job->setAutoDelete(true);
    }
    return result;
}
} // namespace

QString LoginSecrets::Service()
{
    const QString application = QCoreApplication::applicationName();
    return (application.isEmpty() ? QStringLiteral("Solvane") : application) + QStringLiteral(" logins");
}

LoginSecrets::Result LoginSecrets::Write(const QString& login, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(Service());
    job->setKey(Key(login));
    job->setTextData(password);
    return Run(job, "write");
}

LoginSecrets::Result LoginSecrets::Read(const QString& login, QString& password)
{
    auto* job = new QKeychain::ReadPasswordJob(Service());
    job->setKey(Key(login));
    QString read;
    QObject::connect(job, &QKeychain::Job::finished, [job, &read] {
        if (job->error() == QKeychain::NoError)
            read = job->textData();
    });
    const Result result = Run(job, "read");
    password = result == Done ? read : QString();
    return result;
}

LoginSecrets::Result LoginSecrets::Remove(const QString& login)
{
    auto* job = new QKeychain::DeletePasswordJob(Service());
    job->setKey(Key(login));
    const Result result = Run(job, "removal");
    return result == NotFound ? Done : result;
}

bool LoginSecrets::IsAvailable()
{
    // No login is a lone blank: the entry never exists, and a store says so.
    QString unused;
    return Read(QStringLiteral(" "), unused) != NoStore;
}

bool LoginSecrets::HasSessionBus()
{
    // "disabled:" is how a program with no bus says so (the terminal does at start).
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.startsWith("disabled:");
    // The bus a user session keeps at its usual place.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

bool LoginSecrets::IsOffered()
{
    if (!HasSessionBus())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names)
        return false;
    QStringList offered;
    const QDBusReply<QStringList> running = names->registeredServiceNames();
    if (running.isValid())
        offered += running.value();
    const QDBusReply<QStringList> startable = names->activatableServiceNames();
    if (startable.isValid())
        offered += startable.value();
    for (const char* name : kStoreNames)
        if (offered.contains(QLatin1String(name)))
            return true;
    return false;
}

} // namespace Common
