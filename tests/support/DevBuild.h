#pragma once
// What only developer builds carry (the daily panel code, the crash commands, the test scenes) is
// tested there and skipped in a release configuration, which compiles none of it.
#include <gtest/gtest.h>

#ifdef SORREL_DEV_TOOLS
#define SORREL_DEV_BUILD_ONLY() static_cast<void>(0)
#else
#define SORREL_DEV_BUILD_ONLY() GTEST_SKIP() << "developer builds only"
#endif
