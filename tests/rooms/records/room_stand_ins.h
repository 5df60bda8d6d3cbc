#pragma once
// Named stand-ins of the objects the room records are linked to until their
// classes come: the room, its ventilation system, an air-stream row, a
// load-share row, a component row and a thermal-bridge row. Each publishes
// the properties its record's fields bind to (the user's value, the
// effective value and the formula text of every field) and keeps their
// values by name; the effective values can be set, so that a test can give
// a room what a calculation would.
#include <map>
#include <string>

#include "core/objects/dat_object.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"

namespace hqz::test {

class TRoomRecordStandIn : public TStreamableObject {
  HQZ_CLASS(TRoomRecordStandIn)
 public:
  TPropValue Get(const std::string& name) const;
  void Set(const std::string& name, const TPropValue& value);
  double Float(const std::string& name) const;
  std::string Text(const std::string& name) const;

 private:
  std::map<std::string, TPropValue> values_;  // by upper-case name
};

class TRoomStandIn : public TRoomRecordStandIn {
  HQZ_CLASS(TRoomStandIn)
 public:
  static void Publish(TPropertyTable& t);
};

class TRoomVentSystemStandIn : public TRoomRecordStandIn {
  HQZ_CLASS(TRoomVentSystemStandIn)
 public:
  static void Publish(TPropertyTable& t);
};

class TAirStreamStandIn : public TRoomRecordStandIn {
  HQZ_CLASS(TAirStreamStandIn)
 public:
  static void Publish(TPropertyTable& t);
};

class TLoadShareStandIn : public TRoomRecordStandIn {
  HQZ_CLASS(TLoadShareStandIn)
 public:
  static void Publish(TPropertyTable& t);
};

class TComponentRowStandIn : public TRoomRecordStandIn {
  HQZ_CLASS(TComponentRowStandIn)
 public:
  static void Publish(TPropertyTable& t);
};

// Also publishes PresetTyp, the bridge type of an automatic row (255 none).
class TBridgeRowStandIn : public TRoomRecordStandIn {
  HQZ_CLASS(TBridgeRowStandIn)
 public:
  static void Publish(TPropertyTable& t);
};

}  // namespace hqz::test
