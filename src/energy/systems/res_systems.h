/*
 * Declares two class trees, one for systems and one for their items, plus two separate row
 * classes. A system's LoadExt fills its own Values and creates the children, which it owns in
 * collections and which are loaded with the system as owner. Each derived LoadExt extends what its
 * base has read, and the published properties look entries up by position. Objects are therefore
 * meant to be read after loading and not edited entry by entry.
 */
#pragma once
// The result twins of the systems, their items and rows: they hold the
// values a results file carries, as they were computed, and publish them
// for the result tables and printouts. They compute nothing.
#include <cstdint>
#include <vector>

#include "core/collections/object_collection.h"
#include "core/objects/dat_object.h"
#include "core/objects/properties.h"

namespace hqz {

// Declared early because the items and rows return their owning system by pointer before those
// classes are defined.
class TResCommonSystem;
class TResCommonPomSystem;
struct TResLayout;

class TResCommonSystemItem : public TResObject {
  HQZ_CLASS(TResCommonSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  // The record's values in their written order.
  std::vector<TPropValue> Values;
  // The owner cast to its system class; the item does not own it.
  TResCommonSystem* System() const;
  void LoadExt(TObjectStream& s) override;
};

class TResHSystemItem : public TResCommonSystemItem {
  HQZ_CLASS(TResHSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  void LoadExt(TObjectStream& s) override;
};

// Adds a further block of fields behind those of the H item, so code that reads H items by
// position also works on these.
class TResVSystemItem : public TResHSystemItem {
  HQZ_CLASS(TResVSystemItem)
 public:
  void LoadExt(TObjectStream& s) override;
};

class TResWSystemItem : public TResCommonSystemItem {
  HQZ_CLASS(TResWSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  // The efficiency of use, which the record does not carry.
  double GetEtaWe() const { return 1.0; }
  void LoadExt(TObjectStream& s) override;
};

class TResCSystemItem : public TResCommonSystemItem {
  HQZ_CLASS(TResCSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  void LoadExt(TObjectStream& s) override;
};

// Adds no fields to the common record; the separate class lets ItemClass name what the system must
// create.
class TResESystemItem : public TResCommonSystemItem {
  HQZ_CLASS(TResESystemItem)
};

class TResLSystemItem : public TResCommonSystemItem {
  HQZ_CLASS(TResLSystemItem)
};

// Not derived from the common item, so it keeps its own Values, filled from a single layout.
class TResElectricToolItem : public TResObject {
  HQZ_CLASS(TResElectricToolItem)
 public:
  static void Publish(TPropertyTable& t);
  std::vector<TPropValue> Values;
  TResCommonPomSystem* System() const;
  void LoadExt(TObjectStream& s) override;
};

class TResAddSToolItem : public TResObject {
  HQZ_CLASS(TResAddSToolItem)
 public:
  static void Publish(TPropertyTable& t);
  std::vector<TPropValue> Values;
  void LoadExt(TObjectStream& s) override;
};

// Base of the systems. Used directly it can load only a record with no items, because without an
// item class the first item counts as damaged data.
class TResCommonSystem : public TResObject {
  HQZ_CLASS(TResCommonSystem)
 public:
  static void Publish(TPropertyTable& t);
  std::vector<TPropValue> Values;
  TObjectCollection Items;  // of ItemClass, published as ItemsColl

  // The class of the items; none in the base.
  virtual const TClassRef* ItemClass() const { return nullptr; }
  // Hands out a changeable pointer from a const getter for the published property; the collection
  // still belongs to the system.
  TObjectCollection* GetItemsColl() const { return const_cast<TObjectCollection*>(&Items); }
  int32_t ItemCount() const { return Items.Count(); }
  // The unchecked cast holds because loading fills Items only with objects of ItemClass, and the
  // classes returned here derive from the common item. The same reasoning covers the row accessors
  // below.
  TResCommonSystemItem* Item(int32_t i) const { return static_cast<TResCommonSystemItem*>(Items.At(i)); }
  // A published value by name; none when not published.
  TPropValue Value(std::string_view name) const { return GetPropValue(*this, name); }
  void LoadExt(TObjectStream& s) override;
};

// Adds two row lists beside the items; both are replaced at each load.
class TResCommonPomSystem : public TResCommonSystem {
  HQZ_CLASS(TResCommonPomSystem)
 public:
  static void Publish(TPropertyTable& t);
  TObjectCollection ElectricItems;  // of TResElectricToolItem
  TObjectCollection SToolItems;     // of TResAddSToolItem
  TResElectricToolItem* ElectricItem(int32_t i) const {
    return static_cast<TResElectricToolItem*>(ElectricItems.At(i));
  }
  TResAddSToolItem* SToolItem(int32_t i) const { return static_cast<TResAddSToolItem*>(SToolItems.At(i)); }
  void LoadExt(TObjectStream& s) override;
};

class TResHSystem : public TResCommonPomSystem {
  HQZ_CLASS(TResHSystem)
 public:
  static void Publish(TPropertyTable& t);
  // The pointer refers to the class's static description, so callers must not free it.
  const TClassRef* ItemClass() const override { return &TResHSystemItem::StaticClass(); }
  void LoadExt(TObjectStream& s) override;
};

class TResWSystem : public TResCommonPomSystem {
  HQZ_CLASS(TResWSystem)
 public:
  static void Publish(TPropertyTable& t);
  const TClassRef* ItemClass() const override { return &TResWSystemItem::StaticClass(); }
  void LoadExt(TObjectStream& s) override;
};

class TResVSystem : public TResCommonPomSystem {
  HQZ_CLASS(TResVSystem)
 public:
  static void Publish(TPropertyTable& t);
  const TClassRef* ItemClass() const override { return &TResVSystemItem::StaticClass(); }
  void LoadExt(TObjectStream& s) override;
};

class TResLSystem : public TResCommonPomSystem {
  HQZ_CLASS(TResLSystem)
 public:
  static void Publish(TPropertyTable& t);
  const TClassRef* ItemClass() const override { return &TResLSystemItem::StaticClass(); }
  void LoadExt(TObjectStream& s) override;
};

// Has no fields beyond the auxiliary system's, so the inherited LoadExt reads its whole record.
class TResCSystem : public TResCommonPomSystem {
  HQZ_CLASS(TResCSystem)
 public:
  const TClassRef* ItemClass() const override { return &TResCSystemItem::StaticClass(); }
};

// Derives from the plain system base and so has neither electric nor auxiliary-device rows.
class TResESystem : public TResCommonSystem {
  HQZ_CLASS(TResESystem)
 public:
  const TClassRef* ItemClass() const override { return &TResESystemItem::StaticClass(); }
};

}  // namespace hqz
