#pragma once
// Stand-ins for the components that lookups talk to: a client that counts
// the changes it is told of, and a pictures catalogue.
#include <optional>
#include <string>

#include "records/lookups/lookup.h"

namespace hqz::test {

class TCountingClient : public TComponent, public ILookUpClient {
  HQZ_CLASS(TCountingClient)
 public:
  int Changes = 0;
  TCustomLookUp* Shown = nullptr;  // not owned
  void LookUpChanged(TCustomLookUp&) override { ++Changes; }

 protected:
  void Notification(TComponent* component) override {
    if (component == Shown) Shown = nullptr;
  }
};

// Gives a user item's picture for "B2" and a system item's for "L4".
class TPicturesCat : public TComponent, public ILookUpPicturesCat {
  HQZ_CLASS(TPicturesCat)
 public:
  TStreamableObject UserPicture, SystemPicture;
  int Asked = 0;
  std::optional<TFound> FindItemPicture(const std::string& symbol) override {
    ++Asked;
    if (symbol == "B2") return TFound{&UserPicture, false};
    if (symbol == "L4") return TFound{&SystemPicture, true};
    return std::nullopt;
  }
};

}  // namespace hqz::test
