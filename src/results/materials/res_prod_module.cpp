/*
 * Keeps a bill list whose lines are producers, together with the catalogue those lines refer to.
 * The list calls back here: NewLine makes a line from a catalogue item, and CompareLines serves
 * both the search for an equal line and the sorting. ClearAndLock opens a run and ClearAndUnlock
 * ends it; in between busy_ makes CompareLines look at symbols only. WriteProducts and
 * ReadProducts pass the catalogue and then the lines through a stream. Other bills reach the list
 * through ProductMatItems.
 */
#include "results/materials/res_prod_module.h"

#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "results/modules/result_modules.h"

namespace hqz {

HQZ_DEFINE_CLASS(TProdMatItem, TCustomMatItem, .Code = 351)

void TProdMatItem::Load(TObjectStream& s) {
  TCustomMatItem::Load(s);
  // The order is the stream format and must match Store. DescriptionLineCount is not part of it,
  // so a newly read line starts with 1.
  for (std::string* text : {&WWW, &Email, &Phone, &Fax, &Address, &Locality, &PostCode}) *text = s.ReadStr();
}

void TProdMatItem::Store(TObjectStream& s) const {
  TCustomMatItem::Store(s);
  for (const std::string* text : {&WWW, &Email, &Phone, &Fax, &Address, &Locality, &PostCode}) s.WriteStr(*text);
}

TDM_ResProd::TDM_ResProd() : cat_(std::make_unique<TMatCat>()) {
  RegisterMatClasses();
  RegisterStreamable(TProdMatItem::StaticClass());
  cat_->SetCaption(ToCp1250("Katalog producentów elementów występujących w instalacji"));
  items_.MatCat = cat_.get();
  items_.CompareKey = 1;
  items_.OnGetNewMatItem = [this](TStreamableObject& element) -> std::unique_ptr<TCustomMatItem> {
    return NewLine(element);
  };
  items_.ItemsCompare = [this](const TCustomMatItem& a, const TCustomMatItem& b, int32_t key) {
    return CompareLines(a, b, key);
  };
  // The lines have no sub-lines, so the flat list holds the lines themselves and is sorted by the
  // same CompareKey.
  items_.SubItemsCompare = [this](const TLinesItem& a, const TLinesItem& b) {
    const auto* lineA = ClassCast<TCustomMatItem>(&a);
    const auto* lineB = ClassCast<TCustomMatItem>(&b);
    return lineA && lineB ? CompareLines(*lineA, *lineB, items_.CompareKey) : 0;
  };
  ResultModules().Products = this;
}

TDM_ResProd::~TDM_ResProd() {
  // If another module has registered since, its entry stays.
  if (ResultModules().Products == this) ResultModules().Products = nullptr;
  Clear();
}

std::unique_ptr<TProdMatItem> TDM_ResProd::NewLine(TStreamableObject& element) const {
  auto* item = ClassCast<TCatItem>(&element);
  if (!item) return nullptr;
  auto line = std::make_unique<TProdMatItem>();
  // Without an entry in the producers' catalogue this text remains the symbol and the contact
  // fields stay empty.
  line->Symbol = item->GetProducer();
  if (TDM_CatProd* producers = DM_CatProd())
    if (TCatProdItem* producer = producers->FindInCat(line->Symbol)) {
      line->Symbol = producer->GetSymbol();
      line->WWW = producer->WWW();
      line->Email = producer->Email();
      line->Phone = producer->Phone();
      line->Fax = producer->Fax();
      line->Address = producer->Address();
      line->Locality = producer->Locality();
      line->PostCode = producer->PostCode();
    }
  return line;
}

int32_t TDM_ResProd::CompareLines(const TCustomMatItem& a, const TCustomMatItem& b, int32_t key) const {
  // Must precede the range check: AddItemFor searches with key -1, for which that check would call
  // two different producers equal.
  if (busy_) return AnsiCompareStr(a.GetDisplaySymbol(), b.GetDisplaySymbol());
  if (key < 1 || key > kSortFields) return 0;
  const auto* lineA = ClassCast<TProdMatItem>(&a);
  const auto* lineB = ClassCast<TProdMatItem>(&b);
  if (!lineA || !lineB) return 0;
  const auto field = [key](const TProdMatItem& line) -> std::string {
    switch (key) {
      case 1: return line.GetDisplaySymbol();
      case 2: return line.GetDescription();
      case 3: return line.Address;
      case 4: return line.PostCode;
      case 5: return line.Locality;
      case 6: return line.Phone;
      case 7: return line.Fax;
      case 8: return line.WWW;
      default: return line.Email;
    }
  };
  return AnsiCompareStr(field(*lineA), field(*lineB));
}

void TDM_ResProd::BindSource() {
  TDM_CatProd* producers = DM_CatProd();
  cat_->SourceCat = producers ? &producers->Cat() : nullptr;
}

void TDM_ResProd::Clear() {
  // Lines go first, as they point to items of the catalogue without owning them.
  items_.Clear();
  cat_->Clear();
  cat_->SourceCat = nullptr;
}

void TDM_ResProd::ClearAndLock() {
  Clear();
  BindSource();
  busy_ = true;
}

void TDM_ResProd::ClearAndUnlock() {
  Clear();
  busy_ = false;
}

void TDM_ResProd::WriteProducts(TObjectStream& stream) const {
  cat_->StoreToStream(stream);
  items_.WriteItems(stream);
}

void TDM_ResProd::ReadProducts(TObjectStream& stream) {
  Clear();
  // Clear has just dropped the source catalogue, and FinishLoading needs it to link the loaded
  // items to their source items.
  BindSource();
  cat_->LoadFromStream(stream);
  cat_->FinishLoading(stream);
  items_.ReadItems(stream, TProdMatItem::StaticClass(), nullptr);
  items_.RebuildFlatList();
}

TDM_ResProd* DM_ResProd() { return dynamic_cast<TDM_ResProd*>(ResultModules().Prod); }

TMatItems* ProductMatItems() {
  TDM_ResProd* products = DM_ResProd();
  return products ? &products->ResMatItems() : nullptr;
}

std::string ProducerSymbolOf(const std::string& producerText) {
  // The same look-up as in NewLine, so the result equals the symbol of the line made for that
  // producer.
  if (TDM_CatProd* producers = DM_CatProd())
    if (TCatProdItem* producer = producers->FindInCat(producerText)) return producer->GetSymbol();
  return producerText;
}

}  // namespace hqz
