#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"
#include "platform/com/sink_table.h"

class QWidget;

// Test support of the small controls: a GUI application for the whole run, creation of a
// control from its built module, a host that records the control's events, screenshots.
namespace controls_test {

// Registers the module at `module_path` into the test's store, then creates `prog_id`.
com::ComPtr<IDispatch> CreateControl(const std::string& module_path, const std::string& prog_id);
// The window of a control.
QWidget* WidgetOf(IUnknown* control);
// What the version-check object `prog_id` of the module answers for Version, through Invoke.
int32_t VersionOf(const std::string& module_path, const std::string& prog_id);

// A variant as text: numbers in decimal, strings as they are.
std::string Describe(const com::Variant& value);
// An Invoke result: "error" for a failure, else the result described.
std::string Call(IDispatch* control, DISPID dispid, const std::vector<com::Variant>& args);

// A host of one control that records the events it raises, as "dispid(arg,arg,...)".
class EventLog {
  public:
    EventLog(IUnknown* control, const IID& events, std::initializer_list<DISPID> dispids);

    std::vector<std::string> Take();

  private:
    std::vector<std::string> events_;
    com::SinkTable table_;
};

// Saves the window's picture as screenshots/<name>.png in the build folder, for a person.
void SaveScreenshot(QWidget* widget, const std::string& name);

// Runs pending window work, including deferred deletions.
void ProcessEvents();

}  // namespace controls_test
