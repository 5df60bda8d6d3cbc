#pragma once
// The building tree of the results file (section 15): every floor, zone,
// room group and room result in tree order, with their owners by the tree
// rule, and the lists the other result modules and the room tables take
// from it.
#include <string>
#include <vector>

#include "catalog/cats/cat_collection.h"
#include "results/modules/result_module.h"

namespace hqz {

class TCustomResBuildPart;
class TResRoom;

class TResRoomSection : public IResultModule {
 public:
  TResRoomSection();
  ~TResRoomSection() override;

  std::string ModuleName() const override { return "DM_ResRoom"; }
  // Frees what an earlier read left, then reads the tree; an item that is
  // no result build part is a damaged stream.
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;

  // Every part in tree order (owned here).
  int32_t Count() const { return catAll_.Count(); }
  TCustomResBuildPart* Part(int32_t index) const;
  // The parts by kind, in tree order (not owned). The rooms are those of
  // the room summary and of the installation-data table.
  const std::vector<TResRoom*>& Rooms() const { return rooms_; }
  const std::vector<TCustomResBuildPart*>& Floors() const { return floors_; }
  const std::vector<TCustomResBuildPart*>& Zones() const { return zones_; }
  const std::vector<TCustomResBuildPart*>& Groups() const { return groups_; }

 private:
  TCatCollection catAll_;
  std::vector<TResRoom*> rooms_;
  std::vector<TCustomResBuildPart*> floors_, zones_, groups_;
};

}  // namespace hqz
