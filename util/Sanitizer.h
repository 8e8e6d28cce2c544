#pragma once

// TARQ_MIT_ADDRESS_SANITIZER is 1 in a build under AddressSanitizer (GCC or Clang), else 0: code
// that keeps memory of its own tells the sanitizer which of it is free (the reader's node pool
// poisons its free nodes), and tests of what the sanitizer's heap does differently know it.
#if defined(__SANITIZE_ADDRESS__)
#define TARQ_MIT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARQ_MIT_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef TARQ_MIT_ADDRESS_SANITIZER
#define TARQ_MIT_ADDRESS_SANITIZER 0
#endif
