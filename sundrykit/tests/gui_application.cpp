#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

// Pictures and fonts need a GUI application; one lives for the whole test run.
class GuiApplication : public ::testing::Environment {
  public:
    void SetUp() override { application_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "sundrykit_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

[[maybe_unused]] const ::testing::Environment* const kGuiApplication =
    ::testing::AddGlobalTestEnvironment(new GuiApplication);

}  // namespace
