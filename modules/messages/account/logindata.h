#pragma once

#include <QString>

#include <memory>

class CXMLWorkData;

namespace MessageStorageModule {

// One login's open state document.
struct LoginData
{
    QString login;
    std::shared_ptr<CXMLWorkData> root;
    void* handle = nullptr;
    QString path;

    bool operator<(const LoginData& other) const { return login < other.login; }
};

} // namespace MessageStorageModule
