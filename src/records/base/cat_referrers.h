#pragma once
// A catalogue that keeps the list of the components that name it (the
// catalogue framework implements it): a field that takes a catalogue joins
// its list, so that applying changed variables reaches every field that
// evaluates with them.
namespace hqz {

class TComponent;

class ICatReferrers {
 public:
  virtual void AddReferrer(TComponent* component) = 0;
  virtual void RemoveReferrer(TComponent* component) = 0;

 protected:
  ~ICatReferrers() = default;
};

}  // namespace hqz
