#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

class CXMLWorkData;

namespace serialize_user_data {

// One desktop document of the core's serializer, open from Open to Close.
class Serialize
{
public:
    enum Mode { ReadOnly, ReadWrite };

    Serialize() = default;
    ~Serialize();
    Serialize(const Serialize&) = delete;
    Serialize& operator=(const Serialize&) = delete;

    bool IsValid() const { return m_serializer != nullptr; }
    CXMLWorkData* getRoot() const { return m_root.get(); }

    // A document opened for reading is never written back. Opened for writing, a file that does
    // not parse or has another root is first kept aside under a new name.
    bool Open(const QString& folder, const QString& rootName, const QString& fileName, Mode mode = ReadWrite);
    bool OpenUserDesktop(const QString& folder, Mode mode = ReadWrite);
    bool OpenMainDesktop(const QString& folder, Mode mode = ReadWrite);
    // Writes the document when it was opened for writing, and closes it; a write that fails is
    // logged. A document opened for reading is read from a copy in the work folder's Temp/.
    void Close();

    // The name a set-aside file got, empty when none was set aside.
    QString SetAsidePath() const { return m_setAside; }

private:
    void* m_serializer = nullptr;
    std::unique_ptr<CXMLWorkData> m_root;
    std::unique_ptr<QTemporaryFile> m_copy; // what a read-only document reads
    Mode m_mode = ReadWrite;
    QString m_path;
    QString m_setAside;
};

} // namespace serialize_user_data
