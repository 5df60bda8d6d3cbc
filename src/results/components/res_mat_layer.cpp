/*
 * Holds the calculated values of one layer and finds its material by display symbol. DataChanged
 * stores the material pointer, GetMaterial calls Changed before returning it, and both the type
 * and the catalogue item go through GetMaterial.
 */
#include "results/components/res_mat_layer.h"

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/building/mat_items.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "results/components/res_bc_section.h"
#include "results/components/res_components.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResMatLayer, TResProjectItem, .Code = 0x8400025C)

void TResMatLayer::Publish(TPropertyTable& t) {
  using L = TResMatLayer;
  t.Float("D", &L::GetD);
  t.Float("Lambda", &L::GetLambda);
  t.Float("Delta", &L::GetDelta);
  t.Float("Ro", &L::GetRo);
  t.Float("R", &L::GetR);
  t.Float("Rcor", &L::GetRcor);
  t.Float("Rp", &L::GetRp);
  t.Float("Rpcor", &L::GetRpcor);
  t.Float("CW", &L::GetCW);
}

void TResMatLayer::SetOwnerLinks(TCatResBCMultylayerItem* component, TObjectCollection* layers) {
  Owner = component;
  layers_ = layers;
}

TCatResBCMultylayerItem* TResMatLayer::Component() const { return ClassCast<TCatResBCMultylayerItem>(Owner); }

void TResMatLayer::DataChanged() {
  TResProjectItem::DataChanged();
  const TResBCSection* section = ResBCSection();
  material_ = section ? section->FindMaterial(GetDisplaySymbol()) : nullptr;
}

TCatMatItem0* TResMatLayer::GetMaterial() const {
  // The lookup writes to material_ although the getter is const, hence the cast; the layer itself
  // must not be declared const.
  const_cast<TResMatLayer*>(this)->Changed();
  return material_;
}

TCatItem* TResMatLayer::GetCatItem() const { return GetMaterial(); }

int32_t TResMatLayer::GetTyp() const {
  const TCatMatItem0* material = GetMaterial();
  return material ? material->GetTyp() : TResProjectItem::GetTyp();
}

void TResMatLayer::LoadExt(TObjectStream& s) {
  TResProjectItem::LoadExt(s);
  // The old pointer belongs to the symbol held before this load.
  material_ = nullptr;
  Id = s.ReadInteger();
  for (double& v : values_) v = s.ReadDouble();
}

void TResMatLayer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TResProjectItem::GetCopy(dest);
  // The material and layer list pointers are not copied; the component links a copied layer
  // through SetOwnerLinks.
  d.Id = Id;
  d.values_ = values_;
}

}  // namespace hqz
