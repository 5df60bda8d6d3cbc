// The radiator of a room as the old 16-bit program wrote it. Everything is
// read before anything is applied, so a short record changes nothing.
#include <algorithm>
#include <utility>

#include "core/stream/object_stream.h"
#include "core/text/value_text.h"
#include "rooms/placed/radiator_data.h"

namespace hqz {

namespace {

// A text of at most Width characters in a field of a length byte and Width bytes.
std::string ReadShortString(TObjectStream& s, size_t width) {
  std::string bytes(width + 1, '\0');
  s.Read(bytes.data(), bytes.size());
  const size_t length = std::min<size_t>(static_cast<uint8_t>(bytes[0]), width);
  return bytes.substr(1, length);
}

constexpr size_t kSymbolWidth16 = 15;

}  // namespace

void TDatRadCustom::ApplyOld16(TOld16 old) {
  Clear();
  SetD_DisplaySymbol(old.Symbol);
  DefaultFloatText(old.ForQpr, 1, old.Qpr);
  DefaultFloatText(old.ForBeta2, 2, old.Beta2);
  DefaultFloatText(old.ForBeta4, 2, old.Beta4);
  DefaultFloatText(old.ForLmax, 2, old.Lmax);
  std::string forNL;
  DefaultFloatText(forNL, 2, old.NL);
  SetD_ForQpr(old.ForQpr);
  SetD_Qpr(old.Qpr);
  texts_.Set(ftBeta2, std::move(old.ForBeta2)), beta2_ = old.Beta2;
  texts_.Set(ftBeta4, std::move(old.ForBeta4)), beta4_ = old.Beta4;
  texts_.Set(ftLmax, std::move(old.ForLmax)), lmax_ = old.Lmax;
  texts_.Set(ftNL, std::move(forNL)), nl_ = old.NL;
  conn_ = old.Conn;
  SetHasTVRaw(old.HasTV ? 1 : 0);
  SetD_NeedSelection(true);
}

void TDatRad_Data::Load16(TObjectStream& s) {
  TOld16 old;
  s.ReadInteger();  // the object's state flags of the old program
  old.Symbol = ReadShortString(s, kSymbolWidth16);
  old.Qpr = s.ReadReal48();
  old.Beta2 = s.ReadReal48();
  old.Beta4 = s.ReadReal48();
  old.Conn = s.ReadByte();
  old.Lmax = s.ReadReal48();
  old.HasTV = s.ReadByte() != 'N';
  s.ReadWord();
  old.NL = s.ReadReal48();
  s.ReadReal48();
  s.ReadReal48();
  old.ForQpr = s.ReadStr8();
  old.ForBeta2 = s.ReadStr8();
  old.ForBeta4 = s.ReadStr8();
  old.ForLmax = s.ReadStr8();
  ApplyOld16(std::move(old));
}

}  // namespace hqz
