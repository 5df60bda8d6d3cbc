#pragma once
// Small streamable classes for the stream tests.
#include <string>

#include "core/stream/object_stream.h"

namespace hqz::test {

// A point with a name, written differently in each stream form so that a test
// can tell which form was used.
class TTestPoint : public TStreamableObject {
  HQZ_CLASS(TTestPoint)
 public:
  int32_t X = 0;
  double Y = 0;
  std::string Name;
  std::string Form;  // which load form filled this object
  TStreamableObject* Owner = nullptr;

  void Load(TObjectStream& s) override {
    X = s.ReadInteger();
    Y = s.ReadDouble();
    Name = s.ReadStr();
    Form = "current";
  }
  void Store(TObjectStream& s) const override {
    s.WriteInteger(X);
    s.WriteDouble(Y);
    s.WriteStr(Name);
  }
  void Load16(TObjectStream& s) override {
    X = s.ReadSmallIntValue();
    Y = s.ReadReal48();
    Form = "old";
  }
  void Store16(TObjectStream& s) const override {
    s.WriteSmallIntValue(X);
    s.WriteReal48(Y);
  }
  void LoadExt(TObjectStream& s) override {
    X = s.ReadInteger();
    Form = "results";
  }
  void StoreExt(TObjectStream& s) const override { s.WriteInteger(X); }
  void LoadOwned(TStreamableObject* owner, TObjectStream& s) override {
    LoadExt(s);
    Owner = owner;
  }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TTestPoint>();
    TStreamableObject::GetCopy(dest);
    auto& d = static_cast<TTestPoint&>(*dest);
    d.X = X, d.Y = Y, d.Name = Name;
  }
};

// Inherits the class id of its parent: never registered itself.
class TTestPoint3 : public TTestPoint {
  HQZ_CLASS(TTestPoint3)
};

// Registered under 559, the id that a stored 0 stands for, with the old id 357.
class TTestHourly : public TStreamableObject {
  HQZ_CLASS(TTestHourly)
 public:
  uint8_t B = 0;
  void Load(TObjectStream& s) override { B = s.ReadByte(); }
  void Store(TObjectStream& s) const override { s.WriteByte(B); }
  void Load16(TObjectStream& s) override { B = s.ReadByte(); }
  void Store16(TObjectStream& s) const override { s.WriteByte(B); }
};

// The result class of TTestPoint: its id with bit 31 set.
class TTestPointRes : public TStreamableObject {
  HQZ_CLASS(TTestPointRes)
 public:
  int32_t X = 0;
  void LoadExt(TObjectStream& s) override { X = s.ReadInteger(); }
};

class TTestOther : public TStreamableObject {
  HQZ_CLASS(TTestOther)
};

inline constexpr uint32_t kTestPointId = 0x0100ABCD;

// Registers the classes above (registering again is harmless).
void RegisterTestClasses();

}  // namespace hqz::test
