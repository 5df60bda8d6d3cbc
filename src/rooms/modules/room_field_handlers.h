#pragma once
// The room window's own field handlers over the room records: the coupled
// fields (construction type and heat capacity, tightness and n50, the two
// inputs of the other heat emitters, the room's location and its shading
// factor), the internal-gains item and its limits, the display texts of the temperature, volume, height, floor level
// and share cells, and the checks of the heating type, the symbol and the
// target room of a load share.
#include <cstdint>
#include <string>

namespace hqz {

class TCustomQKField;
class TRoomRecords;

// Message ids of the target check of a load share, in the order it runs.
inline constexpr int kStrShareTargetTwice = 1190;
inline constexpr int kStrShareToItself = 1145;
inline constexpr int kStrShareTargetMissing = 1149;
inline constexpr int kStrShareTargetMissingInRun = 1150;
inline constexpr int kStrShareTargetNotRoom = 1141;
inline constexpr int kStrShareTargetWithoutLoad = 1185;
inline constexpr int kStrShareTargetShares = 1188;
inline constexpr int kStrShareTargetUnheated = 1189;
inline constexpr int kStrHeatingTypeTooHigh = 1140;

// The cell style of an empty share.
inline constexpr char kEmptyShareCellStyle = 71;

// Sets the handlers on the fields of Records (after they are built).
void InstallRoomFieldHandlers(TRoomRecords& records);

// The check of the target text of the load share linked to Field's record:
// 0 when accepted, else the refusal code with the message in CheckResult().
// A target that does not exist yet outside a calculation run is told in a
// box and accepted while the messages are shown (MessagesShown).
uint8_t CheckShareTargetText(TCustomQKField& field, const std::string& text, bool messagesShown);

}  // namespace hqz
