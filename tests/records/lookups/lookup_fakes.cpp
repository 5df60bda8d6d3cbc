/*
 * Completes the class declarations of both fakes, naming TComponent as parent.
 */
#include "records/lookups/lookup_fakes.h"

namespace hqz::test {

HQZ_DEFINE_CLASS(TCountingClient, TComponent)
HQZ_DEFINE_CLASS(TPicturesCat, TComponent)

}  // namespace hqz::test
