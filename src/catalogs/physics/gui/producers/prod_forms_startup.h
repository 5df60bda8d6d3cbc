#pragma once
// The producer window joins the item forms' factory by item class and
// becomes what the producers module shows for a producer; the material
// items of the producers' and bridges' catalogues get the generic item
// form; the main window's producers command opens the producers. All leave
// again.
namespace hqz {

void StartProducerForms();
void StopProducerForms();

}  // namespace hqz
