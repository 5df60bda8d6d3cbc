/*
 * Hands out the one TCarrierGlobals record, built on first call.
 */
#include "energy/carriers/carrier_globals.h"

namespace hqz {

TCarrierGlobals& CarrierGlobals() {
  static TCarrierGlobals globals;
  return globals;
}

}  // namespace hqz
