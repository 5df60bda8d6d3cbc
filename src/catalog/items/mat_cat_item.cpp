/*
 * Implements two kinds of catalogue entry. The first finds its real item when SetCat is called;
 * from then on its getters ask the linked item, while its own symbol and pipe symbol remain as the
 * search key. The second carries a tree level that is used while no tree node supplies one.
 */
#include "catalog/items/mat_cat_item.h"

#include "catalog/cats/custom_cat.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TMatCatItem, TSDPCatItem, .Code = 338)
HQZ_DEFINE_CLASS(TCatDocItem, TSDPCatItem, .Code = 355)

std::string TMatCatItem::GetDisplaySymbol() const {
  return Link ? Link->GetDisplaySymbol() : TSDPCatItem::GetDisplaySymbol();
}

std::string TMatCatItem::GetDescription() const {
  return Link ? Link->GetDescription() : TSDPCatItem::GetDescription();
}

std::string TMatCatItem::SymbolField() const {
  // The own fields, not the linked item's (the display symbol of the base
  // would ask the overridden GetSymbol).
  const std::string symbol = TSDPCatItem::GetSymbol();
  // Symbol "A1", display symbol "A-1" and pipe symbol "P2" give "A1", TAB, "A-1|P2"; with no
  // separate display symbol the result is "A1|P2".
  const std::string display = DisplaySymbolText().empty() ? symbol : DisplaySymbolText();
  std::string field = symbol;
  if (display != symbol) field += "\t" + display;
  if (!PipeSymbol.empty()) field += "|" + PipeSymbol;
  return field;
}

void TMatCatItem::SetCat(TCustomCat* cat) {
  TSDPCatItem::SetCat(cat);
  // The qualified call gives the own symbol; the overridden GetSymbol would still ask the previous
  // link. A null catalogue clears the link.
  Link = cat ? cat->FindBySymbolAndPipe(TSDPCatItem::GetSymbol(), PipeSymbol) : nullptr;
  if (Link) {
    // The linked item now supplies the display symbol, so SymbolField no longer adds a TAB part.
    SetDisplaySymbolText({});
  } else if (cat && cat->GetItemsTypeLookUp() && TrimStr(GetD_Description()).empty()) {
    // An entry that found no item and has no description takes the hint of its type.
    if (const TCatTypeInfo* type = cat->GetItemsTypeLookUp()->FindType(GetTypExt())) SetD_DescriptionRaw(type->Hint);
  }
}

void TMatCatItem::Load(TObjectStream& s) {
  TSDPCatItem::Load(s);
  PipeSymbol.clear();
  const std::string symbol = SymbolText();
  // The bar may follow the symbol or the display symbol, depending on whether SymbolField wrote
  // one, so both are examined.
  if (const size_t bar = symbol.find('|'); bar != std::string::npos) {
    PipeSymbol = symbol.substr(bar + 1);
    SetSymbol(symbol.substr(0, bar));
  } else if (const size_t dbar = DisplaySymbolText().find('|'); dbar != std::string::npos) {
    const std::string display = DisplaySymbolText();
    PipeSymbol = display.substr(dbar + 1);
    SetDisplaySymbolText(display.substr(0, dbar));
  }
}

void TMatCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPCatItem::GetCopy(dest);
  auto& d = static_cast<TMatCatItem&>(*dest);
  // The copy points to the same catalogue item; neither owns it.
  d.Link = Link;
  d.PipeSymbol = PipeSymbol;
}

int32_t TCatDocItem::GetTreeLevel() const {
  return dynamic_cast<const ICatTreeNode*>(GetTreeNode()) ? TSDPCatItem::GetTreeLevel() : treeLevel_;
}

void TCatDocItem::Load(TObjectStream& s) {
  TSDPCatItem::Load(s);
  treeLevel_ = s.ReadSmallInt();
}

void TCatDocItem::Store(TObjectStream& s) const {
  TSDPCatItem::Store(s);
  s.WriteSmallInt(treeLevel_);
}

void TCatDocItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPCatItem::GetCopy(dest);
  static_cast<TCatDocItem&>(*dest).treeLevel_ = treeLevel_;
}

}  // namespace hqz
