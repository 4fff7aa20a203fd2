#pragma once

namespace forms {

// Shows the run time's mouse pointer shape as Qt's override cursor (the hourglass as
// the wait cursor). Installed by each program at start-up.
void installQtMousePointer();

}  // namespace forms
