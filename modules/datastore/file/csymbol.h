#pragma once

// One stored series (an instrument in one period from one source) and its file: identity,
// descriptions and the three data operations of the store (count, read, insert).

#include "modules/datastore/api/datastoremessages.h"
#include "modules/datastore/file/csdtfile.h"
#include "modules/datastore/file/symbolrecords.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class CSymbol
{
public:
    // A series found in a folder: everything but the path comes from its header.
    CSymbol(bool writable, const QString& path);
    // A new series.
    CSymbol(bool writable, const QString& symbolName, const SYMBOL_PERIOD& period,
        const QString& secondSymbolName, const QByteArray& name8, const QString& sourceName);
    CSymbol(const CSymbol&) = delete;
    CSymbol& operator=(const CSymbol&) = delete;
    ~CSymbol();

    // The period part of the file name ("I60_EURUSD", "D_EURUSD").
    QByteArray MakeFileName() const;
    // The whole file name ("EURUSD_I60_EURUSD.cjd").
    QString FileName() const;
    // True when both instrument names can stand in a file name as one path component.
    static bool IsValidFileComponent(const QString& name);

    // `sourcePath` is the folder of the file; 1 when the file could not be opened, else 0.
    int Create(const QString& sourcePath);
    int Open();
    int Close();
    int LoadProperties();
    int SaveProperties();

    int GetDataPointSize() const;
    static int GetHeaderSize() { return CSDTFile::TailSize; }
    int64_t GetDataPointCount();
    void GetDataCount(GET_SYMBOL_DATA_REQUEST& request);
    void GetData(GET_SYMBOL_DATA_REQUEST& request);
    void InsertData(int count, const coreCalcDpa* points);

    const QString& GetSymbolName() const { return m_symbolName; }
    const QString& GetSecondSymbolName() const { return m_secondSymbolName; }
    const QByteArray& GetName8() const { return m_name8; }
    const QString& GetSourceName() const { return m_sourceName; }
    const SYMBOL_PERIOD& GetPeriod() const { return m_period; }
    const std::vector<STRING_DESCRIPTION>& GetDescriptions() const { return m_descriptions; }
    void AddDescription(const QByteArray& name, const QByteArray& value);
    float GetParameter() const { return m_parameter; }
    bool IsReadOnly() const { return m_readOnly; }
    CSDTFile* GetFile() const { return m_file.get(); }

private:
    friend class CSDTFile;
    bool CanWrite() const;
    // The range of a request by its mode: the first index and the number of points.
    void RequestRange(const GET_SYMBOL_DATA_REQUEST& request, int64_t total, int64_t& start, int64_t& count);

    std::unique_ptr<CSDTFile> m_file;
    QString m_symbolName;
    QString m_secondSymbolName;
    SYMBOL_PERIOD m_period;
    QByteArray m_name8;
    QString m_sourceName;
    std::vector<STRING_DESCRIPTION> m_descriptions;
    float m_parameter = 0.0001f;
    bool m_readOnly;
};
