/*
 * Hands out the numbers of fixed-tree scopes and answers unset project settings with false or no
 * value.
 */
#include "energy/systems/system_globals.h"

#include "core/values/no_value.h"

namespace hqz {

TECerTreeFixed::TECerTreeFixed() : outer_(current_) {
  static uint32_t last = 0;
  if (outer_ != 0) return;
  // 0 stands for no scope, so a counter that wraps goes from 4294967295 on to 1.
  if (++last == 0) ++last;
  current_ = last;
}

TECerTreeFixed::~TECerTreeFixed() { current_ = outer_; }

bool TelFromLH() { return SystemGlobals().TelFromLH && SystemGlobals().TelFromLH(); }
bool TelFromLC() { return SystemGlobals().TelFromLC && SystemGlobals().TelFromLC(); }
bool HasCooling() { return SystemGlobals().HasCooling && SystemGlobals().HasCooling(); }
int32_t DefBuildingType() { return SystemGlobals().DefBuildingType ? SystemGlobals().DefBuildingType() : kNoValueInt; }

}  // namespace hqz
