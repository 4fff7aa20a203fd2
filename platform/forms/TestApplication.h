#pragma once
// For test programs only: one QApplication for the whole run, created before the first
// test and destroyed after the last. Include it in one source of the test program.
#include "ButtonKeys.h"
#include "FocusReturn.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace forms {

class TestApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        ButtonKeys::install();
        FocusReturn::install();
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

inline ::testing::Environment* const testApplication = ::testing::AddGlobalTestEnvironment(new TestApplication);

}  // namespace forms
