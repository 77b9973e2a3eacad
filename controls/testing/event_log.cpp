/*
 * Records the events a control raises through a sink table built at construction, with one entry
 * for each dispid asked for. It hands the events out in the order they arrived, either raw or as
 * text made with Describe. Each take empties the record, so one take never repeats an event that
 * an earlier take returned.
 */
#include "controls/testing/event_log.h"

#include <gtest/gtest.h>

#include <utility>

#include "controls/testing/control_test_support.h"

namespace controls_test {

EventLog::EventLog(IUnknown* control, const IID& events, std::initializer_list<DISPID> dispids)
    : table_([&] {
          std::vector<com::SinkEntry> entries;
          for (const DISPID dispid : dispids) {
              entries.push_back({1, dispid, [this, dispid](const std::vector<com::Variant>& args) {
                                     events_.push_back({dispid, args});
                                 }});
          }
          return entries;
      }()) {
    EXPECT_EQ(table_.Advise(1, control, events), S_OK);
}

std::vector<std::string> EventLog::Take() {
    std::vector<std::string> texts;
    for (const Event& event : TakeEvents()) {
        // Example: dispid 5 raised with 3 and "x" gives "5(3,x)", and one raised with no arguments
        // gives "5()".
        std::string text = std::to_string(event.dispid) + "(";
        for (size_t i = 0; i < event.args.size(); ++i) {
            if (i) {
                text += ',';
            }
            text += Describe(event.args[i]);
        }
        texts.push_back(text + ")");
    }
    return texts;
}

std::vector<EventLog::Event> EventLog::TakeEvents() {
    // Swaps in an empty vector, so later events go into a fresh record.
    return std::exchange(events_, {});
}

}  // namespace controls_test
