#pragma once

#include "logging/logging.h"

namespace com {

// The log of the component layer itself (class name "ComLayer"); usable from any thread.
Logging& Log();

}  // namespace com
