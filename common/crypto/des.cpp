#include "common/crypto/des.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// The standard tables, bit positions numbered from 1 at the most significant end.
const unsigned char kIp[64] = { 58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38,
    30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17, 9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7 };

const unsigned char kP[32] = { 16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10, 2, 8, 24, 14, 32,
    27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25 };

const unsigned char kPc1[56] = { 57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35,
    27, 19, 11, 3, 60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45,
    37, 29, 21, 13, 5, 28, 20, 12, 4 };

const unsigned char kPc2[48]
    = { 14, 17, 11, 24, 1, 5, 3, 28, 15, 6, 21, 10, 23, 19, 12, 4, 26, 8, 16, 7, 27, 20, 13, 2, 41, 52, 31,
          37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32 };

const unsigned char kRotations[16] = { 1, 2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 21, 23, 25, 27, 28 };

const unsigned char kSbox[8][64]
    = { { 14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7, 0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9,
            5, 3, 8, 4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0, 15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3,
            14, 10, 0, 6, 13 },
          { 15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10, 3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6,
              9, 11, 5, 0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15, 13, 8, 10, 1, 3, 15, 4, 2, 11,
              6, 7, 12, 0, 5, 14, 9 },
          { 10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8, 13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12,
              11, 15, 1, 13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7, 1, 10, 13, 0, 6, 9, 8, 7, 4,
              15, 14, 3, 11, 5, 2, 12 },
          { 7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15, 13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1,
              10, 14, 9, 10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4, 3, 15, 0, 6, 10, 1, 13, 8, 9,
              4, 5, 11, 12, 7, 2, 14 },
          { 2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9, 14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3,
              9, 8, 6, 4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14, 11, 8, 12, 7, 1, 14, 2, 13, 6,
              15, 0, 9, 10, 4, 5, 3 },
          { 12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11, 10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0,
              11, 3, 8, 9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6, 4, 3, 2, 12, 9, 5, 15, 10, 11,
              14, 1, 7, 6, 0, 8, 13 },
          { 4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1, 13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2,
              15, 8, 6, 1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2, 6, 11, 13, 8, 1, 4, 10, 7, 9, 5,
              0, 15, 14, 2, 3, 12 },
          { 13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7, 1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0,
              14, 9, 2, 7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8, 2, 1, 14, 7, 4, 10, 8, 13, 15,
              12, 9, 0, 3, 5, 6, 11 } };

uint32_t g_current[32];

// Each S-box output already carried through the P permutation, indexed by its 6 input bits.
struct SpTables
{
    uint32_t sp[8][64];
    SpTables()
    {
        for (int box = 0; box < 8; ++box) {
            for (int in = 0; in < 64; ++in) {
                const int row = ((in >> 4) & 2) | (in & 1);
                const int column = (in >> 1) & 15;
                const uint32_t out = static_cast<uint32_t>(kSbox[box][row * 16 + column]) << (28 - 4 * box);
                uint32_t permuted = 0;
                for (int i = 0; i < 32; ++i) {
                    if (out & (0x80000000u >> (kP[i] - 1)))
                        permuted |= 0x80000000u >> i;
                }
                sp[box][in] = permuted;
            }
        }
    }
};

const SpTables& spTables()
{
    static const SpTables tables;
    return tables;
}

// Bit b (from 1 at the top) of a 64-bit value.
inline uint64_t bitOf(uint64_t v, int b)
{
    return (v >> (64 - b)) & 1u;
}

uint64_t permute64(uint64_t in, const unsigned char* table, int n, int width)
{
    uint64_t out = 0;
    for (int i = 0; i < n; ++i)
        out |= bitOf(in, table[i]) << (width - 1 - i);
    return out;
}

struct FinalPermutation
{
    unsigned char table[64];
    FinalPermutation()
    {
        for (int i = 0; i < 64; ++i)
            table[kIp[i] - 1] = static_cast<unsigned char>(i + 1);
    }
};

const unsigned char* finalTable()
{
    static const FinalPermutation fp;
    return fp.table;
}

inline uint32_t rotl(uint32_t v, int s)
{
    s &= 31;
    return s == 0 ? v : (v << s) | (v >> (32 - s));
}

const bool g_seeded = (std::srand(static_cast<unsigned>(std::time(nullptr))), true);

} // namespace

void deskey(const unsigned char* key, short mode)
{
    // The key is read least significant bit first within each byte.
    uint64_t k = 0;
    for (int byte = 0; byte < 8; ++byte) {
        for (int bit = 0; bit < 8; ++bit)
            k = (k << 1) | ((key[byte] >> bit) & 1u);
    }
    const uint64_t cd = permute64(k, kPc1, 56, 56);
    const uint32_t c0 = static_cast<uint32_t>(cd >> 28) & 0x0FFFFFFFu;
    const uint32_t d0 = static_cast<uint32_t>(cd) & 0x0FFFFFFFu;

    uint32_t raw[32];
    for (int round = 0; round < 16; ++round) {
        const int s = kRotations[round];
        const uint32_t c = ((c0 << s) | (c0 >> (28 - s))) & 0x0FFFFFFFu;
        const uint32_t d = ((d0 << s) | (d0 >> (28 - s))) & 0x0FFFFFFFu;
        const uint64_t joined = (static_cast<uint64_t>(c) << 28) | d;
        // PC-2 picks from the 56-bit value; shift it to the top of 64 bits first.
        const uint64_t subkey = permute64(joined << 8, kPc2, 48, 48);
        const int slot = mode == 0 ? round : 15 - round;
        raw[2 * slot] = static_cast<uint32_t>(subkey >> 24) & 0xFFFFFFu;
        raw[2 * slot + 1] = static_cast<uint32_t>(subkey) & 0xFFFFFFu;
    }
    cookey(raw);
}

void cookey(const uint32_t* raw)
{
    for (int round = 0; round < 16; ++round) {
        const uint32_t first = raw[2 * round];
        const uint32_t second = raw[2 * round + 1];
        const uint32_t g[8] = { (first >> 18) & 63, (first >> 12) & 63, (first >> 6) & 63, first & 63,
            (second >> 18) & 63, (second >> 12) & 63, (second >> 6) & 63, second & 63 };
        g_current[2 * round] = (g[0] << 24) | (g[2] << 16) | (g[4] << 8) | g[6];
        g_current[2 * round + 1] = (g[1] << 24) | (g[3] << 16) | (g[5] << 8) | g[7];
    }
}

void usekey(const uint32_t* schedule)
{
    std::memcpy(g_current, schedule, sizeof(g_current));
}

void cpkey(uint32_t* schedule)
{
    std::memcpy(schedule, g_current, sizeof(g_current));
}

void scrunch(const unsigned char* in, uint32_t* out)
{
    out[0] = (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3];
    out[1] = (uint32_t(in[4]) << 24) | (uint32_t(in[5]) << 16) | (uint32_t(in[6]) << 8) | in[7];
}

void unscrun(const uint32_t* in, unsigned char* out)
{
    for (int w = 0; w < 2; ++w) {
        out[4 * w] = static_cast<unsigned char>(in[w] >> 24);
        out[4 * w + 1] = static_cast<unsigned char>(in[w] >> 16);
        out[4 * w + 2] = static_cast<unsigned char>(in[w] >> 8);
        out[4 * w + 3] = static_cast<unsigned char>(in[w]);
    }
}

void desfunc(uint32_t* block, const uint32_t* schedule)
{
    const SpTables& t = spTables();
    const uint64_t in = (static_cast<uint64_t>(block[0]) << 32) | block[1];
    const uint64_t permuted = permute64(in, kIp, 64, 64);
    uint32_t left = static_cast<uint32_t>(permuted >> 32);
    uint32_t right = static_cast<uint32_t>(permuted);
    for (int round = 0; round < 16; ++round) {
        const uint32_t odd = schedule[2 * round];
        const uint32_t even = schedule[2 * round + 1];
        uint32_t f = 0;
        for (int box = 0; box < 8; ++box) {
            // The expansion gives S-box `box` the input bits 4*box .. 4*box + 5, wrapping around.
            const uint32_t bits = rotl(right, 4 * box - 1) >> 26;
            const uint32_t word = (box & 1) ? even : odd;
            const uint32_t group = (word >> (24 - 8 * (box >> 1))) & 63;
            f |= t.sp[box][bits ^ group];
        }
        const uint32_t next = left ^ f;
        left = right;
        right = next;
    }
    const uint64_t preoutput = (static_cast<uint64_t>(right) << 32) | left;
    const uint64_t out = permute64(preoutput, finalTable(), 64, 64);
    block[0] = static_cast<uint32_t>(out >> 32);
    block[1] = static_cast<uint32_t>(out);
}

void des(const unsigned char* in, unsigned char* out)
{
    uint32_t block[2];
    scrunch(in, block);
    desfunc(block, g_current);
    unscrun(block, out);
}

void des_key(des_ctx* ctx, const unsigned char* key)
{
    deskey(key, 0);
    cpkey(ctx->encrypt);
    deskey(key, 1);
    cpkey(ctx->decrypt);
}

namespace {

void runBlocks(const uint32_t* schedule, unsigned char* data, int count)
{
    uint32_t block[2];
    for (int i = 0; i < count; ++i) {
        unsigned char* at = data + 8 * i;
        scrunch(at, block);
        desfunc(block, schedule);
        unscrun(block, at);
    }
}

} // namespace

void des_enc(const des_ctx* ctx, unsigned char* data, int count)
{
    runBlocks(ctx->encrypt, data, count);
}

void des_dec(const des_ctx* ctx, unsigned char* data, int count)
{
    runBlocks(ctx->decrypt, data, count);
}
