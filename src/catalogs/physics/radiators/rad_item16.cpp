// The older 16-bit catalogue form of a radiator type: 6-byte reals, the
// connection factors in hundredths, seven hydraulic pairs and the sizes as a
// 16-bit list, which for long lists of evenly stepped sizes holds only the
// first size, the step and the last size.
#include <cmath>

#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

constexpr size_t kStoredConnRows = 15;
constexpr int32_t kStoredKvRows = 7;
// The seventh pair is written but not read back.
constexpr int32_t kReadKvRows = 6;
// Longer size lists are written as a range when they are one.
constexpr int32_t kMaxListedSizes = 50;
// Bytes of one stored size: Nel, valve index, a reserved boolean, Qcor.
constexpr int64_t kSize16Bytes = 2 + 1 + 1 + 6;
constexpr uint8_t kNoHundredths = 255;

// A factor in hundredths; the form holds 0 .. 2.54 and no value.
uint8_t Hundredths(double x) {
  if (IsNoValueFloat(x)) return kNoHundredths;
  const double h = std::round(x * 100);
  if (!(h >= 0 && h < kNoHundredths)) RaiseRangeError();
  return static_cast<uint8_t>(h);
}

double FromHundredths(uint8_t b) { return b == kNoHundredths ? kNoValueFloat : b / 100.0; }

void WriteSize16(TObjectStream& s, int32_t nel, const TRadNItem& like) {
  s.WriteSmallIntValue(nel);
  s.WriteByte(like.DztInSeriesIndex);
  s.WriteFalse();
  s.WriteReal48(like.Qcor);
}

}  // namespace

void TCatRadItem::Load16(TObjectStream& s) {
  TCatRadItem0::Load16(s);
  s.ReadStr();  // reserved, written empty
  SetRadFlags(s.ReadByte() == 1 ? kPrefL : 0);
  for (double* x : {&C1, &C2, &MC, &A0, &A1, &H, &H0, &Hel, &G0, &Gel, &L0, &Lel, &F0, &Fel, &V0, &Vel, &M0, &Mel})
    *x = s.ReadReal48();
  V0 = ScaleFloatValue(V0, 0.001);
  Vel = ScaleFloatValue(Vel, 0.001);
  // Files that hold n instead of m.
  if (!IsNoValueFloat(MC) && MC > 1) MC -= 1;
  ConnTypes = s.ReadWord();
  KvDnSet = s.ReadCardinal();
  conn_.clear();
  FillConnRows();
  for (size_t i = 0; i < kStoredConnRows; ++i) conn_[i]->Beta3 = FromHundredths(s.ReadByte());
  for (size_t i = 0; i < kStoredConnRows; ++i) conn_[i]->KvCor = FromHundredths(s.ReadByte());
  kvDn_.clear();
  for (int32_t i = 0; i < kStoredKvRows; ++i) {
    auto row = std::make_unique<TRadKvDnItem>();
    const double b0 = s.ReadReal48(), b1 = s.ReadReal48();
    if (i < kReadKvRows) {
      row->b0 = b0;
      row->b1 = b1;
      if (!IsNoValueFloat(b0) && b0 < 0) {
        row->b0 = -b0;
        SetKvPerItem(true);
      }
    }
    kvDn_.push_back(std::move(row));
  }
  SetDztSymbol(s.ReadStr());
  Load16Sizes(s);
  Pack();
}

void TCatRadItem::Load16Sizes(TObjectStream& s) {
  const int32_t count = s.ReadWord();
  s.ReadWord();  // limit
  s.ReadWord();  // delta
  s.CheckCount(count, kSize16Bytes);
  sizes_.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = s.ReadSmallIntValue();
    size->DztInSeriesIndex = s.ReadByte();
    s.ReadBoolean();
    size->Qcor = s.ReadReal48();
    sizes_.push_back(std::move(size));
  }
  if (sizes_.size() <= 2 || IsNoValueInt(sizes_[1]->Nel) || sizes_[1]->Nel >= 0) return;
  // A range: the first size, minus the step, the last size.
  const int32_t step = -sizes_[1]->Nel, first = sizes_[0]->Nel, lastNel = sizes_[2]->Nel;
  sizes_.resize(1);
  if (IsNoValueInt(first) || IsNoValueInt(lastNel)) return;
  const auto added = static_cast<int32_t>(std::lround(static_cast<double>(lastNel - first) / step));
  for (int32_t k = 1; k <= added; ++k) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = first + k * step;
    size->DztInSeriesIndex = sizes_[0]->DztInSeriesIndex;
    size->Qcor = sizes_[0]->Qcor;
    sizes_.push_back(std::move(size));
  }
}

void TCatRadItem::Store16(TObjectStream& s) const {
  TCatRadItem0::Store16(s);
  s.WriteStr({});  // the reserved string the reader skips
  s.WriteByte(GetPrefL() ? 1 : 0);
  for (double x :
       {C1, C2, MC, A0, A1, H, H0, Hel, G0, Gel, L0, Lel, F0, Fel, ScaleFloatValue(V0, 1000), ScaleFloatValue(Vel, 1000), M0, Mel})
    s.WriteReal48(x);
  s.WriteWord(static_cast<uint16_t>(ConnTypes));
  s.WriteCardinal(KvDnSet);
  for (size_t i = 0; i < kStoredConnRows; ++i)
    s.WriteByte(Hundredths(i < conn_.size() ? conn_[i]->Beta3 : kNoValueFloat));
  for (size_t i = 0; i < kStoredConnRows; ++i)
    s.WriteByte(Hundredths(i < conn_.size() ? conn_[i]->KvCor : kNoValueFloat));
  for (int32_t i = 0; i < kStoredKvRows; ++i) {
    double b0 = kNoValueFloat, b1 = kNoValueFloat;
    if (i < KvDnCount()) b0 = kvDn_[static_cast<size_t>(i)]->b0, b1 = kvDn_[static_cast<size_t>(i)]->b1;
    if (GetKvPerItem() && !IsNoValueFloat(b0)) b0 = -b0;
    s.WriteReal48(b0);
    s.WriteReal48(b1);
  }
  s.WriteStr(dztSymbol_);
  Store16Sizes(s);
}

void TCatRadItem::Store16Sizes(TObjectStream& s) const {
  const int32_t count = SizeCount();
  if (count > 0xFFFF) RaiseRangeError();
  // Evenly stepped sizes that share the first size's valve and correction.
  auto isRange = [&] {
    if (count <= kMaxListedSizes || IsNoValueInt(sizes_[0]->Nel) || IsNoValueInt(sizes_[1]->Nel)) return false;
    const int64_t first = sizes_[0]->Nel, step = int64_t{sizes_[1]->Nel} - first;
    if (step <= 0) return false;
    for (int32_t k = 0; k < count; ++k) {
      const TRadNItem& size = *sizes_[static_cast<size_t>(k)];
      if (IsNoValueInt(size.Nel) || size.Nel != first + k * step ||
          size.DztInSeriesIndex != sizes_[0]->DztInSeriesIndex || size.Qcor != sizes_[0]->Qcor)
        return false;
    }
    return true;
  };
  if (isRange()) {
    for (uint16_t head : {3, 3, 10}) s.WriteWord(head);
    const TRadNItem& first = *sizes_[0];
    WriteSize16(s, first.Nel, first);
    WriteSize16(s, first.Nel - sizes_[1]->Nel, first);
    WriteSize16(s, sizes_.back()->Nel, first);
    return;
  }
  // Any other list is written whole; one whose second count is negative
  // would read back as a range, so the form cannot hold it.
  if (count > 2 && !IsNoValueInt(sizes_[1]->Nel) && sizes_[1]->Nel < 0)
    throw EWriteError("Radiator sizes with a negative element count cannot be written in the 16-bit form");
  for (uint16_t head : {static_cast<uint16_t>(count), static_cast<uint16_t>(count), uint16_t{10}}) s.WriteWord(head);
  for (const auto& size : sizes_) WriteSize16(s, size->Nel, *size);
}

}  // namespace hqz
