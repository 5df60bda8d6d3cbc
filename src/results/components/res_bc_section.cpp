/*
 * Loads the default thermal bridges and four catalogues in a fixed stream order, then checks,
 * relinks and gathers the components into one list. The multilayer catalogue is chained to the
 * standard one and the two material catalogues to each other, so a search can go on from the first
 * to the second. While reading, it also works out whether all components meet the requirement and
 * offers that answer through a hook.
 */
#include "results/components/res_bc_section.h"

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/mat_items.h"
#include "core/stream/object_stream.h"
#include "results/components/res_components.h"
#include "results/components/res_mat_layer.h"
#include "results/components/res_thermal_bridges.h"
#include "results/ecer/res_ecer_modules.h"
#include "results/modules/result_modules.h"

namespace hqz {
namespace {

// Raises unless every item of Cat is a T.
template <class T>
void CheckItems(const TCat& cat, const TObjectStream& stream) {
  for (int32_t i = 0; i < cat.GetCount(); ++i)
    if (!ClassCast<T>(cat.GetItemAt(i))) stream.RaiseDamaged();
}

}  // namespace

void RegisterComponentResultClasses() {
  RegisterStreamable(TResMatLayer::StaticClass());
  RegisterStreamable(TCatResBCStandardItem::StaticClass());
  RegisterStreamable(TCatResBCMultylayerItem::StaticClass());
}

TResBCSection::TResBCSection()
    : catMultyLayer_(std::make_unique<TCat>()),
      catStandard_(std::make_unique<TCat>()),
      catMatLam_(std::make_unique<TCat>()),
      catMatR_(std::make_unique<TCat>()) {
  // The classes are registered before any read can need them to create items.
  RegisterComponentResultClasses();
  catMultyLayer_->SetLinkedCat(catStandard_.get());
  catMatLam_->SetLinkedCat(catMatR_.get());
  // The certificate results ask it for their WT2008 state.
  ResECerHooks().AllComponentsMeetWT2008 = [this] { return allComponentsWTOK_; };
}

// The hook's lambda holds this section's pointer and must not outlive it.
TResBCSection::~TResBCSection() { ResECerHooks().AllComponentsMeetWT2008 = nullptr; }

void TResBCSection::ReadResults(TObjectStream& stream) {
  ClearResults();
  const int32_t count = stream.ReadInteger();
  // Checked before the reserve, so a damaged count does not decide how much memory is requested.
  stream.CheckCount(count, TResDefThermalBridge::kMinBytes);
  defBridges_.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto bridge = std::make_unique<TResGlobalDefThermalBridge>();
    bridge->LoadExt(stream);
    defBridges_.push_back(std::move(bridge));
  }
  catMultyLayer_->LoadFromStreamExt(stream);
  CheckItems<TCatResBCMultylayerItem>(*catMultyLayer_, stream);
  catStandard_->LoadFromStreamExt(stream);
  CheckItems<TCatResBCStandardItem>(*catStandard_, stream);
  catMatLam_->LoadFromStream(stream);
  CheckItems<TCatMatItem0>(*catMatLam_, stream);
  catMatR_->LoadFromStream(stream);
  CheckItems<TCatMatItem0>(*catMatR_, stream);
  // Relinking waits until all four catalogues are filled, since they refer to one another.
  for (TCat* cat : {catMultyLayer_.get(), catStandard_.get(), catMatLam_.get(), catMatR_.get()}) cat->Relink();
  for (const TCat* cat : {catStandard_.get(), catMultyLayer_.get()})
    for (int32_t i = 0; i < cat->GetCount(); ++i) {
      // The cast relies on the CheckItems calls above.
      auto* bc = static_cast<TCatResBCItem*>(cat->GetItemAt(i));
      // Starts as true from ClearResults, so no components means true; one failing component makes
      // it false for good.
      allComponentsWTOK_ = allComponentsWTOK_ && bc->GetWTOK();
      all_.push_back(bc);
    }
}

void TResBCSection::ClearResults() {
  // The borrowed pointers go before the catalogues drop their items.
  all_.clear();
  allComponentsWTOK_ = true;
  defBridges_.clear();
  for (TCat* cat : {catMultyLayer_.get(), catStandard_.get(), catMatLam_.get(), catMatR_.get()}) cat->Clear();
}

TCatResBCMultylayerItem* TResBCSection::FindMultyLayer(const std::string& symbol) const {
  // A hit of another class, such as a standard component found through the chain, gives null.
  return ClassCast<TCatResBCMultylayerItem>(catMultyLayer_->FindByDisplaySymbol(symbol));
}

TCatMatItem0* TResBCSection::FindMaterial(const std::string& symbol) const {
  return ClassCast<TCatMatItem0>(catMatLam_->FindByDisplaySymbol(symbol));
}

// Also null if the registered module is of another class.
TResBCSection* ResBCSection() { return dynamic_cast<TResBCSection*>(ResultModules().BC); }

}  // namespace hqz
