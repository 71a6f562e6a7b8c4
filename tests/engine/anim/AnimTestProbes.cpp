/*
 * Defines the probe components once, outside the header the tests share.
 */
#include "AnimTestUtil.h"

namespace tf::animtest {
TF_DEFINE_COMPONENT(EventProbe)
TF_DEFINE_COMPONENT(GlowProbe)
} // namespace tf::animtest
