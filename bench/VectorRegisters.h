#pragma once

#if defined(__x86_64__)
// Starting the application leaves the upper halves of the vector registers
// in use, after which every SSE instruction of the standard library pays a
// transition penalty (measured: the floor three times slower) until some
// AVX code clears them. The press runs through the toolkit's AVX code, which
// clears them in passing; the floor does not, so it clears them itself.
__attribute__((target("avx"))) inline void clearUpperVectorHalves() { __builtin_ia32_vzeroupper(); }
#else
inline void clearUpperVectorHalves() {}
#endif
