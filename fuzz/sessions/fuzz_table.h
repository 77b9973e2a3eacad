#pragma once

#include "fuzz/sessions/deal_scripts.h"
#include "fuzz/sessions/message_script.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace fuzzing {

// The table control over the fakes of its view and dialogs, as the table tests make it.
class FuzzTable : public table_control_test::DealFixture {
  public:
    // Joins the table `choice` names as the table tests join it: the user sits at North, or
    // watches every seat.
    void Join(const TableChoice& choice);
    // Delivers the script's messages and fires the window's running timers as it says, until
    // the script or the table's session ends.
    void Run(MessageScript& script);

  private:
    void TestBody() override {}
};

// Once: the scratch home, message boxes answered without showing, Qt offscreen.
void PrepareTableControl();

}  // namespace fuzzing
