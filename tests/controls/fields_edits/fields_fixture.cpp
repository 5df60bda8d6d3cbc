/*
 * Defines the class that the header's HQZ_CLASS line declares for TBoundRoom.
 */
#include "controls/fields_edits/fields_fixture.h"

namespace hqz::test {

HQZ_DEFINE_CLASS(TBoundRoom, TStreamableObject)

}  // namespace hqz::test
