#pragma once
// The results records of the systems, their items and rows: one table of
// fields per class level, which the data classes write through their
// published getters (so inherited and catalogue values are written
// resolved) and the result twins read and publish.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/properties.h"

namespace hqz {

class TObjectStream;
class TStreamableObject;

enum class TResFieldKind : uint8_t { Integer, Double, String };

struct TResField {
  // The data class's published property.
  std::string Name;
  TResFieldKind Kind = TResFieldKind::Double;
  // The twin's published name; empty: not published there.
  std::string ResName;
  // The written value where the data class publishes none of its own.
  double (*Special)(const TStreamableObject&) = nullptr;
  // The oldest results version that holds the field; older files read none.
  int FromVersion = -99;
};

// The fields one class level adds to the record of its parent level.
struct TResLayout {
  const TResLayout* Parent = nullptr;
  std::vector<TResField> Fields;
  // Where this level's values begin in the values of the whole record.
  size_t Offset() const { return Parent ? Parent->Offset() + Parent->Fields.size() : 0; }
  // The least bytes this level and its parents take.
  int64_t MinBytes() const;
};

// The records, by class level.
const TResLayout& ResItemBase();
const TResLayout& ResHItem();
const TResLayout& ResVItem();
const TResLayout& ResWItem();
const TResLayout& ResCItem();
const TResLayout& ResSystemBase();
const TResLayout& ResPomSystem();
const TResLayout& ResHSystem();
const TResLayout& ResWSystem();
const TResLayout& ResVSystem();
const TResLayout& ResLSystem();
const TResLayout& ResElectricRow();
const TResLayout& ResAddSToolRow();

// Writes Layout's own fields of Obj.
void StoreResFields(TObjectStream& s, const TStreamableObject& obj, const TResLayout& layout);
// Appends Layout's own fields, as the stream's version holds them, to Values.
void ReadResFields(TObjectStream& s, std::vector<TPropValue>& values, const TResLayout& layout);
// A list's count, checked against the bytes left for items of MinBytes.
int32_t ReadResCount(TObjectStream& s, int64_t minBytes);

}  // namespace hqz
