#pragma once
#include "rtMsgBox.h"

namespace forms {

// Shows rt::MsgBox calls as modal Qt message boxes. Installed by each program at start-up.
class QtMsgBox : public rt::MsgBoxBackend {
public:
    int show(const rt::MsgBoxCall& call) override;
    static void install();
};

}  // namespace forms
