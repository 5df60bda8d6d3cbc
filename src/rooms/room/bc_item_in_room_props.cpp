// The entry shows its component's properties as its own, so that the room's
// component record, which binds by property name, reads and writes the
// component through the entry.
#include <memory>
#include <string>

#include "core/objects/properties.h"
#include "project/items/project_item.h"
#include "rooms/placed/bc_data.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz {

namespace {

TPropInfo Forwarded(const TPropInfo& info) {
  using E = TDatBCItem_InRoom;
  auto component = [](const TStreamableObject& o) { return static_cast<const E&>(o).Component(); };
  TPropInfo f{.Name = info.Name, .Kind = info.Kind};
  f.Get = [get = info.Get, component](const TStreamableObject& o) {
    const TDatBCItem* c = component(o);
    return c ? get(*c) : TPropValue();
  };
  if (info.Set)
    f.Set = [set = info.Set, component](TStreamableObject& o, const TPropValue& v) {
      if (TDatBCItem* c = component(o)) set(*c, v);
    };
  if (info.GetBoolean)
    f.GetBoolean = [get = info.GetBoolean, component](const TStreamableObject& o) {
      const TDatBCItem* c = component(o);
      return c && get(*c);
    };
  if (info.GetInteger)
    f.GetInteger = [get = info.GetInteger, component](const TStreamableObject& o) -> int64_t {
      const TDatBCItem* c = component(o);
      return c ? get(*c) : kNoValueInt;
    };
  if (info.GetFloat)
    f.GetFloat = [get = info.GetFloat, component](const TStreamableObject& o) {
      const TDatBCItem* c = component(o);
      return c ? get(*c) : kNoValueFloat;
    };
  if (info.GetString)
    f.GetString = [get = info.GetString, component](const TStreamableObject& o) {
      const TDatBCItem* c = component(o);
      return c ? get(*c) : std::string();
    };
  return f;
}

}  // namespace

void PublishComponentProperties(TPropertyTable& t) {
  // The component's class and its ancestors, the class's own first; a name
  // the entry publishes itself stays the entry's.
  TPropertyTable own, data, item, custom;
  TDatBCItem::Publish(own);
  TDatBC_Data::Publish(data);
  TDatProjectItem::Publish(item);
  TDatCustomProjectItem::Publish(custom);
  for (const TPropertyTable* table : {&own, &data, &item, &custom})
    for (const TPropInfo& info : table->Items())
      if (!t.Find(info.Name)) t.Add(Forwarded(info));
}

}  // namespace hqz
