/*
 * Holds the one shared set of project hooks, built on first use, and answers today's date from its
 * Today hook or else from the system clock.
 */
#include "energy/certificate/ecer_globals.h"

#include <chrono>
#include <ctime>

#include "core/values/no_value.h"

namespace hqz {

TECerGlobals& ECerGlobals() {
  static TECerGlobals globals;
  return globals;
}

double ECerToday() {
  if (const auto& hook = ECerGlobals().Today) return hook();
  // The local calendar day counts, as a whole number without time of day.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  const sys_days day = year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                       static_cast<unsigned>(local.tm_mday);
  return static_cast<double>((day - sys_days(year(1899) / December / 30)).count());
}

}  // namespace hqz
