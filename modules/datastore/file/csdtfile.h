#pragma once

// One bar history file: a header (title, version, descriptions, the series' identity) and then
// the points back to back in ascending time order. All numbers little-endian, written and read
// field by field through a 2048-byte fully buffered stdio stream; runs of points of the current
// form move between the file and the records in one call.

#include "api/datapointrecords.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

class CSymbol;

class CSDTFile
{
public:
    static constexpr uint16_t CurrentVersion = 2;
    static constexpr uint32_t TailSize = 1038;
    static constexpr int TextFieldSize = 256;
    static constexpr int ConversionChunk = 10000;

    explicit CSDTFile(CSymbol* symbol);
    CSDTFile(CSymbol* symbol, const QString& path);
    CSDTFile(const CSDTFile&) = delete;
    CSDTFile& operator=(const CSDTFile&) = delete;
    ~CSDTFile();

    int Create(const QString& path, bool readOnly);
    int Open(bool readOnly);
    int Close();
    bool IsOpen() const { return m_stream != nullptr; }

    int Read(void* buffer, size_t length);
    int Write(const void* data, size_t length);
    int64_t Seek(int64_t offset, int origin);
    int64_t Tell();
    int64_t SeekToDataPoint(int64_t index);
    int64_t GetDataPointCount();
    // Smallest index whose time is at least `time`; the count when every time is older.
    // `count` is the number of points, as counted just before (the count writes out what the
    // stream holds: the search reads the file itself).
    int64_t GetDataPointIndex(int64_t time, int64_t count);
    // The time of the point at `index`, read from the file; false when there is none.
    bool ReadTime(int64_t index, int64_t& time);

    int WriteHeaderData();
    // 0 when a header was read; 1 when the file holds none this reader accepts, which leaves
    // the series empty and read-only.
    int ReadHeaderData(bool convert);
    // Rewrites a version 1 file as a file of `version`: 0 done, 1 nothing changed, 2 the new
    // file could not replace the old one.
    int ConvertFromzqtrCandleToDpaCandle(int version);
    void SetVersion(uint16_t version);

    uint16_t GetVersion() const { return m_version; }
    const QString& GetPath() const { return m_path; }
    int64_t GetDataOffset() const { return m_dataOffset; }
    bool HasHeader() const { return m_headerValid; }
    int GetDataPointSize() const;

    // Reads `count` points from `index` on, widened to 48 bytes; answers the points read.
    int64_t ReadPoints(int64_t index, int64_t count, coreCalcDpa* out);
    // Writes version 2 points in place from `index` on and flushes.
    bool WritePoints(int64_t index, const coreCalcDpa* points, int64_t count);
    // Appends `points` after the `stored` ones while their times rise. False when they do not:
    // the file is then cut back to the stored points where it can be.
    bool AppendRising(int64_t stored, const coreCalcDpa* points, int64_t count);
    // Replaces every point from `index` on with `points`: the new file is written beside the
    // old one and renamed over it, so the old content stays whole until the rename.
    bool RewriteFrom(int64_t index, const std::vector<coreCalcDpa>& points);

    static QString TemporaryName(const QString& path, const QString& suffix);

private:
    bool OpenStream(const char* mode);
    bool ReadText(QByteArray& text);
    template <typename T> bool ReadNumber(T& value);
    QByteArray HeaderBytes(uint16_t version) const;
    // The times of `count` points (at most a search window) from `index` on, read from the file.
    bool ReadTimes(int64_t index, int64_t count, int64_t* times);
    static bool WritePointBlocks(FILE* stream, const coreCalcDpa* points, int64_t count);
    // Writes the file's new content beside it ("<file name>.tmp"), syncs it and renames it over
    // the file, keeping the old one as `backup` when given: 0 done, 1 nothing changed, 2 the new
    // file could not replace the old one. An open stream is opened again on the result.
    int ReplaceFile(const std::function<bool(FILE*)>& write, const QString& backup = QString());
    int64_t FileSize();

    QString m_path;
    QByteArray m_title;
    uint16_t m_version = CurrentVersion;
    FILE* m_stream = nullptr;
    CSymbol* m_symbol;
    uint32_t m_descriptionBlockSize = 2;
    uint32_t m_tailSize = TailSize;
    char m_buffer[2048];
    int64_t m_dataOffset = 0;
    // What searches learnt of the stored times, forgotten on every write and close: the first
    // and last times of `count` points and the last lower-bound answer.
    struct
    {
        bool valid;
        int64_t count;
        int64_t firstTime;
        int64_t lastTime;
        bool answered;
        int64_t time;
        int64_t index;
    } m_search = { false, 0, 0, 0, false, 0, 0 };
    bool m_headerValid = false;
    bool m_readOnly = true;
};
