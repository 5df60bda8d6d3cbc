#pragma once
// The window of a multilayer component's temperature and vapour-pressure
// diagram.
class QWidget;

namespace hqz {

class TCatBCMultylayerItem;

// Shows the diagram of Component (not owned) modally over Owner; the
// window's modal result.
int ShowBCTPDiagram(QWidget* owner, TCatBCMultylayerItem& component);

}  // namespace hqz
