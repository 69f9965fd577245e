#pragma once
// A test that needs something of the machine (a display, a GL driver, a browser, the runner)
// skips where it is missing, but under CI=true it fails: the CI machine has all of them, and a
// run that skipped them there would pass without having tested the product.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testing_support {

inline bool on_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::strcmp(ci, "true") == 0;
}

}  // namespace testing_support

// Use as GTEST_SKIP: `if (!found) NUMBOX_MISSING() << "no Xvfb";`, a skip or (under CI=true) a
// fatal failure with the same words.
#define NUMBOX_MISSING()                                                                      \
  return GTEST_MESSAGE_(::testing_support::on_ci() ? "CI=true, so not skipped" : "",          \
                        ::testing_support::on_ci() ? ::testing::TestPartResult::kFatalFailure \
                                                   : ::testing::TestPartResult::kSkip)
