/*
 * Prepares the catalogue framework: stream classes are registered first, then the shared objects
 * are made and the protection settings read. The shared objects are created just when missing, so
 * a repeated call keeps the ones others may already hold, while the bytes and switches are set
 * again.
 */
#include "catalog/catalog_startup.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/items/replace_items.h"
#include "catalog/items/series_items.h"
#include "catalog/variables/var_item.h"
#include "core/collections/int_set.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

void RegisterCatalogClasses() {
  for (const TClassRef* cls :
       {&TSeriesItem::StaticClass(), &TSymbol::StaticClass(), &TReplacerItem::StaticClass(),
        &TCatReplaceItem::StaticClass(), &TCatSeriesItem::StaticClass(), &TCatDocItem::StaticClass()})
    RegisterStreamable(*cls);
  RegisterStreamable(TCatVarItem::StaticClass());
}

void StartCatalog() {
  RegisterCatalogClasses();
  TCatalogGlobals& g = CatalogGlobals();
  if (!g.DocListSignatures)
    g.DocListSignatures = std::make_shared<TFileVerInfo>("VTRCDDOC1.00", "", "", "", "", true, nullptr);
  if (!g.TypeZeroOrNone) {
    g.TypeZeroOrNone = std::make_shared<TIntSet>();
    g.TypeZeroOrNone->Include(0);
    // The no-value number stands for an item without a type, so the set accepts it beside type 0.
    g.TypeZeroOrNone->Include(kNoValueInt);
  }
  g.ProtectionByteStart = ConfigReadByte("Cat", "ProtectionByte", 0, kProtectionByteStart);
  g.ProtectionByteSecond = ConfigReadByte("Cat", "ProtectionByte2", 0, kProtectionByteSecond);
  // Must follow the reading of the settings, or the active byte would keep its earlier value
  // instead of the configured one.
  g.ProtectionByte = g.ProtectionByteStart;
  g.ProtectionCheck = true;
  g.TextReplacement = true;
}

}  // namespace hqz
