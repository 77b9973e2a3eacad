#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace qtkit_test {

// A test with a widgets application of its own, made before the test's widgets and ended after
// them.
class ApplicationTest : public ::testing::Test {
  protected:
    int argc_ = 1;
    char name_[16] = "qtkit_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication application_{argc_, argv_};
};

}  // namespace qtkit_test
