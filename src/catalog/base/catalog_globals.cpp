/*
 * Holds the framework's shared values in one function-local object, built on first use. The guard
 * saves the active protection byte before swapping it, so nested guards unwind correctly.
 */
#include "catalog/base/catalog_globals.h"

#include "core/collections/int_set.h"
#include "core/stream/object_stream.h"

namespace hqz {

TCatalogGlobals& CatalogGlobals() {
  static TCatalogGlobals globals;
  return globals;
}

void ResetCatalogGlobals() { CatalogGlobals() = TCatalogGlobals(); }

TSecondProtectionByte::TSecondProtectionByte() : saved_(CatalogGlobals().ProtectionByte) {
  CatalogGlobals().ProtectionByte = CatalogGlobals().ProtectionByteSecond;
}

TSecondProtectionByte::~TSecondProtectionByte() { CatalogGlobals().ProtectionByte = saved_; }

}  // namespace hqz
