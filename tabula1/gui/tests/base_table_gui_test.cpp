#include "tabula1/gui/base_table_gui.h"

#include <gtest/gtest.h>

#include <memory>

#include "tabula1/gui/testing/recording_table_gui.h"

namespace {

// Sessions hold the window as a BaseTableGui and its owner deletes it through that pointer; the
// sanitizer build refuses a deletion that misses the window's own destructor.
TEST(BaseTableGuiTest, DeletedThroughTheInterface) {
    std::unique_ptr<BaseTableGui> gui = std::make_unique<gui_testing::RecordingTableGui>();
    gui.reset();
    EXPECT_FALSE(gui);
}

}  // namespace
