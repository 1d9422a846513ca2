#pragma once

#include <QString>

namespace excel {

// A statement written as UTF-8 HTML into a file for a spreadsheet application and opened there.
class Export
{
public:
    Export(const QString& folder, const QString& fileName);

    QString GetPath() const;
    // Writes the file (atomically) and opens it with the system's default application; false
    // when either fails.
    bool GenerateReport(const QString& html);
    static bool SaveDataToFile(const QString& path, const QString& text);

private:
    QString m_folder;
    QString m_fileName;
};

// The prefix, the local time as "dd.MM.yyyy_hh.mm.ss" and the suffix.
QString GenerateName(const QString& prefix, const QString& suffix);

} // namespace excel
