#pragma once

// A growable byte buffer for file contents and received network bytes. Results are
// 0 for success and 1 for "not found" or failure unless a function says otherwise.
// When there is room, the byte after the data is kept 0, so text in it reads as a
// C string.
class appendixData
{
public:
    explicit appendixData(int capacity);
    appendixData(const appendixData& other);
    appendixData& operator=(const appendixData& other);
    // The text and its terminating 0 byte.
    appendixData& operator=(const char* text);
    ~appendixData();

    char* data() { return m_buffer; }
    const char* data() const { return m_buffer; }
    int length() const { return m_length; }
    int capacity() const { return m_capacity; }
    // An offset of the owner's, -1 when unset; only cutBuffer moves it.
    int mark() const { return m_mark; }
    void setMark(int mark) { m_mark = mark; }

    int increaseBuffer(const void* bytes, int n);
    int insertData(int pos, const char* text);
    int replaceData(int start, int end, const char* text);
    // Removes the first n bytes; -1 when the buffer is empty or absent.
    int cutBuffer(int n);
    int relocBuffer(int n);
    void releaseBuffer(bool free);
    int setNewLenBuf(int n);
    void setNewOffset(int n);
    int getDataFromBuff(char* dst, int* n) const;
    char operator[](int i) const;
    bool IsEmpty() const;

    // start: where to begin (-1 counts as 0), set to the match; *end just past it, or
    // the length when there is none.
    int findData(int& start, const char* text, int* end) const;
    int findData(const char* text, int* end) const;
    // Reads the line at start (with its line feed) into dst of max bytes, terminated,
    // and moves start past it; 1 at the end of the data.
    int findOneStr(int& start, char* dst, int max) const;
    // *end just past the first CR LF, blank line, "." line or space.
    int findLineData(int* end) const;
    int findHTTPData(int* end) const;
    int findPointData(int* end) const;
    int findSpaceData(int* end) const;

private:
    bool Grow(long long capacity);
    void Terminate();
    int Find(int start, const char* text, int textLength, int* found, int* end) const;

    char* m_buffer;
    int m_length;
    int m_capacity;
    int m_mark;
};
