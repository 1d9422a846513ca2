#pragma once

#include "common/utf16/appendixdata.h"

// Reads and edits a small INI file held whole in memory: "[name]" section headers at
// the start of a line and "key=value" lines. Keys match without regard to ASCII case.
// Opened with writeBack, the file is created when missing and rewritten after every
// change. Numbers are read and written in the C locale whatever the process locale.
class inifiles
{
public:
    inifiles(const char* path, bool writeBack);
    inifiles(const inifiles&) = delete;
    inifiles& operator=(const inifiles&) = delete;

    // 0 when found; 1 when the default was used (and, with writeBack, added to the file).
    int ReadString(const char* section, const char* key, const char* defaultValue, char* dst, int size);
    int ReadInteger(const char* section, const char* key, int defaultValue);
    double ReadDouble(const char* section, const char* key, double defaultValue);
    // True exactly when the value is the integer 1.
    bool ReadBool(const char* section, const char* key, bool defaultValue);

    int WriteString(const char* section, const char* key, const char* value);
    int WriteInteger(const char* section, const char* key, int value);
    int WriteDouble(const char* section, const char* key, double value);
    int WriteBool(const char* section, const char* key, bool value);

    bool paramIsExist(const char* section, const char* key);

    // Enumerate the pairs of a section in file order: 1 for a pair, 0 at the end (the
    // end flag is then set). Callers loop while isEndSection() is false.
    int findFirstSection(const char* section, char* key, int keySize, char* value, int valueSize);
    int findNextSection(char* key, int keySize, char* value, int valueSize);
    bool isEndSection() const { return m_endFlag; }

private:
    int FindSection(const char* section) const;
    bool FindKey(int header, const char* key, int* lineStart, int* lineEnd, int* sectionEnd) const;
    int SetPair(const char* section, const char* key, const char* value);
    void Flush();

    int m_sectionStart;
    int m_enumerationOffset;
    bool m_endFlag;
    bool m_writeBack;
    appendixData m_data;
    char m_path[1024];
};
