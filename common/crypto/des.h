#pragma once

// DES in electronic-codebook fashion. Within every key byte the bits are read least significant
// first: the result equals standard DES under the key whose bytes have their bit order reversed.
// Schedules are 16 rounds of two 32-bit words, each round key split into the eight 6-bit groups
// that index the combined S-box and permutation tables.
//
// deskey, cookey, usekey, cpkey, des and des_key share one process-wide current schedule and
// must not run on two threads at once; des_enc, des_dec and desfunc work on their arguments only.

#include <cstdint>

struct des_ctx
{
    uint32_t encrypt[32];
    uint32_t decrypt[32];
};

// mode 0 builds the enciphering schedule, 1 the deciphering one.
void deskey(const unsigned char* key, short mode);
void usekey(const uint32_t* schedule);
void cpkey(uint32_t* schedule);
// 16 raw round keys as pairs of 24-bit halves become the current schedule.
void cookey(const uint32_t* raw);
void scrunch(const unsigned char* in, uint32_t* out);
void unscrun(const uint32_t* in, unsigned char* out);
void desfunc(uint32_t* block, const uint32_t* schedule);
void des(const unsigned char* in, unsigned char* out);

void des_key(des_ctx* ctx, const unsigned char* key);
void des_enc(const des_ctx* ctx, unsigned char* data, int count);
void des_dec(const des_ctx* ctx, unsigned char* data, int count);
