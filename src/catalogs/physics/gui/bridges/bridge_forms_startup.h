#pragma once
// The bridge form joins the item forms' factory by item class, and the
// main window's thermal-bridges command opens the bridge catalogue; both
// leave again.
namespace hqz {

void StartBridgeForms();
void StopBridgeForms();

}  // namespace hqz
