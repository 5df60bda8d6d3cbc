#pragma once
// Output devices and the visibility rules of view formats. A visibility is a
// set of devices, bit n for device n; the format-control flags add, in 16
// bits, marks of how the format editor treats a node.
#include <cstdint>

namespace hqz {

// The first six values are the devices (TDisplayDevice); iv_No as a node's
// own device means "as the parent".
enum TItemVisibilityInFormatControl : uint8_t {
  iv_All, iv_No, iv_Screen, iv_Printer, iv_File, iv_Excel,
  iv_ReadOnly,            // the user cannot change the node's visibility
  iv_DontAddSelf,         // the node is not listed itself
  iv_DontAddChildren,     // its children are not listed
  iv_HeaderFooterOnly,    // header or footer only
  iv_NoVsibleInFormat,    // not visible in the format window
  iv_NotVisibleInSort,    // not visible in the sort window
  iv_NoCheckBox           // edited as a plain label
};
using TDisplayDevice = TItemVisibilityInFormatControl;

constexpr uint16_t VisBit(TItemVisibilityInFormatControl v) { return static_cast<uint16_t>(1u << v); }
// The four devices Screen .. Excel.
constexpr uint16_t kAllDevices = VisBit(iv_Screen) | VisBit(iv_Printer) | VisBit(iv_File) | VisBit(iv_Excel);
// All devices and iv_All, iv_No off.
constexpr uint16_t kDefaultVisibility = 61;

// False when the set holds iv_No or the device is iv_No; true when the set
// holds iv_All or the device; for the device iv_All true when the set holds
// iv_All or any device.
bool DeviceVisible(uint16_t set, TDisplayDevice device);

// The value stored when Value replaces Old (bits 0 to 5; higher bits kept as
// in Value): iv_All with iv_No drops iv_No; newly setting only iv_No keeps
// only iv_No; a value lacking a device loses iv_All; a value with iv_All or a
// device loses iv_No; iv_All sets every device; a value with iv_No and no
// device keeps only iv_No.
uint16_t NewVisibility(uint16_t old, uint16_t value);

}  // namespace hqz
