/*
 * Copies, joins, compares and upper-cases C strings in bounded buffers and moves QString text into
 * 8-bit or UTF-16 memory. eStrCpy is the zero-filling copy on which GetNameAscii, IsIdenticalStr
 * and eStrCpyP rest. ConvertQStringToUnicode and copyInicodeStr instead hand out new C-heap
 * blocks, which the receiver must release with free.
 */
#include "common/text/cstrings.h"

#include "common/text/fixedcopy.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace Common {

char* eStrCpy(char* dst, int size, const char* src)
{
    // The sign is tested before the cast, since a negative size would become a huge size_t.
    return size > 0 ? CopyFixed(dst, static_cast<size_t>(size), src, FixedFill::Zeros) : dst;
}

char* eStrCat(char* dst, int size, const char* src)
{
    if (!dst || !src || size <= 0)
        return dst;
    // The scan stops at size, so a field without a terminator counts as full and is left alone.
    // With size 8 and 5 bytes held, at most 2 more are appended and strncat puts the 0 in the last
    // place.
    const int held = SaveStrLen(dst, static_cast<unsigned long>(size));
    if (held >= size - 1)
        return dst;
    std::strncat(dst, src, static_cast<size_t>(size - held - 1));
    return dst;
}

int SaveStrLen(const char* text, unsigned long size)
{
    if (!text)
        return 0;
    return static_cast<int>(strnlen(text, size));
}

bool SaveStrCpy(char* dst, int size, const char* src)
{
    if (dst && src && size > 0)
        std::strncpy(dst, src, static_cast<size_t>(size));
    return true;
}

// A null text leaves dst untouched, while an empty one that is not null fills it with zeros.
char* GetNameAscii(const QString& text, char* dst, int size)
{
    if (text.isNull())
        return dst;
    return eStrCpy(dst, size, text.toLocal8Bit().constData());
}

char* copyFromQStr(QString text, char* dst, int size)
{
    return CopyFixedLatin1(text, dst, size);
}

char* Strupr(char* text)
{
    if (!text)
        return nullptr;
    // toupper is undefined for negative values, so bytes above 127 must pass through unsigned
    // char.
    for (char* c = text; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return text;
}

char16_t* Strupr(char16_t* text)
{
    if (!text)
        return nullptr;
    int n = 0;
    while (text[n])
        ++n;
    // This constructor copies the units, so the result can be written back over text.
    const QString upper = QString(reinterpret_cast<const QChar*>(text), n).toUpper();
    // Upper-casing can lengthen a text (German sharp s); the buffer holds only the original length.
    const int copied = upper.size() < n ? static_cast<int>(upper.size()) : n;
    std::memcpy(text, upper.utf16(), static_cast<size_t>(copied) * sizeof(char16_t));
    text[copied] = 0;
    return text;
}

bool IsIdenticalStr(const char* a, const char* b)
{
    // Strupr changes its argument in place, so the comparison works on local copies and leaves the
    // inputs as they are.
    char left[255] = { 0 };
    char right[255] = { 0 };
    eStrCpy(left, sizeof(left), a ? a : "");
    eStrCpy(right, sizeof(right), b ? b : "");
    return std::strcmp(Strupr(left), Strupr(right)) == 0;
}

char16_t* uscpy(char16_t* dst, const QString& text)
{
    if (!dst || text.isNull())
        return dst;
    // The extra unit is the terminator; dst must have room for size() + 1 units, as no bound is
    // passed in.
    std::memcpy(dst, text.utf16(), static_cast<size_t>(text.size() + 1) * sizeof(char16_t));
    return dst;
}

int ConvertQStringToUnicode(QString text, char16_t** out, int& count)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (text.isNull())
        return 0;
    count = 0;
    if (text.isEmpty())
        return 0;
    char16_t* units = static_cast<char16_t*>(std::calloc(static_cast<size_t>(text.size()), sizeof(char16_t)));
    if (!units)
        return 0;
    std::memcpy(units, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
    *out = units;
    count = static_cast<int>(text.size());
    return count;
}

} // namespace Common

char* eStrCpyP(char* dst, int size, const char* src)
{
    return Common::eStrCpy(dst, size, src);
}

char* StruprP(char* text)
{
    return Common::Strupr(text);
}

char16_t* eStrCpyUni(char16_t* dst, int size, const char16_t* src)
{
    // Units behind the new terminator keep their old content, unlike with eStrCpy.
    return size > 0 ? Common::CopyFixed(dst, static_cast<size_t>(size), src, Common::FixedFill::Terminator)
                    : dst;
}

// Returns 0 after a copy and also for a null or empty source, which leaves dst untouched; 1 means
// that no block was obtained and dst->data is null.
int copyInicodeStr(const coreUncStringType* src, coreUncStringType* dst)
{
    if (!src || !dst || src->count == 0 || !src->data)
        return 0;
    dst->count = src->count;
    dst->elementSize = src->elementSize;
    const size_t bytes = static_cast<size_t>(static_cast<uint32_t>(src->count)) * src->elementSize;
    dst->data = bytes ? std::calloc(bytes, 1) : nullptr;
    if (!dst->data)
        return 1;
    std::memcpy(dst->data, src->data, bytes);
    return 0;
}
