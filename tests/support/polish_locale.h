#pragma once
// The locale of a Polish desktop (decimal comma) for one test, taken as Qt
// takes it when the program starts: the environment names it and the whole
// C-library locale follows the environment. Both come back when the object
// goes. scripts/test.sh generates the locale; a test that needs it and finds
// it missing skips and says why (HQZ_SKIP_WITHOUT_POLISH_LOCALE), never passes.
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace hqz::test {

class TPolishLocale {
 public:
  static constexpr const char* kName = "pl_PL.UTF-8";

  TPolishLocale() : savedLocale_(::setlocale(LC_ALL, nullptr)) {
    if (const char* env = ::getenv("LC_ALL")) savedEnv_ = env;
    ::setenv("LC_ALL", kName, 1);
    active_ = ::setlocale(LC_ALL, "") != nullptr;
  }
  ~TPolishLocale() {
    if (savedEnv_)
      ::setenv("LC_ALL", savedEnv_->c_str(), 1);
    else
      ::unsetenv("LC_ALL");
    ::setlocale(LC_ALL, savedLocale_.c_str());
  }
  TPolishLocale(const TPolishLocale&) = delete;
  TPolishLocale& operator=(const TPolishLocale&) = delete;

  bool Active() const { return active_; }

 private:
  std::string savedLocale_;
  std::optional<std::string> savedEnv_;
  bool active_ = false;
};

}  // namespace hqz::test

#define HQZ_SKIP_WITHOUT_POLISH_LOCALE(locale) \
  if (!(locale).Active()) GTEST_SKIP() << "the locale pl_PL.UTF-8 is not installed (scripts/test.sh generates it)"
